/*
 * Pins the exact text that Encode writes: slashes are escaped, hex digits are upper case, and 😀
 * becomes the pair D83D DE00.
 */
#include "Corvane/Json.h"

#include <gmock/gmock.h>

namespace Corvane::Conversion::Json {
namespace {

TEST(Json, WritesCompactAsciiInInsertionOrder) {
    const Dictionary tree{{"z", List{1, 0.5, true, nullptr, List{}}}, {"a", "a/b\"\\\n\x7f é😀"}, {"", Dictionary{}}};
    EXPECT_EQ(Encode(tree), R"({"z":[1,0.5,true,null,[]],"a":"a\/b\"\\\n\u007F \u00E9\uD83D\uDE00","":{}})");
}

}  // namespace
}  // namespace Corvane::Conversion::Json
