/*
 * Drives the cloud service through its static interface and reads what it sent from a journal
 * file. The fixture provides the platform services, and a token has to be fetched before a topic
 * request leaves a trace. As the service's state outlives a test, the fixture clears it at the
 * end.
 */
#include "Corvane/Cloud/CloudCoreService.h"

#include "Platform/Cloud/CrashReporter.h"
#include "Platform/Device.h"
#include "Platform/Journal.h"
#include "Support/EngineTest.h"
#include "Support/TemporaryFolder.h"

namespace Zd {
namespace {

using Corvane::Service::CloudCoreService;
using testing::HasSubstr;
using testing::Not;

struct CloudCoreTest : Testing::EngineTest {
    CloudCoreTest() { device->uniqueIdentifier = "device"; }
    // InitializeServices drops the token, which the next test would otherwise inherit. The
    // provided services still exist here, because members are destroyed after this body.
    ~CloudCoreTest() override {
        CloudCoreService::InitializeServices();
        CloudCoreService::ShutDown();
    }

    static std::string Sent() { return Provided<Platform::Journal>().Read(); }

    static void FetchToken() {
        Forget(CloudCoreService::GetTokenAsync());
        Step(2);
    }

    // Must stay above the journal and the crash reporter: both take paths inside it, and members
    // are destroyed in reverse order.
    Testing::TemporaryFolder folder;
    Provision<Platform::Journal> journal{std::make_unique<Platform::Journal>(folder / "journal.txt")};
    Provision<Platform::CrashReporter> crashes{std::make_unique<Platform::CrashReporter>(folder / "crashes.log")};
    Provision<Platform::Cloud> cloud;
    Provision<Platform::Device> device;
};

TEST_F(CloudCoreTest, TopicsWaitForNoTokenAndEachStartOfTheServicesFetchesItAgain) {
    FetchToken();
    EXPECT_EQ(CloudCoreService::Token(), "") << "Nothing works before Initialize.";
    CloudCoreService::Initialize();
    CloudCoreService::InitializeServices();
    CloudCoreService::TopicSubscribe("ALL");

    FetchToken();
    // The token is made from the identifier set in the constructor, `device`.
    EXPECT_EQ(CloudCoreService::Token(), "local-device");
    CloudCoreService::TopicSubscribe("Android_ALL");
    EXPECT_THAT(Sent(), Not(HasSubstr("subscribe ALL"))) << "A topic asked for without a token is dropped.";
    EXPECT_THAT(Sent(), HasSubstr("push subscribe Android_ALL"));

    cloud->onTokenReceived.OnNext("renewed");
    FetchToken();
    EXPECT_EQ(CloudCoreService::Token(), "renewed") << "A token held is not fetched again.";

    CloudCoreService::InitializeServices();
    EXPECT_EQ(CloudCoreService::Token(), "");
    CloudCoreService::TopicUnsubscribe("ALL");
    EXPECT_THAT(Sent(), Not(HasSubstr("unsubscribe")));
}

}  // namespace
}  // namespace Zd
