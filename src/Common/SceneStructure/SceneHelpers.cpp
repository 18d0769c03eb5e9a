/*
 * Turns scene file paths into names and checks scene references against the project's list.
 */
#include "Common/SceneStructure/SceneHelpers.h"

#include "Engine/Core/Scenes.h"

#include <algorithm>
#include <regex>

namespace Velmora::Common::SceneHelpers {

std::string SceneNameOf(std::string_view path) {
    static const std::regex pattern{std::string(ScenePattern)};
    std::match_results<std::string_view::const_iterator> match;
    // Group 1 is the name without folder and extension.
    if (std::regex_search(path.begin(), path.end(), match, pattern))
        return match[1].str();
    return std::string(path);
}

std::vector<std::string> GetScenes() {
    return Scenes::Names();
}

std::pair<std::string, int> GetSceneByID(const std::vector<std::string>& scenes, std::string_view id) {
    const auto found = std::ranges::find(scenes, id);
    // In {"title", "forest"}, "forest" gives 1 and "cave" gives -1.
    return {std::string(id), found == scenes.end() ? -1 : static_cast<int>(found - scenes.begin())};
}

bool ValidateSceneRef(std::string_view targetScene, int sceneIndex) {
    const auto [id, index] = GetSceneByID(GetScenes(), targetScene);
    // Without the first test, an unknown scene paired with index -1 would pass as valid.
    return index >= 0 && index == sceneIndex;
}

} // namespace Velmora::Common::SceneHelpers
