/*
 * Checks the indicator for running requests at two levels: the presenter, which turns overlapping
 * starts and ends into one flag, and the service, whose object shows one of two looks. The service
 * is started and shut down around each test.
 */
#include "Presenter/LoadingIconPresenter.h"
#include "Service/RequestConnectService.h"
#include "Support/EngineTest.h"

namespace Zd {
namespace {

using testing::ElementsAre;

struct RequestIndicatorTest : Testing::EngineTest {
    RequestIndicatorTest() { RequestConnectService::StartUp(); }
    ~RequestIndicatorTest() override { RequestConnectService::ShutDown(); }

    // Which look shows, or "" while it is hidden.
    static std::string Shown() {
        if (!RequestConnectService::isRunning()) return "";
        const Ref<Object> root = RequestConnectService::instance->GetObject();
        const bool a = root->Child("animaA")->IsActiveInHierarchy();
        const bool b = root->Child("animaB")->IsActiveInHierarchy();
        // Exactly one look may be active. Any other state gets a text of its own, so that a
        // comparison fails with a readable reason.
        return a == b ? "both or neither" : a ? "A" : "B";
    }
};

TEST_F(RequestIndicatorTest, OverlappingRequestsAreOneShowingAndTheCountNeverGoesBelowNothing) {
    Presenter::LoadingIconPresenter& presenter = Presenter::LoadingIconPresenter::instance();
    std::vector<bool> told;
    // Declared after `told`, so it is destroyed first, while the vector that the callback writes
    // to still exists.
    Subscriptions kept;
    kept.Add(presenter.isRequestingRP().Subscribe([&](bool requesting) { told.push_back(requesting); }));

    presenter.SetRequestStart();
    presenter.SetRequestStart();
    presenter.SetRequestEnd();
    presenter.SetRequestEnd();
    // One end too many. The count runs 1, 2, 1, 0, 0, 1, 0; if it fell to -1 here, the next start
    // would only reach 0 and tell nothing.
    presenter.SetRequestEnd();
    presenter.SetRequestStart();
    presenter.SetRequestEnd();
    EXPECT_THAT(told, ElementsAre(false, true, false, true, false));
}

TEST_F(RequestIndicatorTest, TheSecondLookLastsOneShowing) {
    EXPECT_EQ(Shown(), "");
    Manager::Request::AnimationExchange();
    Manager::Request::ConnectStart();
    EXPECT_EQ(Shown(), "B");
    Manager::Request::ConnectEnd();
    EXPECT_EQ(Shown(), "");
    Manager::Request::ConnectStart();
    EXPECT_EQ(Shown(), "A");
    Manager::Request::ConnectEnd();
}

}  // namespace
}  // namespace Zd
