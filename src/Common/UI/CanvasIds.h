#pragma once

#include <string_view>

namespace Velmora::Common::CanvasIds {

/// Windows of one kind always stack the same way over another kind: each id has its configured sort order.
inline constexpr std::string_view General = "general";
inline constexpr std::string_view Dialogue = "dialogue";
inline constexpr std::string_view System = "system";

} // namespace Velmora::Common::CanvasIds
