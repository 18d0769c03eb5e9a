/*
 * Damages a JSON text in one random way, for tests that feed broken files to the game. A cut works
 * on the raw text, while the other kinds parse it, replace one value in the tree and write it out
 * again. Every choice is drawn from the caller's random source, so a source that repeats its
 * numbers repeats the damage, as long as the order of the draws and the lists stays the same.
 */
#include "Support/Mutations.h"

#include "Engine/Content/Json.h"

#include <fmt/core.h>

#include <array>
#include <cstdio>
#include <limits>
#include <vector>

namespace Velmora {
namespace {

// MutateFile draws from this list, so a new kind of mutation is tried only once it is added here.
constexpr std::array MutationKinds = {Mutation::CutShort, Mutation::WrongType, Mutation::HugeOrNegativeNumber,
                                      Mutation::UnknownId, Mutation::NameThatIsAPath};

// The values sit at and beyond the limits of the integer types. For example, 2147483648 is one
// more than a 32-bit integer holds, but fits in 64 bits.
const std::array<Json, 9>& ExtremeNumbers() {
    static const std::array<Json, 9> numbers = {
        Json(-1),
        Json(0),
        Json(std::numeric_limits<std::int32_t>::min()),
        Json(std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1),
        Json(std::numeric_limits<std::int64_t>::max()),
        Json(std::numeric_limits<std::int64_t>::min()),
        Json(1e308),
        Json(-1e308),
        Json(std::numeric_limits<double>::quiet_NaN()),
    };
    return numbers;
}

constexpr std::array<std::string_view, 4> UnknownIds = {"no-such-thing", "items/no-such-item", "scenes/nowhere",
                                                        "00000000-0000-0000-0000-000000000000"};
constexpr std::array<std::string_view, 8> PathNames = {"../../../../../../etc/hostname",
                                                       "/etc/hostname",
                                                       "scenes/../../outside",
                                                       "..",
                                                       "",
                                                       "scenes\\title",
                                                       "title/",
                                                       "./title"};

// The list must not be empty, and the index is valid only because Range leaves out its upper
// bound. The result refers into the list, so it must not outlive it.
template <class List>
const auto& Pick(const List& list, RandomSource& random) {
    return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
}

/// Every value in the tree, the root first.
void Collect(Json& value, std::vector<Json*>& into) {
    // The pointers lead into the tree itself, so that a value can be replaced in place. They hold
    // only until the tree changes.
    into.push_back(&value);
    if (value.IsArray())
        for (Json& item : value.AsArray())
            Collect(item, into);
    else if (value.IsObject())
        for (auto& [key, member] : value.AsObject())
            Collect(member, into);
}

/// A random value of the tree that `wanted` accepts, preferring those; any value when none is.
template <class Wanted>
Json& PickValue(Json& root, RandomSource& random, Wanted wanted) {
    std::vector<Json*> all;
    Collect(root, all);
    std::vector<Json*> matching;
    for (Json* value : all)
        if (wanted(*value))
            matching.push_back(value);
    // The root is always collected, so there is something to pick. A file without strings thus
    // still gets an unknown id, in place of some other value.
    return *Pick(matching.empty() ? all : matching, random);
}

Json OtherKind(const Json& value, RandomSource& random) {
    const std::array<Json, 6> kinds = {
        Json(nullptr), Json(true), Json(7), Json("text"), Json(Json::Array{Json(1)}), Json::EmptyObject()};
    // Draws again until the kind differs. This ends because the list holds several kinds, and a
    // value can match only one of them.
    for (;;) {
        const Json& other = Pick(kinds, random);
        if (other.GetKind() != value.GetKind())
            return other;
    }
}

} // namespace

std::string_view NameOf(Mutation mutation) {
    switch (mutation) {
    case Mutation::CutShort:
        return "cut short";
    case Mutation::WrongType:
        return "wrong type";
    case Mutation::HugeOrNegativeNumber:
        return "huge or negative number";
    case Mutation::UnknownId:
        return "unknown id";
    case Mutation::NameThatIsAPath:
        return "name that is a path";
    }
    // Reached only by a number outside the enum, as every enumerator returns above.
    return "";
}

Mutated MutateFile(std::string_view text, RandomSource& random) {
    const Mutation mutation = Pick(MutationKinds, random);
    // Handled before parsing, since it needs no tree. A text of 10 characters and a draw of 4 keep
    // the first 4.
    if (mutation == Mutation::CutShort)
        return {mutation,
                std::string(text.substr(0, static_cast<std::size_t>(random.Range(0, static_cast<int>(text.size())))))};
    Json root = Json::Parse(text);
    switch (mutation) {
    case Mutation::WrongType: {
        Json& value = PickValue(root, random, [](const Json&) { return true; });
        value = OtherKind(value, random);
        break;
    }
    case Mutation::HugeOrNegativeNumber:
        // The right side of an assignment is evaluated first, so the new value is drawn before the
        // place. Splitting this into two statements could swap the draws and change what a seed
        // produces.
        PickValue(root, random, [](const Json& value) { return value.IsNumber(); }) = Pick(ExtremeNumbers(), random);
        break;
    case Mutation::UnknownId:
        PickValue(root, random, [](const Json& value) { return value.IsString(); }) =
            Json(std::string(Pick(UnknownIds, random)));
        break;
    case Mutation::NameThatIsAPath:
        PickValue(root, random, [](const Json& value) { return value.IsString(); }) =
            Json(std::string(Pick(PathNames, random)));
        break;
    // Already returned above; it is listed so that the switch names every kind.
    case Mutation::CutShort:
        break;
    }
    return {mutation, root.Dump(true)};
}

void AnnounceMutation(int index, Mutation mutation, std::string_view where) {
    if (!std::getenv("VELMORA_MUTATIONS"))
        return;
    fmt::print(stderr, "mutation {}: {} in {}\n", index, NameOf(mutation), where);
    // The line has to be out before the mutation is tried, or a crash could take it along.
    std::fflush(stderr);
}

} // namespace Velmora
