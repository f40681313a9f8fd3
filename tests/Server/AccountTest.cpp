/*
 * Talks to the server by sending requests as a client does and checks the sections, rows and
 * events of the answers. The fixture keeps the player's identity and the current session, which
 * the requests use unless a test overrides a field. Commands change the clock and the settings, so
 * expiry and new terms can be tested without waiting.
 */
#include "Server/ServerTest.h"

namespace Server::Tests {
namespace {

using namespace testing;
using ServerAccount = ServerTest;

TEST_F(ServerAccount, RegistersAndLogsInAfterARestart) {
    // Empty, a wide blank, a name posing as staff, and a line break: each has to come back with a
    // reason for the refusal.
    for (const char* name : {"", "　", "The Admin", "a\nb"}) {
        EXPECT_NE(Send("user_register", {{"name", name}, {"birthday", 20070306}}).Value("ng_name"), "") << name;
    }
    // Markup, braces and a quote are allowed, and after the restart the name must be returned
    // exactly as it was sent.
    const Said registered = Send("user_register", {{"name", "<b>{0}'"}, {"birthday", 20070306}});
    identity = {registered.Rows("users")[0]["playerid"], registered.Value("token")};
    Launch(false);

    const Said login = Login();
    EXPECT_THAT(login.sections, ElementsAre("server_datetime", "users", "values"));
    EXPECT_EQ(login.map["users"].size(), 24U);
    EXPECT_TRUE(Row(login.Rows("users")[0]).Matches({{"name", "<b>{0}'"}, {"age", 17}, {"level", 1}, {"ball", 600}}));
    EXPECT_TRUE(
        Row(login.Rows("user_cosplays")[0]).Matches({{"user_id", 0}, {"cosplay_id", 1000}, {"equipment", true}}));
    EXPECT_THAT(Send("top").Events(),
                UnorderedElementsAre("login-bonus", "next-mission", "treasure-event-start", "run-ranking-start"));
    // Events are handed out once, so asking again at once brings none.
    EXPECT_THAT(Send("top").Events(), IsEmpty());
}

TEST_F(ServerAccount, WrongIdentitiesAreRefusedAndTokensNeverStored) {
    // Kept from before the login, which replaces the session and so makes this one out of date.
    const std::string stale = session;
    Login();
    Send("run_save", {{"user_run_play_id", StartRun()}, {"run_end", false}});
    // Each row spoils one field of an otherwise correct request.
    for (const Row& wrong :
         Table{{{"session_token", stale}}, {{"session_token", ""}}, {{"token", ""}}, {{"playerid", 5}}}) {
        const Said said = Send("ad_bonus_take", wrong);
        EXPECT_TRUE(said.IsRefused());
        EXPECT_FALSE(said.map.contains("users"));
    }
    // A refused request must also have had no effect on the bonus.
    EXPECT_EQ(Figure("get ad_bonus_today_count"), 0);
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        const std::string content = Runtime::ReadFile(file);
        EXPECT_FALSE(content.find(identity.token) != std::string::npos || content.find(session) != std::string::npos)
            << file;
    }
}

TEST_F(ServerAccount, NewTermsAreDueUntilAgreed) {
    Do("config terms_pp_version 2");
    EXPECT_EQ(Login().Event("terms").Text("terms_type"), "pp");
    Send("terms_agree");
    EXPECT_THAT(Login().Events(), IsEmpty());
}

TEST_F(ServerAccount, ATransferCodeWorksOnceSoonAndWithinAFewAttempts) {
    const auto issue = [this] {
        return Send("user_device_change_start").Rows("users")[0]["device_change_pw"].get<Number>();
    };
    // `retry` marks a request as a repetition of the one before, as after a lost answer.
    const auto enter = [this](Number code, int retry = 0) {
        return Send("user_device_change_end", {{"input_playerid", identity.playerId}, {"device_change_pw", code}},
                    retry);
    };
    const auto isRefused = [&](Number code) {
        // A refusal carries these two sections and nothing else, so neither a token nor user rows.
        return enter(code).sections == std::vector<std::string>{"server_datetime", "events"};
    };

    EXPECT_TRUE(isRefused(0));
    Number code = issue();
    // A day in seconds, after which the code has expired.
    Do("clock +86400");
    EXPECT_TRUE(isRefused(code));
    code = issue();
    // Five wrong codes use up the attempts, so the correct one is refused as the sixth.
    for (int attempt = 0; attempt < 5; ++attempt) EXPECT_TRUE(isRefused(code + 1));
    EXPECT_TRUE(isRefused(code));

    code = issue();
    const std::string token = enter(code).Value("token");
    // Repeating the request gets the same answer again, although the code is used up. Once another
    // request has come in between, a repetition gets only a message.
    EXPECT_EQ(enter(code, 1).Value("token"), token);
    EXPECT_TRUE(isRefused(code));
    EXPECT_THAT(enter(code, 1).Events(), ElementsAre("message"));
    // The old token now learns that the account has moved to another device; the new one logs in
    // normally.
    EXPECT_THAT(Login().Events(), ElementsAre("device-change-complete-login-info-delete"));
    identity.token = token;
    EXPECT_THAT(Login().sections, Contains("values"));
}

}  // namespace
}  // namespace Server::Tests
