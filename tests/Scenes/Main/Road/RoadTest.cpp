// The three roads on their own, with a camera and a runner that the tests move by hand.

#include "API/Master/RunSettingFilter.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/BoxCollider.h"
#include "Scenes/Main/Road/FireModeRoadController.h"
#include "Scenes/Main/Road/GrobbinBlockController.h"
#include "Scenes/Main/Road/GrobbinController.h"
#include "Scenes/Main/Road/ItemRoadObject.h"
#include "Scenes/Main/Road/MunchelController.h"
#include "Scenes/Main/Road/MunchelField.h"
#include "Scenes/Main/Road/PastelleRocketCourseController.h"
#include "Scenes/Main/Road/ResourcesController.h"
#include "Scenes/Main/Road/RoadController.h"
#include "Scenes/Main/Road/RoadObjectDataManager.h"
#include "Support/RunTest.h"

namespace Zd::Scenes::Main {
namespace {

using enum RoadObjectType;

// Loads a scene with the roads and moves the camera and the runner directly. Positions along z
// decide what the roads lay down and take back, and the helpers look up the result by road and
// type.
class RoadTest : public Testing::RunTest {
protected:
    // Every course becomes `objects`, unless that is empty.
    void LoadRoads(const std::vector<RoadObjectData>& objects = {}) {
        // The treasure layout has to be in the settings before the scene is loaded and the first
        // step fills the roads.
        Define("Treasure", R"(<Object><TreasureItemController/></Object>)");
        Settings().treasureItem = Resources::GetLayout("Treasure");
        scene = Load(R"(<Object><Object name="eye" tag="MainCamera"/>
                          <Object name="PlayerController"><RunnerPops/></Object><Roads/></Object>)");
        // The tables have been read from their files by now, but the roads are filled later, so
        // replacing the lists here is early enough.
        for (RoadTable& table : RoadObjectDataManager::instance()->roadTable) {
            if (objects.empty()) break;
            table.list = objects;
            // The table worked this count out from its file, so it has to be brought into line
            // with the new list.
            table.treasureItemPlacement =
                static_cast<int>(std::ranges::count(objects, TreasureEvent, &RoadObjectData::type));
        }
        The<FireModeRoadController>()->Finish();
        Step();
    }

    template <class T>
    Ref<T> The() const {
        return scene->GetComponentInChildren<T>(true);
    }

    void MoveTo(float z) const {
        scene->Child("PlayerController")->transform.SetPosition({0, 0, z});
        // The camera trails the runner by 3.6, which matters wherever a test crosses a road's
        // limit exactly.
        scene->Child("eye")->transform.SetPosition({0, 0, z - 3.6F});
        Step();
    }

    // Without `last` the upper bound falls back to `first`, so just that one type is returned;
    // with it, the range includes both ends.
    std::vector<Ref<BaseRoadObject>> Placed(const char* road, RoadObjectType first, RoadObjectType last = {}) const {
        auto objects = scene->Child(road)->FindComponentsInChildren<BaseRoadObject>();
        std::erase_if(objects,
                      [&](const auto& object) { return object->type < first || object->type > std::max(first, last); });
        return objects;
    }

    // Objects not in use are children of the pool, so comparing this number before and after shows
    // whether a road gave back what it took.
    static int Free() { return static_cast<int>(World::Get("RoadObjectPool")->Children().size()); }

    Ref<Object> scene;
};

TEST_F(RoadTest, RaisesTheLevelsAndNeverRepeatsATopCourse) {
    LoadRoads();
    std::vector<int> speedUps;
    const Subscription watch = The<RoadController>()->onSpeedLevelChanged.Subscribe(
        [&] { speedUps.push_back(Result().courseNormalCount - 2); });
    std::string levels, last;
    for (int passed = 1; passed <= 20; ++passed) {
        MoveTo(300.0F * static_cast<float>(passed));
        // The camera is now 1.9 past the course's start, and after the move to 5.7 it is 2.1 past
        // it: the count is checked before it gets 2 beyond, the new segment after.
        MoveTo(300.0F * static_cast<float>(passed) + 5.5F);
        ASSERT_EQ(Result().courseNormalCount, 2 + passed);
        MoveTo(300.0F * static_cast<float>(passed) + 5.7F);
        // Eight segments after the first child are used in turn: pass 1 looks at child 4, pass 5
        // at child 8, and pass 6 at child 1 again.
        const Object& segment = *scene->Child("NormalMap")->Children()[1 + (passed + 2) % 8];
        EXPECT_EQ(segment.transform.Position().z, 300 * passed + 750);
        const std::string name = segment.Children().back()->name;
        // Names end in the course number, so different last digits prove different courses. The
        // first pass has nothing to compare with and uses a blank.
        EXPECT_NE(name.back(), last.empty() ? ' ' : last.back());
        // The seventh character is the level, such as the 4 in "Course4_0001".
        levels += (last = name)[6];
    }
    EXPECT_THAT(speedUps, testing::ElementsAre(1, 2, 3, 5, 7));
    EXPECT_EQ(levels, "44556666666666666666");
    EXPECT_EQ(Placed("NormalMap", FixedRoad300m).size(), 3);
}

TEST_F(RoadTest, ABrokenCourseFileIsReportedAndStopsTheRoad) {
    // Has to be defined before the roads are loaded, because that is when the tables read their
    // files.
    DefineText("Json/FireCourse6_0002.txt", "{");
    LoadRoads();
    EXPECT_THAT(failures.Take(), testing::Contains(testing::HasSubstr("FireCourse6_0002")));
    EXPECT_FALSE(The<RoadController>()->IsEnabled());
}

TEST_F(RoadTest, TheFireRoadGivesBoxesTheirOwnLanesAndEverythingBack) {
    // The lanes meet just beyond 1.2 on either side: -1.21 is left, 1.2 still centre, and 1.21
    // right.
    LoadRoads({{1, carrot01, -1.21F}, {2, carrot01, 1.2F}, {3, carrot01, 1.21F}, {4, NormalMunchal}});
    const int free = Free();
    The<FireModeRoadController>()->Restart(1000, 2);
    const auto boxes = Placed("FireModeMap", carrot01);
    // Three courses are laid at once, each with the three boxes.
    ASSERT_EQ(boxes.size(), 9);
    EXPECT_EQ(std::tuple(boxes[0]->lanePosition, boxes[1]->lanePosition, boxes[2]->lanePosition),
              std::tuple(LanePosition::Left, LanePosition::Center, LanePosition::Right));
    // The box has no z of its own, so this is where the first course begins: 170 beyond the 1000
    // given to Restart.
    EXPECT_EQ(boxes[0]->GetTransform().Position().z, 1170);
    EXPECT_EQ(Placed("FireModeMap", NormalMunchal)[0]->GetComponent<MunchelController>()->courseMode,
              CourseMode::ToFire);

    The<RoadController>()->Interruption();
    MoveTo(1326);
    // The three courses laid by Restart and the one that the move made necessary.
    EXPECT_EQ(Result().courseFireCount, 4);
    The<FireModeRoadController>()->Finish();
    Step();
    EXPECT_EQ(Free(), free);
}

TEST_F(RoadTest, TheRocketCourseGoesOnAndLeavesNothingBehind) {
    LoadRoads({{1, GoldMuncheli, 0, 0.7F, 0}});
    The<RoadController>()->Interruption();
    const int free = Free();
    const auto rocket = The<PastelleRocketCourseController>();
    for (const bool fireMode : {false, true}) {
        rocket->Restart(162, fireMode);
        MoveTo(766);
        // The height is the coin's own 0.7 plus 6 for the course, and the last course laid begins
        // 1500 after the start: 162 + 1500 = 1662.
        EXPECT_EQ(Placed("PastelleRocketCourse", GoldMuncheli).back()->GetTransform().Position(),
                  Vector3(0, 6.7F, 1662));
        rocket->Finish();
        // Finishing twice must not give the objects back twice, which the count of free ones would
        // reveal.
        rocket->Finish();
        MoveTo(0);
        EXPECT_EQ(Free(), free);
    }
    // The two modes keep separate counts, so the second round leaves the first one's at 3.
    EXPECT_EQ(std::pair(Result().courseRocketCount, Result().courseRocketFireCount), std::pair(3, 3));
}

TEST_F(RoadTest, ASequentialRoadPlacesOneObjectAFrame) {
    LoadRoads({{1, spring}, {2, spring}});
    // Built from a template because the scene's own course is not sequential; "slow" is the name
    // under which Placed finds it.
    const auto rocket = Instantiate(Resources::BuiltIn().Templates().Expand(
                                        R"(<PastelleRocketCourseController sequential="true"/>)", "slow", {}),
                                    scene)
                            ->GetComponent<PastelleRocketCourseController>();
    rocket->Restart(0, false);
    Step(3);
    // Each course has two springs, so the third frame has already gone on to the second course.
    // Clearing up takes a frame for each object as well.
    EXPECT_EQ(Placed("slow", spring).size(), 3);
    rocket->Finish();
    Step(3);
    EXPECT_EQ(Placed("slow", spring).size(), 0);
}

TEST_F(RoadTest, ANormalCourseShowsOneTreasureByChanceAndTheOthersAll) {
    // Rates of 100 and 0 leave nothing to luck: the three courses show 1 + 0 + 1 treasures, though
    // each lists two. The fire road ignores the rates and shows 3 * 2 = 6.
    Settings().treasureItemNormalCourseRateTable = {100, 0, 100};
    LoadRoads({{1, TreasureEvent}, {2, TreasureEvent}, {3, firemode_road}, {4, {}}});
    EXPECT_EQ(Placed("NormalMap", TreasureEvent).size(), 2);
    The<FireModeRoadController>()->Restart(0, 0);
    EXPECT_EQ(Placed("FireModeMap", TreasureEvent).size(), 6);
}

TEST_F(RoadTest, OnlyOneBoosterOfARowCanBeTakenAndAShortGroupLeavesALaneEmpty) {
    // The group has only two boosters to offer, ids 2 and 4, for a row of three lanes.
    Testing::LoadRows(
        APIData::boosterHolder,
        R"([{"id": 2, "booster_group_id": 1, "ratio": 1}, {"id": 4, "booster_group_id": 1, "ratio": 1}])");
    Testing::LoadRows(APIData::boosterGroupHolder, R"([{"id": 1, "ratio": 1}])");
    Testing::LoadRows(APIData::boosterTimingHolder, R"([{"count": 1, "course_count": 2, "ratio": 1}])");
    Prepare(1);
    LoadRoads({{1, BoosterRandom}, {2, BoosterRandom}});
    EXPECT_EQ(Placed("NormalMap", Booster_01).size(), 6);

    // Starting at 2 leaves out the Booster_01 objects counted above, so what remains is the single
    // row filled from the group.
    const auto row = Placed("NormalMap", BoosterType(2), Booster_08);
    ASSERT_EQ(row.size(), 2);
    EXPECT_EQ(row[0]->GetTransform().Position(), Vector3(-1.5F, 0.75F, 610));
    // Taking one booster switches off its neighbour's collider. Recycling has to switch it on
    // again, or the object would come back from the pool impossible to take.
    row[0]->GetComponent<ItemRoadObject>()->CollideThreeContinuous();
    EXPECT_FALSE(row[1]->GetComponent<BoxCollider>()->IsEnabled());
    row[1]->Recycle(CourseMode::ToNormal);
    EXPECT_TRUE(row[1]->GetComponent<BoxCollider>()->IsEnabled());
}

TEST_F(RoadTest, TheSettingSwitchesAllBoostersOff) {
    APIData::runSettingHolder.GetPublishNowByProperty("BoosterEnabled")->data = "false";
    // One booster is left to the draw and the other is named outright; the setting has to remove
    // both.
    LoadRoads({{1, BoosterRandom}, {2, Booster_08}});
    EXPECT_THAT(Placed("NormalMap", Booster_01, Booster_08), testing::IsEmpty());
}

TEST_F(RoadTest, TheMagnetPullsWhatIsNearAllTheWay) {
    Settings().treasureItemNormalCourseRateTable = {100, 0, 0};
    // The first course has its origin at 150, so the coins lie at 14 and 16 and the treasure at
    // 10. The magnet reaches the 14 but not the 16.
    LoadRoads({{1, NormalMunchal, 1.5F, 0, -136}, {2, NormalMunchal, 0, 0, -134}, {3, TreasureEvent, 0, 1, -140}});
    The<MunchelField>()->isMagnetOn = [] { return true; };
    Step();
    // The magnet is on for a single frame. What it caught by then must still travel all the way to
    // the runner, and the coin at 16 must stay where it is.
    The<MunchelField>()->isMagnetOn = {};
    Step(50);
    const auto coins = Placed("NormalMap", NormalMunchal);
    EXPECT_NEAR(coins[0]->GetTransform().Position().z, 0.2F, 1e-3);
    EXPECT_EQ(coins[1]->GetTransform().Position().z, 16);
    EXPECT_NEAR(Placed("NormalMap", TreasureEvent)[0]->GetTransform().Position().z, 0.2F, 1e-3);
}

TEST_F(RoadTest, TheReadyMadePiecesLoadOneAFrameAndCanBeBuilt) {
    LoadRoads();
    const auto loader = scene->AddComponent<ResourcesController>();
    int signals = 0;
    const Subscription road = loader->onRoadDone.Subscribe([&] { ++signals; });
    const Subscription all = loader->onResourcesDone.Subscribe([&] { ++signals; });
    // The frames add up: no signal after 17, the first by 19, and the second by 26.
    for (const auto& [frames, expected] : {std::pair(17, 0), {2, 1}, {7, 2}}) {
        Step(frames);
        EXPECT_EQ(signals, expected);
    }
    for (const auto& level : loader->normalRoadLists) {
        for (const Layout& piece : level) EXPECT_TRUE(Instantiate(piece)->FindComponentInChildren<BaseRoadObject>());
    }
}

TEST_F(RoadTest, ABarrierHidesOnlyWhatIsTaggedForItAndInsideIt) {
    // The object "behind" lies at the barrier's own position and stays, as the barrier only
    // reaches what is ahead of it. The coin is within reach but has another tag.
    scene = Load(R"(<Object><BoxCollider box="1" with="Rigidbody BarrierController"/>
                      <BoxCollider name="inside" tag="RemoveObject" box="1" position="0 0 3"/>
                      <BoxCollider name="behind" tag="RemoveObject" box="1"/>
                      <BoxCollider name="coin" tag="NormalMunchal" box="1" position="0 0 3"/></Object>)");
    Step(3);
    EXPECT_FALSE(scene->Child("inside")->IsActiveSelf());
    EXPECT_TRUE(scene->Child("behind")->IsActiveSelf());
    EXPECT_TRUE(scene->Child("coin")->IsActiveSelf());
}

TEST_F(RoadTest, BurstsAndPopsUseTheirSlotsAndEnd) {
    LoadRoads();
    const auto shown = [&] {
        return std::ranges::count_if(scene->Child("RunnerPops")->FindComponentsInChildren<SpriteRenderer>(),
                                     [](const auto& picture) { return picture->IsEnabled(); });
    };
    // Starting again while earlier pictures are still showing must neither fail nor leave any of
    // them on at the end.
    for (int i = 0; i < 5; ++i) {
        The<GrobbinController>()->StartParticle(MunchelKind::gold);
        The<GrobbinBlockController>()->StartAnimation();
    }
    Step(15);
    EXPECT_EQ(shown(), 12 + 4);
    Step(30);
    EXPECT_EQ(shown(), 0);
}

}  // namespace
}  // namespace Zd::Scenes::Main
