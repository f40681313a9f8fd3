/*
 * Declares enums by macro and converts between values and names in both directions.
 */
#include "Runtime/Enum.h"

#include <gmock/gmock.h>

#include "Runtime/Errors.h"

namespace Runtime {
namespace {

NAMED_ENUM(Lane, Left = 2, Center, Right = 5, None = -1, );

struct Button {
    NAMED_MEMBER_ENUM(State, On, Off);
};

TEST(Enum, NamesFollowTheDeclaredValuesBothWays) {
    EXPECT_THAT(MembersOf<Lane>(), testing::ElementsAre(Lane::Left, Lane::Center, Lane::Right, Lane::None));
    EXPECT_EQ(NameOf(Lane::Center), "Center");
    // Center follows Left and is 3, so 4 falls in the gap before Right and is written as a number.
    EXPECT_EQ(NameOf(Lane{4}), "4");
    EXPECT_EQ(ParseEnum<Button::State>("Off"), Button::State::Off);
    EXPECT_THROW(ParseEnum<Lane>("Middle"), ArgumentError);
}

}  // namespace
}  // namespace Runtime
