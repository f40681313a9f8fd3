/*
 * Checks when hooks, per-frame callbacks, routines, tasks and scene loads run relative to Step(),
 * and what survives a destroyed object. Probe components built from markup write their hooks to
 * one shared event log, which a test drains with TakeEvents() after each phase, so an expected
 * list covers just that phase. Busy supplies a task and an endless routine to compare. Much of the
 * work is deferred: destruction and scene loads show their effect only after the next Step().
 */
#include <array>

#include "Support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Global because Probes are created from markup by name and cannot be handed a log. The fixture's
// constructor clears it, so entries left by one test do not reach the next.
std::vector<std::string> events;

std::vector<std::string> TakeEvents() {
    return std::exchange(events, {});
}

struct Probe : Component {
    void Note(const std::string& what) { events.push_back(GetObject()->name + " " + what); }
    void Awake() override {
        Note("awake");
        EveryFrame([this] { Note("frame"); });
    }
    void Start() override { Note("start"); }
    void OnDestroy() override { Note("destroy"); }
};
REGISTER_COMPONENT(Probe);

struct Busy : Component {
    std::string result = "a text long enough to lie on the heap";
    int ticks = 0;

    // Reads a member after three frames, by which time the test has destroyed the object. The long
    // text makes a read of freed memory likelier to show than one stored inside the string object.
    Task<std::string> HandOver() {
        co_await DelayFrames(3);
        co_return result;
    }

    Routine Tick() {
        // Runs up to its first wait when started, then adds one tick per resumed frame, so two
        // steps give exactly 2.
        for (;; ++ticks) co_await NextFrame();
    }
};

struct LifetimeTest : Testing::EngineTest {
    LifetimeTest() { events.clear(); }
};

TEST_F(LifetimeTest, HooksRunChildrenFirstAndOnlyOnceActive) {
    const Ref<Object> root = Load(R"(<Probe name="a"><Probe name="b"/><Probe name="c" active="false"/></Probe>)");
    EXPECT_THAT(TakeEvents(), ElementsAre("b awake", "a awake"));
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("b start", "a start", "b frame", "a frame"));

    root->Child("b")->SetActive(false);
    root->Child("c")->SetActive(true);
    // Takes effect at the end of the next step: root still tests true here, and a and c get one
    // more frame before the destroy hooks run, parent first. The hidden b gets no frame but is
    // still told of its destruction.
    root->Destroy();
    EXPECT_TRUE(root);
    Step();
    EXPECT_THAT(TakeEvents(),
                ElementsAre("c awake", "c start", "a frame", "c frame", "a destroy", "b destroy", "c destroy"));
    EXPECT_FALSE(root);
    EXPECT_THROW(root->SetActive(true), NullReferenceError);
}

TEST_F(LifetimeTest, OnlyTasksOutliveTheirObjectAndNothingIsLeftBehind) {
    const auto counts = [] { return std::array{Object::Count(), Scheduler::CoroutineCount(), Subscription::Count()}; };
    const auto before = counts();
    const Subject<> subject;
    const Ref<Busy> busy = Object::Create("busy")->AddComponent<Busy>();
    busy->Watch(subject, [] { FAIL(); });
    busy->StartRoutine(busy->Tick());
    const Task<std::string> task = busy->HandOver();
    busy->GetObject()->Destroy();
    Step();
    EXPECT_FALSE(busy);
    subject.OnNext();
    // With the single step above this makes the three frames that HandOver waits for.
    Step(2);
    EXPECT_EQ(task.Result(), "a text long enough to lie on the heap");
    EXPECT_EQ(counts(), before);
}

TEST_F(LifetimeTest, ARoutineStopsForGoodWhenItsObjectIsHidden) {
    const Ref<Busy> busy = Object::Create("busy")->AddComponent<Busy>();
    busy->StartRoutine(busy->Tick());
    Step(2);
    busy->SetActive(false);
    busy->SetActive(true);
    Step(2);
    EXPECT_EQ(busy->ticks, 2);
}

TEST_F(LifetimeTest, AFailingCallbackIsReportedAndGoesOn) {
    const Ref<Busy> busy = Object::Create("busy")->AddComponent<Busy>();
    busy->EveryFrame([] { throw Error("broken"); });
    busy->EveryFrame([busy] { ++busy->ticks; });
    busy->EveryPhysicsStep([] { FAIL(); });
    // At scale zero no physics step is due, so the FAIL above is not reached, while per-frame
    // callbacks go on.
    Time::SetScale(0);
    Step(2);
    EXPECT_THAT(failures.Take(), ElementsAre("broken", "broken"));
    EXPECT_EQ(busy->ticks, 2);
}

TEST_F(LifetimeTest, ASingleLoadReplacesEverySceneButWhatIsKept) {
    Define("One", R"(<Scene><Probe name="one"/></Scene>)");
    Define("Two", R"(<Scene><Probe name="two"/></Scene>)");
    Define("Broken", R"(<Scene><Missing/></Scene>)");
    const Ref<Object> kept = Object::Create("kept");
    kept->KeepAcrossScenes();
    Forget(World::LoadScene("One"));
    Forget(World::LoadScene("Two", LoadSceneMode::Additive));
    EXPECT_THAT(events, IsEmpty());
    const Task<> broken = World::LoadScene("Broken");
    Step();
    EXPECT_THROW(broken.Result(), LayoutError);
    EXPECT_TRUE(World::Find("one") && World::Find("two"));

    // Replaces both loaded scenes, including the earlier "Two". The failed load before it had left
    // them standing.
    Forget(World::LoadScene("Two"));
    Step();
    EXPECT_FALSE(World::Find("one"));
    EXPECT_EQ(World::Get("two")->Parent(), World::ActiveScene());
    EXPECT_TRUE(kept);
}

}  // namespace
}  // namespace Engine
