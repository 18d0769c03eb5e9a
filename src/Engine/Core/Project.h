#pragma once

#include "Engine/Content/Json.h"

namespace Velmora::Detail {

/// content/project.json, read once per engine straight from the file layer: the content loader itself needs the
/// layer names in it. Empty when there is no such file.
const Json& Project();

} // namespace Velmora::Detail
