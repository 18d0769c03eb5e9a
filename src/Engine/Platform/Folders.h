#pragma once

#include <string>

/// Where the game finds its content and keeps its saves and caches. Every answer ends in a '/'.
namespace Velmora::Folders {

/// The folder of the running executable, whatever the working folder is.
std::string Executable();
/// "content/" beside the executable.
std::string Content();
/// The user's own data folder for the game, made when missing. Throws InvalidOperationError when the system has none.
std::string Saves();
/// The user's folder for what the game can make again, such as compiled shader programs. It may not exist yet.
std::string Cache();

} // namespace Velmora::Folders
