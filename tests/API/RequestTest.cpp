/*
 * Sends endpoint requests through a scripted transport and checks what goes out, what dialogs open
 * and whether the caller resumes. A test queues its responses first, then sends, then calls Step
 * so that the scheduler can carry the request on. ScriptedHttp hands out the responses first in,
 * first out, one for a transfer, and records the requests in sent, so the order of queueing
 * decides which request gets which response. Saved player data and the clock source are shared
 * state that outlives a request, and it must be set before the request that should see it.
 */
#include <deque>

#include "API/Endpoints/APIUserLogin.h"
#include "API/Endpoints/AccountEndpoints.h"
#include "API/Endpoints/RunEndpoints.h"
#include "API/Endpoints/ShopEndpoints.h"
#include "API/Request/EndpointRegistry.h"
#include "API/Wire/APICompressCryptFilter.h"
#include "Runtime/Clock.h"
#include "Support/Hex.h"
#include "Support/ProtocolTest.h"
#include "Support/Tables.h"

namespace Zd::API {
namespace {

namespace Saved = Common::AppParmanentData;
using Platform::HttpResponse;
using Runtime::Bytes;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// Gives the queued responses in turn; with none left, a request stalls.
struct ScriptedHttp : Platform::Http {
    struct Scripted : Transfer {
        // Gives the same result however often it is polled. For a transfer that began with an
        // empty queue that is an empty optional, which leaves the request pending.
        std::optional<HttpResponse> Poll() override { return response; }
        std::optional<HttpResponse> response;
    };

    std::unique_ptr<Transfer> Start(Platform::HttpRequest request) override {
        // Recorded before the queue is looked at, so a stalled request counts in sent too.
        sent.push_back(std::move(request));
        auto transfer = std::make_unique<Scripted>();
        if (!responses.empty()) {
            // The response is fixed at the start: one that is queued later goes to the next
            // transfer and does not wake a stalled one.
            transfer->response = responses.front();
            responses.pop_front();
        }
        return transfer;
    }

    std::deque<HttpResponse> responses;
    std::vector<Platform::HttpRequest> sent;
};

struct RequestTest : Testing::ProtocolTest {
    // Queues a 200 whose body is JSON packed and then encoded with the request-side encoder. This
    // relies on the filter using one format in both directions, as the body test does when it
    // opens a request with DecodeResponseBody.
    void Answer(std::string_view json) {
        http.responses.push_back(
            {.status = 200, .body = APICompressCryptFilter::EncodeRequestBody(Testing::PackJson(json))});
    }

    // The steps after the close give the retry time to start, take its response and open the next
    // dialog.
    void CloseDialog() {
        Dialogs().close();
        Step(5);
    }

    // Must stay above http, which is bound to the object held here; members are initialised in the
    // order they are declared.
    Runtime::Provision<Platform::Http> provision{std::make_unique<ScriptedHttp>()};
    ScriptedHttp& http = static_cast<ScriptedHttp&>(*provision);
};

TEST_F(RequestTest, BodiesAreTheCommonKeysThenTheEndpointsOwnThenZeros) {
    Saved::playerId = 300;
    Saved::token = "T";
    Saved::sessionToken = "S";
    Saved::masterVersion = 7;
    // Needs more than 32 bits, so it goes out in the nine-byte form: cf and then 12a05f200 in hex.
    Saved::abVersion = 5000000000;
    // The five keys that each of these bodies starts with. The app version cd 2968 is 10600, the
    // number that comes back in the init URL below.
    const std::string common =
        " ab 'app_version' cd 2968 ae 'master_version' 07 aa 'ab_version' cf 000000012a05f200"
        " aa 'request_id' 00 a8 'playerid' cd 012c";
    // Registration goes without these two, so its map header is 87, five common keys and two of
    // its own. The payment has 5 + 2 + 1 keys and gets 88; options and restart have 5 + 2 + 4 and
    // get 8b.
    const std::string tokens = " a5 'token' a1 'T' ad 'session_token' a1 'S'";

    APIUserRegister registration;
    registration.name = "ピボ";
    registration.birthday = 20000102;
    APIRunRestart restart;
    restart.consumeType = APIRunRestart::EnumConsumeType::ball;
    APIPaymentGooglePlay payment;
    // Chosen so that its Base64 holds a slash and padding: b2s/IQ==, in the standard alphabet and
    // not the one for URLs.
    payment.payload = Runtime::ToBytes("ok?!");
    const APIUserOptionSave options;

    const std::pair<const APIBase&, std::string> cases[] = {
        {registration, "87" + common + " a4 'name' a6 'ピボ' a8 'birthday' ce 01312d66"},
        {payment, "88" + common + tokens + " a7 'payload' a8 'b2s/IQ=='"},
        {options, "8b" + common + tokens + " a3 'bgm' 05 a2 'se' 05 a5 'voice' 05 b4 'push_remote_all_user' c3"},
        {restart, "8b" + common + tokens +
                      " b0 'user_run_play_id' 00 ac 'consume_type' a4 'ball' ad 'restart_count' 00"
                      " bb 'develop_disable_check_count' c2"},
    };
    for (const auto& [endpoint, hex] : cases) {
        Bytes expected = Hex(hex);
        // The body is the writer's whole buffer, zeros included, and not just the bytes written.
        expected.resize(256);
        // The request reaches the transport within this call, so sent can be read without a Step.
        endpoint.SendRequestIgnoreReaction(false);
        EXPECT_EQ(APICompressCryptFilter::DecodeResponseBody(http.sent.back().body), expected) << endpoint.Name();
        EXPECT_EQ(http.sent.back().url,
                  settings->ServerUrl() + "/api/" + std::string(endpoint.Name()) + "?playerid=300");
    }

    // Init carries its versions in the path, 10600 and the master version 7, and has no body.
    Runtime::Forget(APIInit{}.SendRequest());
    EXPECT_THAT(http.sent.back().url, EndsWith("/api/init/10600/7?playerid=300"));
    EXPECT_TRUE(http.sent.back().body.empty());
}

TEST_F(RequestTest, EveryEndpointHasDistinctKeysAndPrintsNoToken) {
    Saved::token = Saved::sessionToken = "hush";
    for (const auto& [name, make] : RegisteredEndpoints()) {
        const std::unique_ptr<APIBase> endpoint = make();
        // If two fields shared a key, the lookup could return just one of them and the comparison
        // would fail for the other.
        for (const FieldBase* field : endpoint->Fields())
            EXPECT_EQ(endpoint->FindField(field->WireKey()), field) << name;
        EXPECT_THAT(endpoint->PrintFields(), testing::Not(HasSubstr("hush"))) << name;
    }
    // The first number in these sums is the keys in front of the endpoint's own: five, or seven
    // with the two tokens. Index 7 + 64 below is therefore the 65th field that APIRunSave adds.
    EXPECT_EQ(APIUserLogin().Fields().size(), 5u + 47);
    EXPECT_EQ(APIRunSave().Fields().size(), 7u + 82);
    EXPECT_EQ(APIRunSave().Fields()[7 + 64]->WireKey(), "skill_12_count");
    EXPECT_EQ(APIResponseValuesRunSave().Fields().size(), 99u);
}

TEST_F(RequestTest, EachFailureWaitsForItsDialogAndTheRetryIsFramedAnew) {
    // Lets the clock run on with real time between the attempts. The source is static, so it is
    // taken away again further down; the checks before that are EXPECTs, which do not leave the
    // test early.
    Runtime::Clock::SetSource([] { return Runtime::DateTime(2020, 1, 1).AddSeconds(Runtime::Time::Real()); });
    http.responses = {{.status = 503}, HttpResponse::NetworkError("refused")};
    Answer(R"({"values": {"token": "hush"}})");

    const auto task = APIUserRegister{}.SendRequest();
    EXPECT_TRUE(IsIndicatorUp());
    // Far more steps than a retry needs: with the dialog still open, there must be no second
    // request.
    Step(100);
    EXPECT_FALSE(IsIndicatorUp());
    EXPECT_EQ(http.sent.size(), 1u);
    // The first close leads to the network error, the second to the answer that succeeds.
    CloseDialog();
    CloseDialog();
    Runtime::Clock::SetSource({});

    // A network error has no HTTP status and is shown with code 0.
    EXPECT_THAT(Dialogs().shown, ElementsAre("HTTPStatusError 503", "NetworkError 0"));
    EXPECT_THAT(http.sent[0].url, EndsWith("user_register"));
    EXPECT_THAT(http.sent[2].url, EndsWith("user_register?retry=2"));
    EXPECT_NE(http.sent[0].body, http.sent[1].body);
    EXPECT_EQ(task.Result().values->token, "hush");
    EXPECT_THAT(task.Result().ToString(), testing::Not(HasSubstr("hush")));
}

TEST_F(RequestTest, TheFifthFailureLeadsToTheRebootDialogAndTheCallerNeverResumes) {
    // One more than is sent, so that it is the limit that ends the retries and not an empty queue.
    http.responses.assign(6, {.status = 500});
    const auto task = APITermsAgree{}.SendRequest();
    Step();
    // The first failure has opened a dialog already. Four closes send attempts two to five, and
    // the fifth opens the reboot dialog: five requests, six dialogs.
    for (int i = 0; i < 5; ++i) CloseDialog();
    EXPECT_EQ(http.sent.size(), 5u);
    EXPECT_EQ(Dialogs().shown.size(), 6u);
    EXPECT_EQ(Dialogs().shown.back(), "Reboot 0");
    // The task is unfinished and yet no coroutine is left, so the caller has been dropped and is
    // not waiting.
    EXPECT_FALSE(task.IsDone());
    EXPECT_EQ(Runtime::Scheduler::CoroutineCount(), 0);
}

TEST_F(RequestTest, OneForcedConditionOpensPerAnswerAndTheRestWait) {
    // One answer with five conditions. The dialogs come in the reverse of the order here, and the
    // message {0} must be shown as it stands, not taken for a placeholder.
    Answer(R"({"events": {"onloads": [{"event": "force-reload-daily", "message": "daily"},
        {"event": "device-change-complete-login-info-delete"}, {"event": "force-app-update"},
        {"event": "force-reload", "message": "{0}"}, {"event": "maintenance", "message": "closed"}]}})");
    for (int i = 0; i < 6; ++i) {
        // The first request takes the answer above, and each later one takes the empty 200 queued
        // a round before. Rounds 0 to 4 still end in a dialog left over from the first answer, so
        // it is the sixth request that completes.
        http.responses.push_back({.status = 200});
        const auto task = APITermsAgree{}.SendRequest();
        Step(5);
        EXPECT_EQ(task.IsDone(), i == 5);
    }
    EXPECT_THAT(Dialogs().shown,
                ElementsAre("ForceReload closed", "ForceReload {0}", "VersionUp", "DeviceChange", "ForceReload daily"));
}

TEST_F(RequestTest, FireAndForgetDecodesNothingAndOnlyReportsItsFailure) {
    Answer(R"({"events": {"onloads": [{"event": "maintenance"}]}})");
    http.responses.push_back({.status = 404});
    // The argument decides whether the indicator is shown. This request takes the maintenance
    // answer, which must open no dialog.
    APIRunSave{}.SendRequestIgnoreReaction(false);
    EXPECT_FALSE(IsIndicatorUp());
    APIRunSave{}.SendRequestIgnoreReaction(true);
    EXPECT_TRUE(IsIndicatorUp());
    Step(5);
    EXPECT_FALSE(IsIndicatorUp());
    EXPECT_THAT(Dialogs().shown, testing::IsEmpty());
    EXPECT_THAT(failures.Take(), ElementsAre("404"));
}

TEST_F(RequestTest, ARestartTakesTheIndicatorDownWithTheRequest) {
    // Finds the queue empty and stalls. The second request gets the 200 and ends, but the
    // indicator must stay up for this one until StopTasks drops it.
    Runtime::Forget(APITermsAgree{}.SendRequest());
    http.responses.push_back({.status = 200});
    Runtime::Forget(APITermsAgree{}.SendRequest());
    Step(5);
    EXPECT_TRUE(IsIndicatorUp());
    Runtime::Scheduler::StopTasks();
    Step();
    EXPECT_FALSE(IsIndicatorUp());
}

}  // namespace
}  // namespace Zd::API
