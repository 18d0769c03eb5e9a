#pragma once

#include <string_view>

namespace Velmora::Game {

/// The key under which a record of type T is stored in a save file. The keys are part of the file format, fixed to
/// the letter; a record type names its own as `RecordKey`, and records of other layers get a specialisation here.
template <class T>
inline constexpr std::string_view SaveRecordKey = T::RecordKey;

} // namespace Velmora::Game
