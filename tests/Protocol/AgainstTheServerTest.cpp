// The client's protocol against the local server, over real HTTP. The two share no table or MessagePack code.

#include "API/Endpoints/APIUserLogin.h"
#include "API/Endpoints/AccountEndpoints.h"
#include "API/Endpoints/FriendEndpoints.h"
#include "API/Endpoints/RunEndpoints.h"
#include "API/Player/AccountTable.h"
#include "API/Request/EndpointRegistry.h"
#include "Common/ResponseEvent.h"
#include "Corvane/Cipher/GZip.h"
#include "Platform/Http/CurlHttp.h"
#include "Support/ProtocolTest.h"
#include "Support/TemporaryFolder.h"
#include "server/LocalServer.h"

namespace Zd::API {
namespace {

namespace Saved = Common::AppParmanentData;
using testing::ElementsAre;

// Each test gets its own server on a fresh data folder, and a real HTTP client that may reach only
// the loopback.
class AgainstTheServer : public Testing::ProtocolTest {
protected:
    AgainstTheServer() { StartServer(); }

    // Also serves as a restart: emplace destroys the running server before it makes the new one on
    // the same folder, so only what was stored there survives. The address can change, hence the
    // new URL in the settings.
    void StartServer() {
        server.emplace(Server::Options{.dataFolder = folder_.Path(),
                                       .assetsFolder = Runtime::ProgramRoot() / "assets",
                                       .settingsFile = Config::Settings::DefaultFile(),
                                       .seed = 1});
        settings->SetServerUrl(server->Url());
    }

    // Steps the frame loop until the network and the tasks have gone as far as they can.
    void Settle() {
        // An answer can lead to another request, which an idle network does not show yet, so
        // waiting and stepping take turns three times.
        for (int frame = 0; frame < 3; ++frame) {
            ASSERT_TRUE(static_cast<Platform::CurlHttp&>(*http_).WaitUntilIdle(30000));
            Step();
        }
    }

    template <class Endpoint>
    auto Send(const Endpoint& endpoint) {
        const auto task = endpoint.SendRequest();
        Settle();
        // Throws if the request failed, which the tests of unreadable answers rely on.
        return task.Result();
    }

    // Leaves the token and the player id in the saved data; LogIn needs the token.
    void Register() {
        APIUserRegister api;
        api.name = "ピボ";
        api.birthday = 20000102;
        Saved::token = Send(api).values->token;
        Saved::playerId = User()->playerid;
    }

    // Keeps the order of a launch: init tells the versions, they are saved, and only then does the
    // login go out. Its session token is saved for the requests that follow.
    void LogIn() {
        const auto versions = Send(APIInit{}).values;
        Saved::masterVersion = versions->masterVersion;
        Saved::abVersion = versions->abVersion;
        APIUserLogin api;
        api.token = Saved::token.Get();
        Saved::sessionToken = Send(api).values->sessionToken;
    }

    static Row<UserEntity> User() { return APIData::userHolder.GetLoginUser(); }

private:
    // Declared before the server and so destroyed after it, since the server works in this folder.
    Testing::TemporaryFolder folder_;

protected:
    std::optional<Server::LocalServer> server;

private:
    // Declared last, so the client is gone before the server it talks to.
    Runtime::Provision<Platform::Http> http_{std::make_unique<Platform::CurlHttp>(Platform::CurlHttp::Reach::Loopback)};
};

TEST_F(AgainstTheServer, APlayerRegistersAndLogsInAgainAfterARestart) {
    Register();
    LogIn();
    APIUserNameChange rename;
    rename.name = "ピロ";
    Send(rename);

    StartServer();
    // The new name must come from the restarted server and not from what the client still
    // remembers.
    ForgetTheSession();
    LogIn();
    EXPECT_EQ(User()->name, "ピロ");
    EXPECT_EQ(User()->playerid, Saved::playerId.Get());
    EXPECT_THAT(Dialogs().shown, testing::IsEmpty());
    const auto isFilledMaster = [](const Table* table) {
        return table->GetSection() == Section::Masters && table->RowCount() > 0;
    };
    EXPECT_EQ(std::ranges::count_if(APIData::Tables(), isFilledMaster), 52);
}

TEST_F(AgainstTheServer, InitFillsEveryMasterTable) {
    Send(APIInit{});
    int masters = 0;
    for (const Table* table : APIData::Tables()) {
        if (table->GetSection() != Section::Masters) continue;
        ++masters;
        EXPECT_GT(table->RowCount(), 0) << table->WireKey();
    }
    // Fails when a master table is added or dropped, and keeps the loop from passing without
    // having checked one.
    EXPECT_EQ(masters, 52);
}

TEST_F(AgainstTheServer, TheAnswerOfEveryEndpointDecodes) {
    Register();
    LogIn();
    for (const auto& [name, make] : RegisteredEndpoints()) {
        // Most are refused with a forced reload, since their fields are empty. None may fail in transport or decoding.
        SCOPED_TRACE(name);
        // An error that nobody awaits goes to the failure handler, where the check below finds it.
        Runtime::Forget(make()->Send());
        Settle();
        EXPECT_THAT(failures.Take(), testing::IsEmpty());
        // Takes the close action out, so that a dialog opened by one endpoint is not blamed on the
        // next.
        const bool openedRetry = static_cast<bool>(std::exchange(Dialogs().close, {}));
        if (!name.starts_with("develop")) EXPECT_FALSE(openedRetry);
    }
}

TEST_F(AgainstTheServer, ARunLeftUnfinishedComesBackAtTheNextLogin) {
    Register();
    LogIn();
    APIRunSave save;
    save.userRunPlayId = Send(APIRunStart{}).values->userRunPlayId;
    // Leaves the run open on the server, which is what the next login has to report.
    save.runEnd = false;
    save.score = save.scoreSubtotal = 5000;
    save.distance = 321;
    save.SendRequestIgnoreReaction(false);
    Settle();

    LogIn();
    // The event is shared beyond this test, so its flag is reset as it is read.
    EXPECT_TRUE(std::exchange(Common::ResponseEvent::RunSave.isRunSave, false));
    EXPECT_EQ(Common::ResponseEvent::RunSave.distance, 321);
}

TEST_F(AgainstTheServer, TransportFailuresOpenTheirDialogsAndTheRetrySucceeds) {
    // One request fails four times: first at the stopped server, then once for each fault. Closing
    // a dialog sends it again, so each fault must be set before the dialog closes.
    server->Stop();
    const auto task = APIServerDatetime{}.SendRequest();
    Settle();
    server->Start();
    for (const char* fault : {"fail cut", "fail status=503", "fail drop"}) {
        server->Command(fault);
        Dialogs().close();
        Settle();
    }
    // The caller still waits on the same task; only the last retry completes it.
    EXPECT_FALSE(task.IsDone());
    Dialogs().close();
    Settle();
    Step();

    EXPECT_NO_THROW(task.Result());
    EXPECT_THAT(Dialogs().shown,
                ElementsAre("NetworkError 0", "NetworkError 0", "HTTPStatusError 503", "NetworkError 0"));
    // Try 0 met the stopped server, 1 to 3 met the faults, and 4 got through.
    EXPECT_EQ(server->Requests().back().retry, 4);
}

// These frames pass only because none of them waits for the server, which never answers.
TEST_F(AgainstTheServer, AStallTimesOutAfterFiftyRealSecondsWhileFramesGoOn) {
    server->Command("fail stall");
    // Game time stands still, so the timeout can only be counting real time.
    Runtime::Time::SetScale(0);
    Runtime::Forget(APIServerDatetime{}.SendRequest());
    // One frame short of 50 seconds the request must still be waiting; two more frames take it
    // past the limit.
    Step(50 * Runtime::Time::stepsPerSecond - 1);
    EXPECT_TRUE(IsIndicatorUp());
    EXPECT_THAT(Dialogs().shown, testing::IsEmpty());
    Step(2);
    EXPECT_FALSE(IsIndicatorUp());
    EXPECT_THAT(Dialogs().shown, ElementsAre("TimeOut 0"));
}

TEST_F(AgainstTheServer, AnAnswerThatCannotBeUnframedReachesTheCallerWithoutADialog) {
    server->Command("fail corrupt");
    EXPECT_THROW(Send(APIServerDatetime{}), Corvane::Compression::InvalidDataError);

    // The padding nearly always gives a wrong key away; when it happens to fit, gzip does.
    server->Command("fail wrong-key");
    EXPECT_THAT([&] { Send(APIServerDatetime{}); },
                testing::ThrowsMessage<Runtime::Error>(testing::ContainsRegex("padding|gzip")));
    EXPECT_THAT(Dialogs().shown, testing::IsEmpty());
}

}  // namespace
}  // namespace Zd::API
