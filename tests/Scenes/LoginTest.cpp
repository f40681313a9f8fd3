/*
 * Checks that the player id and the token are saved together or not at all, and that a user
 * lacking either one counts as new.
 */
#include "Scenes/Title/Login.h"

#include "API/Player/AccountTable.h"
#include "Common/AppParmanentData.h"
#include "Support/ProtocolTest.h"
#include "Support/Tables.h"

namespace Zd::Scenes {
namespace {

using LoginTest = Testing::ProtocolTest;

TEST_F(LoginTest, OnlyAWholeAnswerReplacesTheSavedIdentity) {
    AppParmanentData::playerId = 7;
    AppParmanentData::token = "working";
    // In turn these lack the user row, the player id within the row, and the token; each must
    // throw before either saved value is touched.
    const std::pair<const char*, const char*> incomplete[] = {
        {"[]", "new"},
        {R"([{"id": 1}])", "new"},
        {R"([{"id": 1, "playerid": 8}])", ""},
    };
    for (const auto& [rows, token] : incomplete) {
        Testing::LoadRows(APIData::userHolder, rows);
        EXPECT_THROW(Login::SaveIdentity(token), InvalidOperationError) << rows;
        EXPECT_EQ(AppParmanentData::playerId.Get(), 7);
        EXPECT_EQ(AppParmanentData::token.Get(), "working");
    }

    // The rows of the last case are still loaded, so only the token was missing, and player 8 can
    // now be saved.
    Login::SaveIdentity("new");
    EXPECT_EQ(AppParmanentData::playerId.Get(), 8);
    EXPECT_EQ(AppParmanentData::token.Get(), "new");
}

TEST_F(LoginTest, HalfAnIdentityIsANewUser) {
    AppParmanentData::playerId = 7;
    EXPECT_TRUE(Login::IsNewUser());
    AppParmanentData::token = "token";
    EXPECT_FALSE(Login::IsNewUser());
    AppParmanentData::playerId = 0;
    EXPECT_TRUE(Login::IsNewUser());
}

}  // namespace
}  // namespace Zd::Scenes
