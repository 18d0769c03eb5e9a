/*
 * Pins down how Json reads, edits and writes text. Most tests parse a literal and compare Dump
 * with the exact expected string, so number form, member order and escaping are all part of the
 * contract. ParseMember is tested apart, since it stops early and must ignore what follows. The
 * table of broken texts at the end checks the messages.
 */
#include "Engine/Content/Json.h"
#include "Engine/Core/Errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace Velmora {
namespace {

using testing::HasSubstr;

TEST(JsonTest, KeepsIntegersApartFromFractions) {
    // The last number is 2^63 - 1, which a double cannot hold exactly, so it survives only if
    // integers are stored as integers.
    const Json parsed = Json::Parse("[2, 2.0, -7, 0.1, 1e20, 9223372036854775807]");
    const Json::Array& items = parsed.AsArray();
    EXPECT_TRUE(items[0].IsInteger());
    EXPECT_FALSE(items[1].IsInteger());
    // Equality takes the kind into account: 2 and 2.0 differ although their values match.
    EXPECT_NE(items[0], items[1]);
    EXPECT_EQ(items[5].AsInteger(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(parsed.Dump(), "[2,2.0,-7,0.1,1e+20,9223372036854775807]");
    EXPECT_THROW(items[1].AsInteger(), InvalidCastError);
    // The C++ type a number came from does not matter, only that it is an integer.
    EXPECT_EQ(Json(std::size_t{3}), Json(3));
    EXPECT_EQ(Json(std::uint8_t{200}).AsInteger(), 200);
}

TEST(JsonTest, WritesFloatsAsTheShortestTextThatReadsBack) {
    EXPECT_EQ(Json(2.0f).Dump(), "2.0");
    // Widened to double, 0.1f would print as 0.10000000149011612, so the text has to be chosen at
    // float precision.
    EXPECT_EQ(Json(0.1f).Dump(), "0.1");
    EXPECT_EQ(Json(0.1f).AsFloat(), 0.1f);
    EXPECT_EQ(Json(-1.5e-7f).AsFloat(), -1.5e-7f);
    // JSON has no literal for infinity or NaN, so they travel as strings that AsFloat and AsDouble
    // turn back into numbers.
    EXPECT_EQ(Json(std::numeric_limits<float>::infinity()).Dump(), "\"Infinity\"");
    EXPECT_EQ(Json(-std::numeric_limits<float>::infinity()).Dump(), "\"-Infinity\"");
    // NaN is unequal even to itself, so the round trip is checked with isnan.
    EXPECT_TRUE(std::isnan(Json::Parse(Json(std::nanf("")).Dump()).AsFloat()));
    EXPECT_EQ(Json::Parse("\"-Infinity\"").AsDouble(), -std::numeric_limits<double>::infinity());
}

TEST(JsonTest, KeepsMemberOrderNullsAndCommentsAway) {
    const Json parsed = Json::Parse(R"({
        // the last first
        "zeta": null, /* then */ "alpha": {"b": [], "a": {}}, "mid": "\u00e9\"\n"
    })");
    EXPECT_EQ(parsed.Dump(), R"({"zeta":null,"alpha":{"b":[],"a":{}},"mid":"é\"\n"})");
    EXPECT_EQ(Json::Parse(parsed.Dump()), parsed);
    EXPECT_EQ(parsed.Dump(true), "{\n"
                                 "    \"zeta\": null,\n"
                                 "    \"alpha\": {\n"
                                 "        \"b\": [],\n"
                                 "        \"a\": {}\n"
                                 "    },\n"
                                 "    \"mid\": \"é\\\"\\n\"\n"
                                 "}");
}

TEST(JsonTest, SetReplacesInPlaceAndAddsLast) {
    // A default Json becomes an object with the first Set.
    Json json;
    json.Set("a", 1);
    json.Set("b", 2);
    json.Set("a", 3);
    // The second Set of "a" keeps its first place, so the order is a, b and not b, a.
    EXPECT_EQ(json.Dump(), R"({"a":3,"b":2})");
    EXPECT_TRUE(json.Remove("a"));
    EXPECT_FALSE(json.Remove("a"));
    // Find answers a missing key with null, while At throws.
    EXPECT_EQ(json.Find("a"), nullptr);
    EXPECT_THROW(json.At("a"), MissingKeyError);
    EXPECT_THROW(json.AsArray(), InvalidCastError);
}

TEST(JsonTest, OneMemberOfTheTopObjectIsReadAsFarAsItsEnd) {
    // What follows the member is never read: here it is not even JSON.
    const std::string text = R"({"name": "Box", // a comment
        "skip": {"components": 1, "x": [{"components": 2}]},
        "components": {"A": {"v": [1, {"w": null}]}, "B": {}}, "children": [ )";
    // The "components" inside "skip" must not match, as only members of the top object count.
    const std::optional<Json> components = Json::ParseMember(text, "components");
    ASSERT_TRUE(components);
    EXPECT_EQ(components->Dump(), R"({"A":{"v":[1,{"w":null}]},"B":{}})");

    struct Case {
        const char* text;
        const char* member;
        std::optional<const char*> value;
    };
    // The first row ends in an open array after "b" and still succeeds. The third has "b" one
    // level too deep, and the next two have no object at the top, which gives no value rather than
    // an error.
    for (const Case& c : std::initializer_list<Case>{
             {R"({"a": 1, "b": "two", "c": [)", "b", "\"two\""},
             {R"({"a": [], "b": [[1], 2]})", "b", "[[1],2]"},
             {R"({"a": {"b": 1}})", "b", std::nullopt},
             {R"([{"b": 1}])", "b", std::nullopt},
             {R"("b")", "b", std::nullopt},
             {"{}", "b", std::nullopt},
         }) {
        SCOPED_TRACE(c.text);
        const std::optional<Json> found = Json::ParseMember(c.text, c.member);
        EXPECT_EQ(found.has_value(), c.value.has_value());
        // The presence check above does not stop the test, so both sides are checked again before
        // they are dereferenced.
        if (found && c.value) {
            EXPECT_EQ(found->Dump(), *c.value);
        }
    }
    // What it reads on the way, and the member itself, must be sound.
    for (const char* broken : {R"({"a": [1,, "b": 2})", R"({"b": {"x": 1, "x": 2}})", R"({"a": 1)"})
        EXPECT_THROW(Json::ParseMember(broken, "b"), ContentError) << broken;
}

struct BadText {
    const char* name;
    std::string text;
    const char* message;
};

class JsonMistakeTest : public testing::TestWithParam<BadText> {};

TEST_P(JsonMistakeTest, ReportsLineColumnAndWhat) {
    try {
        Json::Parse(GetParam().text);
        // Reached only if Parse accepts the text; without it a missing error would pass unnoticed.
        FAIL() << "parsed";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr(GetParam().message));
    }
}

INSTANTIATE_TEST_SUITE_P(Json, JsonMistakeTest,
                         testing::Values(BadText{"Syntax", "{\n  \"a\": 1,\n  \"b\" 2\n}", "line 3, column"},
                                         BadText{"RepeatedKey", R"({"a": 1, "a": 2})", "the key \"a\" is repeated"},
                                         BadText{"DeepNesting", std::string(100000, '['), "nested deeper than"},
                                         BadText{"InvalidUtf8", "{\"a\": \"\xC3\x28\"}", "UTF-8"},
                                         BadText{"Trailing", "[1] 2", "line 1, column"},
                                         BadText{"Empty", "", "line 1, column 1"}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace Velmora
