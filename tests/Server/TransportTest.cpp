/*
 * Checks the layer below the game: framing, bad input, static files, retries, planned faults and
 * queued events. Most tests use Get, Post and Framed directly, because Send builds only
 * well-formed requests. Faults and events are set with Do and apply to requests that come later,
 * so each command must come before the request it is meant for. A status of 0 means that no
 * complete answer came back.
 */
#include <thread>

#include "Server/ServerTest.h"

namespace Server::Tests {
namespace {

using namespace testing;
using ServerTransport = ServerTest;

TEST_F(ServerTransport, InitCarriesEveryMasterWithWindowsThatFollowTheClock) {
    const Said init = Decode(Get("/api/init/10600/0"));
    EXPECT_THAT(init.sections, ElementsAre("server_datetime", "masters", "values"));
    EXPECT_EQ(init.map["server_datetime"], 20250305120000);
    EXPECT_EQ(init.map["masters"].size(), 52U);
    // Windows must reach the client as plain dates, without the fields that describe how they
    // repeat.
    EXPECT_THAT(init.map.dump(), Not(HasSubstr("repeat_")));
    EXPECT_EQ(init.map["masters"]["treasure_events"][0]["publish_end"], 20250310000000);

    // This is the very second at which the first window ends. The next one must already have
    // begun, so an end is exclusive.
    Do("clock 20250310000000");
    const Json later = Decode(Get("/api/init/10600/1")).map["masters"];
    EXPECT_EQ(later["treasure_events"][0]["publish_start"], 20250310000000);
    EXPECT_EQ(later["run_rankings"].size(), init.map["masters"]["run_rankings"].size() + 1);
}

TEST_F(ServerTransport, BadBodiesGet400) {
    // The first four are not framed at all. The rest are framed properly, so it is the content
    // that must be refused.
    const std::vector<std::string> bodies{
        "",
        "short",
        std::string(64, 'x'),
        std::string(1 << 20, 'x'),
        Framed("\x01"),                  // no map
        Framed("\x80\x01"),              // something behind the map
        Framed("\x81\xa1k"),             // cut short
        Framed("\x81\x01\x01"),          // a key that is no text
        Framed("\xdf\xff\xff\xff\xff"),  // four billion pairs
        Framed("\x81\xa1k" + std::string(100'000, '\x91')),
        Framed("\x80" + std::string(4 << 20, '\0')),
    };
    for (const auto& body : bodies) EXPECT_EQ(Post("/api/server_datetime", body).status, 400) << body.size();
    // A text that is not valid UTF-8 is still accepted.
    EXPECT_EQ(Post("/api/client_report", Framed("\x81\xa5title\xa2\xff\xfe")).status, 200);
    EXPECT_EQ(Send("no_such_endpoint").status, 404);
}

TEST_F(ServerTransport, ServesPagesAndBundlesAndNothingBesideThem) {
    // No "{{" may be left, so the placeholders of the page are filled in.
    EXPECT_THAT(Get("/webview/gacha-article.do/2").body,
                AllOf(HasSubstr("★★★★ "), HasSubstr("%</td>"), Not(HasSubstr("{{"))));
    EXPECT_THAT(Get("/webview/booster-gacha-article.do/1").body, HasSubstr("%</td>"));
    EXPECT_NE(Get("/webview/news-list.do?tab=event").body, Get("/webview/news-list.do").body);
    EXPECT_EQ(Get("/static/ab/1/Android/Android").body,
              Runtime::ReadFile(Runtime::ProgramRoot() / "assets/bundles/Android"));
    // These leave the folder by dots, plain or encoded, carry an encoded null byte, or name
    // something that is not served. The client sends them unchanged.
    for (const char* path :
         {"/static/ab/1/Android/../catalogue/server.json", "/static/ab/1/Android/..%2fweb%2fhelp.html",
          "/static/ab/1/Android/..", "/static/ab/1/Android/Android%00x", "/webview/..%2fweb%2fhelp.do",
          "/webview/gacha-article.do/99", "/catalogue/server.json", "/"}) {
        EXPECT_EQ(Get(path).status, 404) << path;
    }
}

TEST_F(ServerTransport, ARetryReplaysOnlyTheLatestChange) {
    const Row single{{"gacha_id", 2}, {"consume_type", "single"}};
    Do("set ball 500");
    // With this fault the pull is carried out and only its answer is lost. The retry then gets
    // that answer, and the balls go from 500 to 450 once.
    Do("fail lose path=gacha_pull");
    EXPECT_EQ(Send("gacha_pull", single).status, 0);
    // The stored answer must survive a restart, and a request such as friend, which changes
    // nothing, must not displace it.
    Launch(false);
    Send("friend");
    EXPECT_THAT(Send("gacha_pull", single, 1).Events(), ElementsAre("gacha-single-result"));
    EXPECT_EQ(Figure("get ball"), 450);

    Send("gacha_pull", single);
    EXPECT_EQ(Figure("get ball"), 400) << "an equal body alone is a new pull";
    // This is a newer change, so the pull is no longer the latest one. The retry then counts as a
    // new pull and costs another 50.
    Send("terms_agree");
    Send("gacha_pull", single, 1);
    EXPECT_EQ(Figure("get ball"), 350) << "its first attempt never arrived";
}

TEST_F(ServerTransport, FaultsStrikeTheRequestsThatTheyName) {
    // Only requests for top are counted: the first passes, the second and third fail, the fourth
    // passes. The friend request between them does not count.
    Do("fail status=503 path=top nth=2 times=2");
    std::vector<int> statuses;
    for (const char* endpoint : {"top", "top", "friend", "top", "top"}) statuses.push_back(Send(endpoint).status);
    EXPECT_THAT(statuses, ElementsAre(200, 503, 200, 503, 200));

    for (const std::string fault : {"drop", "cut"}) {
        Do("fail " + fault);
        EXPECT_EQ(Send("top").status, 0) << fault;
    }
    for (const std::string fault : {"corrupt", "wrong-key"}) {
        Do("fail " + fault);
        // Fetched raw, because the transfer itself succeeds and only decoding may fail.
        const Raw raw = Get("/api/init/1/1");
        EXPECT_EQ(raw.status, 200);
        EXPECT_ANY_THROW(Decode(raw)) << fault;
    }

    Do("fail stall");
    // The loop below waits until the stalled request has been recorded. Otherwise the next request
    // could meet the fault in its place.
    const auto seen = server->Requests().size();
    std::thread stalled([this] { EXPECT_EQ(Get("/webview/help.do").status, 0); });
    while (server->Requests().size() == seen) std::this_thread::yield();
    // One stalled request must not hold up the others.
    EXPECT_EQ(Send("top").status, 200);
    // Stopping has to release the stalled request, or the join would last until the client's
    // timeout of 60 seconds.
    server->Stop();
    stalled.join();
    EXPECT_EQ(Send("top").status, 0);
    server->Start();
    EXPECT_EQ(Send("top").status, 200);
}

// A queued event must be the only one in the answer, even where the endpoint has its own: a single
// pull can report gacha-bundle-result.
TEST_F(ServerTransport, EveryEventCanBeQueuedForItsAnswer) {
    const std::map<std::string, std::vector<std::string>> carried{
        {"server_datetime",
         {"maintenance", "force-reload", "force-reload-daily", "force-app-update", "message",
          "device-change-complete-login-info-delete"}},
        {"top",
         {"news-list", "login-bonus", "next-mission", "run-class-up", "run-class-down", "run-ranking-start",
          "run-ranking-result", "treasure-event-start", "treasure-event-extra-start"}},
        {"gacha_pull", {"gacha-single-result", "gacha-bundle-result"}},
        {"payment_google_play", {"payment-success", "payment-failed"}},
        {"user_login", {"terms", "run-save"}},
    };
    for (const auto& [endpoint, events] : carried) {
        for (const auto& event : events) {
            Do("event " + event);
            // The pull fields go to each endpoint, though only gacha_pull needs them.
            EXPECT_THAT(Send(endpoint, {{"gacha_id", 2}, {"consume_type", "single"}}).Events(), ElementsAre(event));
        }
    }
    // The quotes keep both words in one value, since the command is split at spaces.
    Do("event message message=\"two words\"");
    EXPECT_EQ(Send("server_datetime").Event("message").Text("message"), "two words");
}

}  // namespace
}  // namespace Server::Tests
