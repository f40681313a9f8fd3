/*
 * Tests the rules of a run without playing one: scores, skills, boosters, timers, the jump, the
 * save and a few display helpers. Most tests set skills in the run's data, feed events to the
 * score, and read the outcome from the shared result. The score also asks the timers whether a
 * booster is active. The save and the detail lines are then built from that same result, so the
 * figures have to agree.
 */
#include "API/Player/AccountTable.h"
#include "API/Player/CollectionTables.h"
#include "Common/ResponseEvent.h"
#include "Model/RunSave.h"
#include "Platform/Preferences.h"
#include "Scenes/Main/Effects/FlipBook.h"
#include "Scenes/Main/Hud/SpriteNumber.h"
#include "Scenes/Main/Rules/JumpMotion.h"
#include "Scenes/Main/Rules/MissionCount.h"
#include "Scenes/Main/Rules/RunScore.h"
#include "Scenes/Main/Util.h"
#include "Support/EngineTest.h"
#include "Support/Tables.h"

namespace Zd::Scenes::Main {
namespace {

using enum Skill::SkillId;
using Testing::LoadRows;

// Loads the few master rows that the rules look up and gives each test short names for the run's
// shared data.
class RunRulesTest : public Testing::EngineTest {
protected:
    RunRulesTest() {
        LoadRows(APIData::boosterHolder, R"([{"id": 1, "run_effect_param": 50}, {"id": 4, "run_effect_param": 7}])");
        LoadRows(APIData::skillHolder, R"([{"id": 10, "name": "{T} jumps", "run_effect_id": 1},
                                           {"id": 21, "run_effect_id": 1}])");
    }
    // The tables are shared by all tests, so the rows loaded here must not be left for the next
    // one.
    ~RunRulesTest() override { APIData::Refresh(); }

    MainServerData& run = *MainServerData::instance();
    MainResultData& result = *MainResultData::instance();
    RunTimers timers;
    // Declared after the timers because it is built from them.
    RunScore score{timers};
};

TEST_F(RunRulesTest, ACoinPaysItsSkillsAndTheBoosterUpToTheLimit) {
    run.SetSkillInfo(ID_001, 1.9F);
    run.SetSkillInfo(ID_003, 2);
    run.SetSkillInfo(ID_003, 3);
    score.MunchelCountUp(MunchelKind::normal);
    // The coin pays 10 and the first skill 1, since 1.9 loses its fraction. The other skill does
    // not pay for a normal coin.
    EXPECT_EQ(result.score.Get(), 11);

    timers.Of(Booster::type::Munchel).Refill(1);
    score.MunchelCountUp(MunchelKind::silver);
    // Silver pays 50, the two entries of ID_003 add 2 + 3, ID_001 adds 1, and the booster adds 50
    // percent of the coin alone, which is 25.
    EXPECT_EQ(result.score.Get(), 11 + 50 + 5 + 1 + 25);
    EXPECT_EQ(result.Tally(Booster::type::Munchel).point, 25);

    // The score stands at 92, so the next coin runs into the limit. It is still counted as
    // collected.
    run.maxScore = 100;
    score.MunchelCountUp(MunchelKind::raibow);
    EXPECT_EQ(result.score.Get(), 100);
    EXPECT_EQ(result.totalMunchel(), 3);
}

TEST_F(RunRulesTest, SkillsPayAtTheirStepsAndTheDetailAgrees) {
    run.SetSkillInfo(ID_007, 30);
    // The skill pays at every fifth jump, so 14 jumps pay twice, at 5 and at 10: 2 * 30 = 60.
    for (int i = 0; i < 14; ++i) score.JumpCountUp();
    result.MakeDetailInfo();
    ASSERT_EQ(result.skillUpdetailInfo.size(), 1U);
    EXPECT_EQ(result.skillUpdetailInfo[0].skillName, "5 jumps +30点");
    EXPECT_EQ(result.skillUpdetailInfo[0].score, 60);
    EXPECT_EQ(result.score.Get(), 60);

    run.SetSkillInfo(ID_012, 5);
    // The skill pays for each 10 metres: repeating 10 pays nothing more, and the leap to 47 makes
    // up for 20, 30 and 40. That is 4 * 5 = 20 on top of the 60.
    for (const int metres : {9, 10, 10, 47}) score.SetDistance(metres);
    score.SettleDistanceSkills();
    EXPECT_EQ(result.score.Get(), 80);
    EXPECT_EQ(run.skillIdInfo[1].count, 4);
}

TEST_F(RunRulesTest, TheSaveCarriesTheBonusTheSkillsAndTheBoostersTaken) {
    LoadRows(APIData::levelUserHolder, R"([{"level": 3, "run_score_level_bonus_percent": 15}])");
    LoadRows(APIData::userHolder, R"([{"level": 3}])");
    run.SetSkillInfo(ID_007, 0);
    result.Tally(Booster::type::Jump).count = 2;
    timers.Of(Booster::type::Jump).Refill(1);
    for (int i = 0; i < 5; ++i) score.JumpCountUp();
    // Set after the jumps so that their points do not enter the sum: 1000 plus the level's 15
    // percent is 1150.
    result.score = 1000;

    const Provision<Platform::Preferences> preferences(std::make_unique<Platform::Preferences>());
    APIRunSave save;
    FillRunSave(save, SaveTiming::Continue);
    EXPECT_EQ(save.saveTiming.Get(), "continue");
    EXPECT_FALSE(save.runEnd.Get());
    EXPECT_EQ(save.score.Get(), 1150);
    EXPECT_EQ(save.jumpCount.Get(), 5);
    EXPECT_EQ(
        std::tuple(save.skills[0].skillId.Get(), save.skills[0].runTriggerParam.Get(), save.skills[0].count.Get()),
        std::tuple(10, 5, 1));
    // An id of 0 marks a slot without a skill.
    EXPECT_EQ(save.skills[1].skillId.Get(), 0);
    EXPECT_THAT(save.boosterIds.Get(), testing::ElementsAre(4));
    // Five jumps at 7 each. The booster was taken twice but is listed once.
    EXPECT_THAT(save.boosterScores.Get(), testing::ElementsAre(35));
}

TEST_F(RunRulesTest, AnUnfinishedRunsDetailMergesTheOwnersOfAScoreSkill) {
    LoadRows(APIData::runEffectHolder, R"([{"id": 1, "param_scale": 10}])");
    LoadRows(APIData::cosplaySkillHolder, R"([
        {"cosplay_id": 1, "skill_id": 10, "run_trigger_param_init": 5, "run_effect_param_init": 100},
        {"cosplay_id": 1, "skill_id": 21}])");
    LoadRows(APIData::supporterSkillHolder,
             R"([{"supporter_id": 2, "skill_id": 10, "run_trigger_param_init": 5, "run_effect_param_init": 25}])");
    const auto send = [](RunSaveMember& member, int id, int count) {
        member.id = id;
        member.level = 1;
        member.skills[0].id = 10;
        member.skills[0].count = count;
        member.skills[0].score = 20;
    };
    send(ResponseEvent::RunSave.cosplay, 1, 2);
    // The first supporter's slot stays empty, so the merging must not stop at a gap.
    send(ResponseEvent::RunSave.supporters[1], 2, 3);
    ResponseEvent::RunSave.cosplay.skills[1].id = 21;

    result.MakeDetailInfoContinue();
    ASSERT_EQ(result.skillUpdetailInfo.size(), 1U);
    const auto& line = result.skillUpdetailInfo[0];
    // The owners' effects are added before scaling, (100 + 25) / 10 = 12.5, and so are their
    // scores, 20 + 20 = 40. Skill 21 gets no line.
    EXPECT_EQ(std::tie(line.skillName, line.obtainCount, line.score), std::tuple("5 jumps +12.5点", 2, 40));
}

TEST_F(RunRulesTest, ServerSkillsAndMissionsMapToTheRuns) {
    EXPECT_EQ(Skill::GetSkillId(18, 1000), ID_016);
    EXPECT_EQ(Skill::GetSkillId(1, 0), ID_021);
    EXPECT_EQ(Skill::GetSkillId(10, 2), ID_002);

    using Common::Mission::MissionId;
    // Too large for 32 bits, so the count has to be carried in a wider type.
    result.score = 5'000'000'000;
    result.goThrough = 3;
    EXPECT_EQ(MissionCount(MissionId::ID_001, result), 5'000'000'000);
    EXPECT_EQ(MissionCount(MissionId::ID_020, result), 3);
    EXPECT_FALSE(MissionCount(MissionId::ID_000, result));
    EXPECT_FALSE(MissionCount(static_cast<MissionId>(21), result));
}

TEST_F(RunRulesTest, ARocketsRingNeverShrinksAndAnEmptyTimerStillEnds) {
    RunTimer& rocket = timers.rocket();
    rocket.Extend(10);
    EXPECT_FALSE(rocket.Tick(6));
    rocket.Extend(5);
    // 4 seconds were left and 5 were added, giving 9. The ring is still measured against the
    // earlier 10, not against the new total.
    EXPECT_FLOAT_EQ(rocket.Fill(), 0.9F);
    rocket.Refill(1);
    EXPECT_FLOAT_EQ(rocket.Fill(), 1);
    EXPECT_TRUE(rocket.Tick(10));
    // The end is reported by one tick only; a timer that has already run out stays silent.
    EXPECT_FALSE(rocket.Tick(1));

    // Even an extension by nothing starts the timer, so that its end is reported on the next tick.
    rocket.Extend(0);
    EXPECT_TRUE(rocket.Tick(Time::step));
}

TEST_F(RunRulesTest, AJumpHasTheMeasuresThatTheCoursesAreBuiltFor) {
    JumpMotion jump;
    jump.Start(0, {run.jumpSpeed, run.jumpHeight, run.jumpGravity, run.jumpOffSpeed});
    float peak = 0;
    int frames = 1;
    // Each step takes the present height and returns the next one. Counting from 1 includes the
    // first step, so frames is the number of steps up to the landing.
    for (float y = jump.Step(0, Time::step); y > 0; y = jump.Step(y, Time::step), ++frames) peak = std::max(peak, y);
    EXPECT_NEAR(peak, 1.1F, 0.02F);
    EXPECT_EQ(frames, 63);
}

TEST_F(RunRulesTest, TheWeightedDrawPassesOverZeroAndTheIgnored) {
    Random random(1);
    std::array<int, 4> drawn{};
    // Index 2 is ignored, so the weights left are 3, 0 and 1, and index 0 is due three draws in
    // four. The margin of 120 is more than four standard deviations.
    for (int i = 0; i < 4000; ++i) ++At(drawn, Util::GetRandomNo(std::array{3, 0, 9, 1}, 2, random));
    EXPECT_NEAR(drawn[0], 3000, 120);
    EXPECT_EQ(drawn[1] + drawn[2], 0);
    // With no weight at all the draw falls back to index 0; -1 ignores nothing.
    EXPECT_EQ(Util::GetRandomNo(std::array{0, 0}, -1, random), 0);
}

TEST_F(RunRulesTest, ALookBackRepeatsItsMiddleAndHoldsItsEnd) {
    Define("Model", R"(<AnimationInfo><lookBack from="1" to="2" loopCount="2" interval="0.05"
        frames="digit/sun_0 digit/sun_1 digit/sun_2 digit/sun_3"/></AnimationInfo>)");
    const auto costume = AnimationInfo::Of(Resources::GetLayout("Model"));
    const AnimationClip& clip = costume->lookBackAnimationInfo.at(0);

    std::string shown;
    FlipBook book(clip.frames, clip.animInterval, clip.loop);
    for (; !book.IsFinished(); book.Step(Time::step)) shown += book.Picture()->name.back();
    // Each picture lasts 0.05 seconds, or three steps. Pictures 1 and 2 run twice between the
    // first and the last: 0, 1, 2, 1, 2, 3.
    EXPECT_EQ(shown, "000111222111222333");
    EXPECT_EQ(book.Picture()->name, "digit/sun_3");
    EXPECT_TRUE(FlipBook().IsFinished());
}

TEST_F(RunRulesTest, ANumberShowsOnlyTheDigitsAndCommasItNeeds) {
    const auto number = Load(R"(<SpriteNumber font="digit/white_" slots="7" commas="true" height="50"/>)");
    // The seven slots are for digits alone, as 1,234,567 needs two commas besides. Ending with 999
    // shows that the digits of the longer number are switched off again.
    for (const int value : {0, 1000, 1234567, 999}) {
        number->GetComponent<SpriteNumber>()->UpdateSpriteNumber(value);
        std::string shown;
        for (const auto& slot : number->FindComponentsInChildren<Image>()) {
            const std::string& name = slot->GetSprite()->name;
            // The pictures come from the lowest digit upwards, so each character is put in front
            // of the ones before.
            if (slot->IsEnabled()) shown.insert(0, 1, name.ends_with("comma") ? ',' : name.back());
        }
        EXPECT_EQ(shown, ToString(value, "#,0"));
    }
}

}  // namespace
}  // namespace Zd::Scenes::Main
