#include "Engine/Content/Json.h"
#include "Engine/Core/Errors.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

TEST(JsonTest, KeepsIntegersApartFromFractions) {
    const Json parsed = Json::Parse(R"([2, 2.0, -7, 0.1, 1e20])");
    const Json::Array& items = parsed.AsArray();
    EXPECT_TRUE(items[0].IsInteger());
    EXPECT_FALSE(items[1].IsInteger());
    EXPECT_EQ(parsed.Dump(), "[2,2.0,-7,0.1,1e+20]");
    EXPECT_EQ(Json(2.0f).Dump(), "2.0");
    EXPECT_EQ(Json(0.1f).Dump(), "0.1");
}

} // namespace
} // namespace Velmora
