#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmora::Common::SceneHelpers {

/// Takes the scene name out of a scene file's path: "scenes/forest.json" -> "forest".
inline constexpr std::string_view ScenePattern = R"(([^/\\]+)\.json$)";

/// The scene named by a file path, or the path itself when it is no scene file.
std::string SceneNameOf(std::string_view path);
/// The project's scenes, the first scene first.
std::vector<std::string> GetScenes();
/// `id` with its index in `scenes`, -1 when it is not there.
std::pair<std::string, int> GetSceneByID(const std::vector<std::string>& scenes, std::string_view id);
/// Whether the project has this scene at this index: for tools that check references to scenes.
bool ValidateSceneRef(std::string_view targetScene, int sceneIndex);

} // namespace Velmora::Common::SceneHelpers
