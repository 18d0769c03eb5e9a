#pragma once

#include "Engine/Core/Random.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace Velmora {

/// The damage that a file on a phone may come to: cut short by a full disk or a crash, edited by hand, or written
/// by another version. Each mutation makes one such change; which, and where, the random source decides.
enum class Mutation { CutShort, WrongType, HugeOrNegativeNumber, UnknownId, NameThatIsAPath };

struct Mutated {
    Mutation mutation;
    std::string text;
};

/// `text` is JSON; the result may no longer be.
Mutated MutateFile(std::string_view text, RandomSource& random);
std::string_view NameOf(Mutation mutation);

/// In the long run (VELMORA_MUTATIONS set), names each mutation on the error stream before it is tried, so that
/// the last line tells which one a crash came from.
void AnnounceMutation(int index, Mutation mutation, std::string_view where);

/// How many mutations a test tries: `fallback`, or the number in the environment variable VELMORA_MUTATIONS, for
/// the long run.
inline int MutationCount(int fallback) {
    const char* count = std::getenv("VELMORA_MUTATIONS");
    return count && std::atoi(count) > 0 ? std::atoi(count) : fallback;
}

} // namespace Velmora
