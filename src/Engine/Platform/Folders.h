#pragma once

#include <string>

/// Where the game finds its content and keeps its saves. Both answers end in a '/'.
namespace Velmora::Folders {

/// The folder of the running executable, whatever the working folder is.
std::string Executable();
/// "content/" beside the executable.
std::string Content();
/// The user's own data folder for the game, made when missing. Throws InvalidOperationError when the system has none.
std::string Saves();

} // namespace Velmora::Folders
