/*
 * Checks what a player pays and receives: pulls, tickets, presents, level-ups, bargains,
 * purchases, ufos and friends. A test sets up balances with Do, sends the request as a client
 * would, and compares the answer or a Figure read from the server. The clock moves only on
 * command, so waits and period ends are hit to the second. Steps within a test build on each
 * other's balances, so their order matters.
 */
#include <fmt/format.h>

#include "Server/ServerTest.h"

namespace Server::Tests {
namespace {

using namespace testing;

struct ServerEconomy : ServerTest {
    Said Pull(int gacha, const char* type) { return Send("gacha_pull", {{"gacha_id", gacha}, {"consume_type", type}}); }
};

// The bundle costs 500: 480 balls are too few, but with 30 paid ones it takes all 480 free and 20
// paid, which leaves 0 and 10.
TEST_F(ServerEconomy, ABundleSpendsFreeBallsFirstAndFillsTheHistory) {
    Do("set ball_free 480");
    EXPECT_TRUE(Pull(2, "bundle").IsRefused());
    Do("give ball_paid 30");
    const Said said = Pull(2, "bundle");
    EXPECT_EQ(said.Event("gacha-bundle-result").Value("newables").size(), 11U);
    EXPECT_TRUE(Row(said.Rows("users")[0]).Matches({{"ball_free", 0}, {"ball_paid", 10}}));
    // Exactly one row in the answer may be equipped, so newly pulled cosplays must not come
    // equipped.
    EXPECT_EQ(said.Rows("user_cosplays").get<Table>().Where({{"equipment", false}}).size(),
              said.Rows("user_cosplays").size() - 1);
    EXPECT_EQ(Send("user_event_inventory_history", {{"target", "gacha"}}).Rows("user_event_inventorys").size(), 11U);
    // The first row of the ball history holds the paid part alone, -20 and not -500.
    EXPECT_EQ(Send("user_event_inventory_history", {{"target", "ball"}})
                  .Rows("user_event_inventorys")[0]["inventory_count_behavior"],
              -20);
}

// Each case uses up what is available, is refused one second before the wait ends, gets one pull
// when it ends, and is refused again. So one pull comes back, not the whole stock.
TEST_F(ServerEconomy, TimedPullsComeBackWhenDue) {
    struct Case {
        int gacha;
        const char* type;
        int available;
        int wait;
    };
    Do("give ball_paid 100");
    // The daily case must come first: its 12 hours run from the starting noon to midnight, and the
    // later cases move the clock on.
    for (const Case& pull :
         {Case{3, "once_daily_single", 1, 12 * 3600}, {1, "free", 3, 20 * 60}, {1, "ad", 1, 4 * 3600}}) {
        SCOPED_TRACE(pull.type);
        for (int count = 0; count < pull.available; ++count) EXPECT_FALSE(Pull(pull.gacha, pull.type).IsRefused());
        Do(fmt::format("clock +{}", pull.wait - 1));
        EXPECT_TRUE(Pull(pull.gacha, pull.type).IsRefused());
        Do("clock +1");
        EXPECT_FALSE(Pull(pull.gacha, pull.type).IsRefused());
        EXPECT_TRUE(Pull(pull.gacha, pull.type).IsRefused());
    }
    // Gacha 1 took "free" above and gacha 2 does not. The four hours of the ad case have brought
    // tickets back, so a lack of them is not the reason.
    EXPECT_TRUE(Pull(2, "free").IsRefused());
    EXPECT_TRUE(Pull(1, "single").IsRefused());
}

// 3 tickets and 2 gifts make 5, and a pull leaves 4. An hour is three waits of 20 minutes, yet the
// count must neither grow nor be cut back to 3.
TEST_F(ServerEconomy, GiftedTicketsAreKeptBeyondWhatRecovers) {
    Do("present gacha_ticket 2");
    Send("user_present_receive_all");
    EXPECT_FALSE(Pull(1, "free").IsRefused());
    Do("clock +3600");
    EXPECT_EQ(Figure("get gacha_ticket"), 4);
}

TEST_F(ServerEconomy, PresentsBarterSurplusCopiesAndExpire) {
    Do("present cosplay 1001 9");
    // The id is read before the present is received and kept in the request, so that the same
    // present can be asked for twice.
    const Row request{{"user_present_id", Figure("get user_presents id")}};
    // Nine copies are given but the count stops at 6, and the surplus is paid out in medals.
    EXPECT_TRUE(Row(Send("user_present_receive", request).map["values"])
                    .Matches({{"inventory_count_after", 6}, {"barter_medal", 100}}));
    EXPECT_TRUE(Send("user_present_receive", request).IsRefused());

    // Counted before the expiring present is added, so this is the number that should still be
    // received. A present with expires=10 is already gone at exactly +10 seconds.
    const Number waiting = Figure("count user_presents");
    Do("present medal 1 expires=10");
    Do("clock +10");
    EXPECT_EQ(Send("user_present_receive_all").Value("count"), waiting);
    EXPECT_EQ(Figure("count user_present_historys treat_status=deleted"), 1);
}

TEST_F(ServerEconomy, LevelUpsAndCheerSlotsFollowTheCatalogue) {
    const Row levelUp{{"cosplay_id", 1000}, {"level", 1}, {"use_medal", 100}, {"use_count", 1}};
    // Refused for want of copies. Two are then given and one is used, which leaves a count of 1.
    EXPECT_TRUE(Send("user_cosplay_levelup", levelUp).IsRefused());
    Do("give cosplay 1000 2");
    EXPECT_TRUE(
        Row(Send("user_cosplay_levelup", levelUp).Rows("user_cosplays")[0]).Matches({{"level", 2}, {"count", 1}}));
    // The request still names level 1, which the cosplay has left. A repeated request must not pay
    // twice, so the medals show a single payment of 100.
    EXPECT_TRUE(Send("user_cosplay_levelup", levelUp).IsRefused());
    EXPECT_EQ(Figure("get medal"), 400);

    for (const int id : {2001, 2002, 2003, 2013}) Do(fmt::format("give supporter {}", id));
    // An id of 0 leaves a slot empty.
    const auto isRefused = [this](int first, int second, int third) {
        return Send("user_supporter_equip",
                    {{"supporter_id_1", first}, {"supporter_id_2", second}, {"supporter_id_3", third}})
            .IsRefused();
    };
    EXPECT_TRUE(isRefused(2001, 2013, 0)) << "one character twice";
    EXPECT_TRUE(isRefused(2004, 0, 0)) << "not owned";
    // The third slot depends on the cosplay worn: this same trio is accepted once 1013 is
    // equipped. Going back to 1000 takes the third supporter off, which leaves 2.
    EXPECT_TRUE(isRefused(2001, 2002, 2003));
    Do("give cosplay 1013");
    Send("user_cosplay_equip", {{"cosplay_id", 1013}});
    EXPECT_FALSE(isRefused(2001, 2002, 2003));
    Send("user_cosplay_equip", {{"cosplay_id", 1000}});
    EXPECT_EQ(Figure("count user_supporters equipment=true"), 2);
}

TEST_F(ServerEconomy, AnArticleSellsOutUntilTheNextPeriod) {
    const auto isRefused = [this](int count) {
        return Send("bargain_buy", {{"bargain_id", 1},
                                    {"bargain_subno", 2},
                                    {"buy_count", count},
                                    {"take_inventory_id", 6},
                                    {"take_inventory_foreign_id", 2006},
                                    {"use_inventory_total_count", 600 * count}})
            .IsRefused();
    };
    Do("set medal 2000");
    // Three would cost 1800 of the 2000 medals, so the limit of two refuses it and not the price.
    for (const int count : {-1, 0, 3}) EXPECT_TRUE(isRefused(count));
    EXPECT_FALSE(isRefused(2));
    // After 1200 medals are spent, 800 remain, enough for one more at 600. Only the limit stands
    // in the way, and the new period lifts it.
    EXPECT_TRUE(isRefused(1));
    EXPECT_EQ(Figure("get medal"), 800);
    Do("clock 20250324000000");
    EXPECT_FALSE(isRefused(1));
}

TEST_F(ServerEconomy, APurchaseIsGrantedOnce) {
    // {"productId":"pirorun.ball.50","transactionId":"t1"}
    const Row paid{{"payload", "eyJwcm9kdWN0SWQiOiJwaXJvcnVuLmJhbGwuNTAiLCJ0cmFuc2FjdGlvbklkIjoidDEifQ=="}};
    for (const char* payload : {"", "!!", "e30="}) {
        EXPECT_THAT(Send("payment_google_play", {{"payload", payload}}).Events(), ElementsAre("payment-failed"));
    }
    // The queued failure hits a valid payload. It must grant nothing and must not use up the
    // transaction, as the same payload succeeds below.
    Do("event payment-failed");
    EXPECT_THAT(Send("payment_google_play", paid).Events(), ElementsAre("payment-failed"));
    EXPECT_EQ(Figure("get ball_paid"), 0);
    // The second round repeats the transaction id: it is answered with success again, but the
    // balance stays at 50 and the month's total at 160.
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(Send("payment_google_play", paid).Event("payment-success").Int("after_ball_paid"), 50);
    }
    EXPECT_EQ(Figure("get total_paid_this_month"), 160);
    Do("clock 20250401000000");
    EXPECT_EQ(Figure("get total_paid_this_month"), 0);
}

TEST_F(ServerEconomy, UfosAndAdBonusesPayWithinTheirLimits) {
    Do("set medal 0");
    Do("ufo 1 bonus=true inventory_count=20");
    const Row caught{{"user_ufo_id", Figure("get user_ufos id")}, {"bonus", true}};
    // The answer to a catch already lists the next ufo, whose id is used to try it too early.
    const Json next = Send("ufo_catch", caught).Rows("user_ufos")[0];
    EXPECT_TRUE(Send("ufo_catch", caught).IsRefused());
    EXPECT_TRUE(Send("ufo_catch", {{"user_ufo_id", next["id"]}}).IsRefused()) << "not there yet";
    // The one accepted catch pays 60, three times the inventory_count of 20. The two refused ones
    // add nothing.
    EXPECT_EQ(Figure("get medal"), 60);

    // No answer is looked at inside the loop, so the balance afterwards is the only check on how
    // many takes were paid.
    for (int count = 0; count < 7; ++count) Send("ad_bonus_take", {{"debug_max_count_per_day", 99}});
    EXPECT_EQ(Figure("get ball"), 650);
}

TEST_F(ServerEconomy, FriendsAreFoundFollowedAndGivenPresentsWithinTheLimits) {
    Do("config friend_follow_max_count 3");
    Do("config friend_send_present_count_max_daily 2");
    // A friend is found by name as well as by id.
    for (const char* word : {"ラムネ", "4"}) {
        EXPECT_EQ(Send("friend_search", {{"search_word", word}}).Value("friend_search_friends").at(0)["friend_user_id"],
                  4);
    }
    // The limit is 3, so 4, 5 and 6 are followed and 7 is the first to fail. The odd spelling is
    // the value on the wire.
    for (const int id : {4, 5, 6, 7}) {
        EXPECT_EQ(
            Send("friend_follow", {{"friend_user_id", id}, {"follow_type", "follow"}}).Value("follow_result_type"),
            id == 7 ? "follow_failuer" : "success");
    }
    EXPECT_EQ(Send("friend_present", {{"friend_user_id", 5}}).Value("friend_send_presents").at(0)["send_user_id"], 5);
    // An id of 0 names no single friend. Three are followed, but the daily limit of 2 has one
    // present left, so send_count is 1.
    EXPECT_EQ(Send("friend_present", {{"friend_user_id", 0}}).Value("send_count"), 1);

    Do("clock +86400");
    EXPECT_THAT(Send("friend").Value("friend_send_presents"), IsEmpty());
    EXPECT_EQ(Send("top").Value("friend_notices").get<Table>().Get({{"notice_type", "present"}}).Int("param2"), 30);
}

}  // namespace
}  // namespace Server::Tests
