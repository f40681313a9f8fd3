/*
 * Drives the modal layer through Manager::Modal with one sample dialog and checks the order in
 * which dialogs come and go. The dialog adds "+name" to the shared story when it initialises and
 * "-name" once it has closed, then runs the action that its form carries, so a test can act or
 * throw at just those moments. The fixture watches the layer's create, open and abort events to
 * keep `blocked` up to date.
 */
#include "Service/Modal/Modal.h"

#include "Service/Modal/ModalService.h"
#include "Support/EngineTest.h"

namespace Zd {
namespace {

using testing::ElementsAre;

struct ModalSampleForm {
    static constexpr auto layout = "ModalSample";
    std::string name;
    Action onInit;
    Action onClosed;
};

std::vector<std::string> story;

class ModalSample : public Modal<ModalSampleForm> {
    void OnInit() override {
        // Written before the action runs, so the entry stands even when the action throws.
        story.push_back("+" + form->name);
        Call(form->onInit);
    }
    void OnPostClosed() override {
        story.push_back("-" + form->name);
        Call(form->onClosed);
    }
};
REGISTER_MODAL(ModalSample);

struct ModalTest : Testing::EngineTest {
    ModalTest() {
        // The story is global and would otherwise carry over from the test before.
        story.clear();
        Define("ModalSample", R"(<CanvasModal view="ModalSample"><ModalPanel/></CanvasModal>)");
        ModalService::StartUp();
        layer->Watch(layer->createRP, [this] { blocked = true; });
        for (const auto& ended : {layer->openRP, layer->abortRP}) layer->Watch(ended, [this] { blocked = false; });
    }

    static void Show(ModalSampleForm form) {
        Manager::Modal::Create(std::move(form));
        Step(30);
    }

    static void CloseTop() {
        Manager::Modal::Close();
        Step(30);
    }

    void ExpectIdle() const {
        EXPECT_FALSE(blocked);
        EXPECT_FALSE(layer->isRunningModal);
        EXPECT_EQ(Scheduler::CoroutineCount(), 0);
    }

    // A reference, because it is bound before the constructor's body calls StartUp and must see
    // the instance that is set there.
    const Ref<ModalService>& layer = ModalService::instance;
    bool blocked = false;
};

TEST_F(ModalTest, AReplacedDialogComesBackAndAFollowUpGoesFirst) {
    Show({"a"});
    // c is requested while b closes and a still waits beneath. So c comes first, and only closing
    // c brings a back, with a second "+a".
    Show({.name = "b", .onClosed = [] { Manager::Modal::Create(ModalSampleForm{"c"}); }});
    for (int i = 0; i < 3; ++i) CloseTop();
    EXPECT_THAT(story, ElementsAre("+a", "-a", "+b", "-b", "+c", "-c", "+a", "-a"));
    ExpectIdle();
}

TEST_F(ModalTest, ACloseDuringACloseRunsTheResultsOnceButStillEmptiesTheStack) {
    Show({"a"});
    Show({.name = "b", .onClosed = [] { Manager::Modal::CloseAll(); }});
    // No frame passes before the next close, so that one meets this one still under way.
    Manager::Modal::Close();
    CloseTop();
    EXPECT_THAT(story, ElementsAre("+a", "-a", "+b", "-b"));
    ExpectIdle();
}

TEST_F(ModalTest, ClosingAllDropsTheFormsThatAreOnTheirWay) {
    Show({"a"});
    Manager::Modal::Create(ModalSampleForm{"replacing"});
    Manager::Modal::CloseAll();
    Step(30);
    ExpectIdle();

    Manager::Modal::Create(ModalSampleForm{"waiting"});
    // "waiting" is created, dropped and followed by b without a frame between, and must leave no
    // entry in the story.
    Manager::Modal::CloseAll();
    Show({"b"});
    CloseTop();
    EXPECT_THAT(story, ElementsAre("+a", "-a", "+b", "-b"));
    ExpectIdle();
}

TEST_F(ModalTest, ADialogApartFromTheLayerShowsAloneAndClosesOnce) {
    for (const char* name : {"a", "b"}) {
        Forget(layer->CreateErrorAsync(std::make_shared<HeldForm<ModalSampleForm>>(ModalSampleForm{name})));
    }
    Step(30);
    // Holds although a is on show: an error dialog neither blocks input nor counts as a running
    // modal.
    ExpectIdle();
    for (int i = 0; i < 2; ++i) Forget(layer->CloseErrorAsync());
    Step(30);
    EXPECT_THAT(story, ElementsAre("+a", "-a"));
    EXPECT_FALSE(World::FindComponent<ModalSample>());
}

TEST_F(ModalTest, ADialogThatStepsAsideComesBackEvenDuringTheFadeOut) {
    Show({"a"});
    Manager::Modal::Evacuation();
    Step(10);
    Manager::Modal::Open();
    Step(30);
    EXPECT_EQ(layer->OpenDialog(), "ModalSample");
    EXPECT_TRUE(layer->isRunningModal);
}

TEST_F(ModalTest, AFailureOrAnEarlyCloseNeverLeavesInputBlocked) {
    const Action fail = [] { throw Error("broken"); };
    Show({.name = "a", .onInit = fail, .onClosed = fail});
    // One failure from each action: a dialog whose onInit throws is closed without a call to
    // Close, and that runs onClosed.
    EXPECT_THAT(failures.Take(), ElementsAre("broken", "broken"));
    ExpectIdle();

    Show({.name = "b", .onInit = [] { Manager::Modal::Close(); }});
    EXPECT_THAT(story, ElementsAre("+a", "-a", "+b", "-b"));
    ExpectIdle();

    Define("ModalSample", "<Broken/>");
    Show({"c"});
    EXPECT_EQ(failures.Take().size(), 1U);
    ExpectIdle();
}

}  // namespace
}  // namespace Zd
