/*
 * Checks how values are turned into Json and back. Types made for these tests are registered with
 * VELMORA_TYPE and VELMORA_ENUM, and the tests then use two ways in: ReadValue, through
 * ReadAuthored, takes the loose short forms of content, while ReadRecord takes what WriteValue
 * saves and is strict about kinds. The main test sends one struct with members of many kinds
 * through authoring, saving, reloading and saving again; others cover the short forms, the saved
 * text, refused input, type names and values that cannot be saved.
 */
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmora {
namespace {

// The gap before 5 tells a value from a position: Angry is saved as 5, where its place in the list
// would give 1.
enum class CodecMood { Calm, Angry = 5 };
VELMORA_ENUM(CodecMood, Calm, Angry);

struct CodecInner {
    int count = 0;
    std::string label;
};

class CodecShape : public Object {
public:
    float size = 1;
};

class CodecCircle : public CodecShape {
public:
    float radius = 0;
};

struct CodecEveryKind {
    struct Nested {
        bool on = false;
    };

    bool flag = false;
    int whole = 0;
    std::int64_t big = 0;
    float ratio = 0;
    double precise = 0;
    // JSON has no number for infinity, so content writes it as a string, here "-Infinity".
    float endless = Infinity;
    std::string text;
    CodecMood mood = CodecMood::Calm;
    Vec2 v2;
    Vec3 v3;
    Vec4 v4;
    Vec2Int cell;
    Color color;
    Rect rect;
    AnimationCurve curve;
    Gradient gradient;
    std::vector<int> list;
    std::vector<bool> switches;
    std::array<float, 2> range{};
    std::optional<int> maybe;
    std::optional<int> absent;
    std::pair<int, std::string> couple;
    OrderedMap<std::string, CodecInner> byName;
    OrderedMap<int, float> byNumber;
    CodecInner inner;
    Nested nested;
    Json anything;
    std::unique_ptr<CodecShape> shape;
    std::shared_ptr<CodecShape> shared;
    std::vector<std::unique_ptr<CodecShape>> shapes;

    // Registered with Derived below: saved as "twice" with the other members, but passed over when
    // a record is read.
    int Twice() const { return whole * 2; }
};

} // namespace

VELMORA_TYPE(CodecInner) {
    type.Field("count", &CodecInner::count);
    type.Field("label", &CodecInner::label);
}

VELMORA_TYPE(CodecShape) {
    type.Field("size", &CodecShape::size);
}

// Naming the base brings in its fields ahead of the type's own: a saved circle has size, then
// radius.
VELMORA_TYPE(CodecCircle, CodecShape) {
    type.Field("radius", &CodecCircle::radius);
}

VELMORA_TYPE(CodecEveryKind::Nested) {
    type.Field("on", &CodecEveryKind::Nested::on);
}

VELMORA_TYPE(CodecEveryKind) {
    using T = CodecEveryKind;
    type.Field("flag", &T::flag);
    type.Field("whole", &T::whole);
    type.Field("big", &T::big);
    type.Field("ratio", &T::ratio);
    type.Field("precise", &T::precise);
    type.Field("endless", &T::endless);
    type.Field("text", &T::text);
    type.Field("mood", &T::mood);
    type.Field("v2", &T::v2);
    type.Field("v3", &T::v3);
    type.Field("v4", &T::v4);
    type.Field("cell", &T::cell);
    type.Field("color", &T::color);
    type.Field("rect", &T::rect);
    type.Field("curve", &T::curve);
    type.Field("gradient", &T::gradient);
    type.Field("list", &T::list);
    type.Field("switches", &T::switches);
    type.Field("range", &T::range);
    type.Field("maybe", &T::maybe);
    type.Field("absent", &T::absent);
    type.Field("couple", &T::couple);
    type.Field("byName", &T::byName);
    type.Field("byNumber", &T::byNumber);
    type.Field("inner", &T::inner);
    type.Field("nested", &T::nested);
    type.Field("anything", &T::anything);
    type.Field("shape", &T::shape);
    type.Field("shared", &T::shared);
    type.Field("shapes", &T::shapes);
    type.Derived("twice", &T::Twice);
}

namespace {

using testing::HasSubstr;

// As content would write it: short forms wherever there is one.
constexpr const char* Authored = R"({
    "flag": true, "whole": -3, "big": 5000000000, "ratio": 2, "precise": 0.125, "endless": "-Infinity",
    "text": "ünï", "mood": "Angry", "v2": [1, 2], "v3": [1, 2], "v4": [1, 2, 3, 4], "cell": [7, -8],
    "color": "#FF800040", "rect": [1, 2, 3, 4], "curve": [[0, 0], [1, 2], [3, 2, 0, "Infinity"]],
    "gradient": {"stepped": true, "keys": [[0.5, "#000000"], [0, [1, 0, 0, 1]]]},
    "list": [3, 1, 2], "switches": [true, false], "range": [0.5, 1.5], "maybe": 4, "absent": null,
    "couple": [1, "one"], "byName": {"z": {"count": 1}, "a": {"label": "x"}}, "byNumber": {"3": 0.5, "-1": 2},
    "inner": {"count": 9}, "nested": {"on": true}, "anything": {"kept": [1, 2.0, null]},
    "shape": {"type": "CodecCircle", "radius": 3}, "shared": {"type": "CodecShape", "size": 4},
    "shapes": [{"type": "CodecCircle"}, null]
})";

// Starts from a default value, and members that the text leaves out keep theirs: a circle written
// without a size has size 1.
template <class T>
T ReadAuthored(const std::string& text) {
    T value{};
    LoadContext context("authored.json");
    ReadValue(Json::Parse(text), value, context);
    return value;
}

TEST(CodecsTest, EveryKindSurvivesSaveLoadSave) {
    const auto authored = ReadAuthored<CodecEveryKind>(Authored);
    const Json saved = WriteValue(authored);
    // Going through text, not the Json in memory, also tests what printing and parsing do to
    // numbers: 2.0 must not come back as an integer, which ReadRecord would refuse for a float.
    const Json reloaded = Json::Parse(saved.Dump());
    const auto loaded = ReadRecord<CodecEveryKind>(reloaded);
    // Equal texts alone would also pass if a value were lost on the first reading, so the checks
    // below look at the values.
    EXPECT_EQ(WriteValue(loaded).Dump(), saved.Dump());

    // Does not fit into 32 bits.
    EXPECT_EQ(loaded.big, 5000000000);
    EXPECT_EQ(loaded.ratio, 2.0f);
    EXPECT_EQ(loaded.endless, -Infinity);
    EXPECT_EQ(loaded.mood, CodecMood::Angry);
    // Two values leave z at 0.
    EXPECT_EQ(loaded.v3, Vec3(1, 2, 0));
    // Two hex digits a channel, alpha last: FF, 80, 00 and 40 are 255, 128, 0 and 64 of 255.
    EXPECT_EQ(loaded.color, (Color{1, 128.0f / 255, 0, 64.0f / 255}));
    // The list is x, y, width and height, so max is 1 + 3 and 2 + 4.
    EXPECT_EQ(loaded.rect.max, Vec2(4, 6));
    EXPECT_TRUE(std::isinf(loaded.curve.keys[2].outTangent));
    // Slopes left out in content are those of the straight lines to the neighbours: (2 - 0) / (1 -
    // 0) = 2 before the key at 1, and (2 - 2) / (3 - 1) = 0 after it.
    EXPECT_EQ(loaded.curve.keys[1].inTangent, 2.0f);
    EXPECT_EQ(loaded.curve.keys[1].outTangent, 0.0f);
    EXPECT_TRUE(loaded.gradient.stepped);
    EXPECT_EQ(loaded.maybe, 4);
    EXPECT_FALSE(loaded.absent);
    // A sorted map would begin with "a"; this one keeps the order of the text.
    EXPECT_EQ(loaded.byName.begin()->first, "z");
    EXPECT_EQ(loaded.byNumber.At(-1), 2.0f);
    // The cast of a reference throws if the circle came back as a plain CodecShape, which fails
    // the test.
    EXPECT_EQ(dynamic_cast<CodecCircle&>(*loaded.shape).radius, 3.0f);
    EXPECT_EQ(loaded.shared->size, 4.0f);
    EXPECT_EQ(loaded.shapes[1], nullptr);
    EXPECT_EQ(saved.At("twice").AsInteger(), -6);
    // A record's members by name, derived ones too.
    const TypeInfo& type = TypeInfo::Of(typeid(CodecEveryKind));
    // loaded is a const object, so nothing may be changed through this reference; Write, for all
    // its name, gives the member as Json.
    auto& record = const_cast<CodecEveryKind&>(loaded);
    EXPECT_EQ(type.FindField(&record, "twice").Write(), Json(-6));
    EXPECT_EQ(type.FindField(&record, "text").Write(), Json("ünï"));
}

TEST(CodecsTest, CurvesAndGradientsHaveShortForms) {
    const auto constant = ReadAuthored<AnimationCurve>("3");
    ASSERT_EQ(constant.keys.size(), 1u);
    EXPECT_EQ(constant.Evaluate(10), 3.0f);
    // Keys without slopes are joined by straight lines.
    EXPECT_FLOAT_EQ(ReadAuthored<AnimationCurve>("[[0, 0], [2, 4]]").Evaluate(0.5f), 1.0f);

    const auto single = ReadAuthored<Gradient>(R"("#FF0000")");
    ASSERT_EQ(single.keys.size(), 1u);
    EXPECT_EQ(single.keys[0].color, (Color{1, 0, 0, 1}));
    // Four plain numbers are one colour; a list of lists, as below, is a list of keys.
    EXPECT_EQ(ReadAuthored<Gradient>("[1, 0, 0, 0.5]").keys[0].color.a, 0.5f);
    const auto listed = ReadAuthored<Gradient>(R"([[0, "#000000"], [1, [1, 1, 1]]])");
    ASSERT_EQ(listed.keys.size(), 2u);
    EXPECT_FALSE(listed.stepped);
    EXPECT_EQ(listed.keys[1].time, 1.0f);
    // The colour written with three numbers has got an alpha of 1.
    EXPECT_EQ(WriteValue(listed).Dump(), "[[0.0,[0.0,0.0,0.0,1.0]],[1.0,[1.0,1.0,1.0,1.0]]]");
}

TEST(CodecsTest, SavesTheFormsThatARecordExpects) {
    const Json saved = WriteValue(ReadAuthored<CodecEveryKind>(Authored));
    EXPECT_EQ(saved.At("mood").Dump(), "5");
    EXPECT_EQ(saved.At("ratio").Dump(), "2.0");
    EXPECT_EQ(saved.At("couple").Dump(), R"({"Item1":1,"Item2":"one"})");
    EXPECT_EQ(saved.At("byNumber").Dump(), R"({"3":0.5,"-1":2.0})");
    EXPECT_EQ(saved.At("absent").Dump(), "null");
    // size was not in the authored text; its default is saved too.
    EXPECT_EQ(saved.At("shape").Dump(), R"({"type":"CodecCircle","size":1.0,"radius":3.0})");
}

TEST(CodecsTest, RecordsIgnoreUnknownMembersAndDerivedValues) {
    const auto record = ReadRecord<CodecInner>(Json::Parse(R"({"later": [1], "count": 2, "twice": 99})"));
    EXPECT_EQ(record.count, 2);
    EXPECT_EQ(ReadRecord<CodecEveryKind>(Json::Parse(R"({"twice": 99, "whole": 1})")).whole, 1);
}

TEST(CodecsTest, RecordCastsAreStrict) {
    // The right side is a part of the message, in which a path names the members on the way, as in
    // byName/a/count. 3000000000 is an integer, but above the 2147483647 that a 32-bit int holds.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"ratio": 2})", "ratio: expected a number with a fraction, not the integer 2"},
        {R"({"whole": 2.0})", "expected an integer"},
        {R"({"whole": "2"})", "expected an integer"},
        {R"({"flag": 1})", "expected a bool"},
        {R"({"text": null})", "expected a string"},
        {R"({"whole": 3000000000})", "out of range"},
        {R"({"v2": [1]})", "list of 2"},
        {R"({"v3": [1, 2, 3, 4]})", "v3: expected a list of 2 or 3 values, not 4"},
        {R"({"color": "#GG0000"})", "color: \"#GG0000\" is no colour"},
        {R"({"byName": {"a": {"count": true}}})", "byName/a/count: expected an integer"},
        {R"({"mood": "Furious"})", "no value \"Furious\""},
        {R"({"shape": {"type": "Nothing"}})", "no type \"Nothing\""},
    };
    for (const auto& [text, message] : cases) {
        try {
            ReadRecord<CodecEveryKind>(Json::Parse(text));
            // Reached only if nothing was thrown. An error of another type is not caught here; it
            // ends the loop and fails the test as well.
            ADD_FAILURE() << text << " was read";
        } catch (const InvalidCastError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message)) << text;
        }
    }
}

TEST(CodecsTest, EnumerationsAreSavedAsNumbersAndNamedInContent) {
    EXPECT_EQ(EnumName(CodecMood::Angry), "Angry");
    // A number without a name is given as its digits.
    EXPECT_EQ(EnumName(static_cast<CodecMood>(7)), "7");
    EXPECT_EQ(ReadRecord<CodecMood>(Json(5)), CodecMood::Angry);
    EXPECT_EQ(WriteValue(CodecMood::Angry), Json(5));
}

TEST(CodecsTest, NestedTypesAreNamedWithDotsInContentAndPlusInSaves) {
    const TypeInfo& nested = TypeInfo::Of(typeid(CodecEveryKind::Nested));
    EXPECT_EQ(nested.name, "CodecEveryKind.Nested");
    EXPECT_EQ(TypeInfo::Find("CodecEveryKind.Nested"), &nested);
    // The dot between nested types becomes a plus in the key, while the dots of the prefix stay.
    EXPECT_EQ(nested.RecordKey("Game.Blackboards"), "Game.Blackboards.CodecEveryKind+Nested");
    EXPECT_EQ(TypeInfo::Of(typeid(CodecInner)).RecordKey(""), "CodecInner");
}

TEST(CodecsTest, ValuesThatHoldReferencesCannotBeSaved) {
    // Both values are empty here, so it is their type that is refused, not what they refer to.
    EXPECT_THROW(WriteValue(Ref<CodecShape>()), InvalidOperationError);
    EXPECT_THROW(WriteValue(Event<>()), InvalidOperationError);
}

} // namespace
} // namespace Velmora
