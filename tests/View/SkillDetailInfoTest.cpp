// A skill's line in the collection's dialogs: which of its values it shows, and how the two that alternate take turns.

#include "API/Master/RunTables.h"
#include "API/Master/SkillTables.h"
#include "Support/Tables.h"
#include "Support/WidgetTest.h"
#include "View/Collection/SkillDetailInfo.h"

namespace Zd::View {
namespace {

// The rows are loaded before the lines are shown: skill 5 points to effect 1, whose unit % ends
// each value. The line named after also shows the value to come; plain does not.
class SkillDetailInfoTest : public Testing::WidgetTest {
protected:
    SkillDetailInfoTest() {
        Testing::LoadRows(APIData::runEffectHolder, R"([{"id": 1, "param_unit": "%"}])");
        Testing::LoadRows(APIData::skillHolder, R"([{"id": 5, "run_effect_id": 1, "name": "{T}回とぶたびに"}])");
        Show("<SkillLine name='plain'/><SkillLine name='after' after='true'/>");
    }
    // The tables are shared beyond this fixture, so without the refresh these rows could reach
    // another test.
    ~SkillDetailInfoTest() override { API::APIData::Refresh(); }

    // The groups of the line that can be seen, each with its values.
    std::string Shown(std::string_view line) const {
        const std::pair<const char*, std::vector<const char*>> groups[] = {
            {"scoreLevel", {"textScoreLevel"}},
            {"scoreLevelNext", {"textScoreLevelCurrent", "textScoreLevelNext"}},
            {"scoreLevelMax", {"textScoreLevelMax"}},
            {"scoreMax", {"testScoreMax"}},
        };
        std::string shown;
        // Hidden groups are left out and visible ones joined, so two at once would read as
        // "scoreLevel +2% scoreMax +6%" and fail the comparison.
        for (const auto& [group, texts] : groups) {
            const auto object = canvas->Child(line)->Child(group);
            if (!object->IsActiveInHierarchy()) continue;
            shown += shown.empty() ? group : std::string(" ") + group;
            for (const char* text : texts) shown += " " + object->Child(text)->GetComponent<Text>()->GetText();
        }
        return shown;
    }
};

TEST_F(SkillDetailInfoTest, ShowsTheValueThatTheLevelAndTheDialogCallFor) {
    // effectParamAfter appears only in the line after, and only when it differs from effectParam.
    // At the highest level both lines use scoreLevelMax, and values of 0 show nothing. The same
    // two lines are filled for each case, so groups hidden by one must come back for the next.
    const struct {
        Model::SkillValues values;
        const char* plain;
        const char* after;
    } cases[] = {
        {{.effectParam = 2, .effectParamAfter = 3, .effectParamMax = 6}, "scoreLevel +2%", "scoreLevelNext +2% +3%"},
        {{.effectParam = 2, .effectParamAfter = 2, .effectParamMax = 2}, "scoreLevel +2%", "scoreLevel +2%"},
        {{.effectParam = 6, .effectParamAfter = 6, .effectParamMax = 6, .isLevelMax = true},
         "scoreLevelMax +6%",
         "scoreLevelMax +6%"},
        {{.effectParam = 0, .effectParamAfter = 0, .effectParamMax = 0}, "", ""},
        {{.effectParam = 0.125F, .effectParamAfter = 1234.5F, .effectParamMax = 1234.5F},
         "scoreLevel +0.125%",
         "scoreLevelNext +0.125% +1,234.5%"},
    };
    for (const auto& [values, plain, after] : cases) {
        // The cases leave skillId out, so a copy gets it here.
        Model::SkillValues skill = values;
        skill.skillId = 5;
        Get<SkillDetailInfo>("plain")->Setup(skill);
        Get<SkillDetailInfo>("after")->Setup(skill);
        Step();
        EXPECT_EQ(Shown("plain"), plain) << values.effectParam;
        EXPECT_EQ(Shown("after"), after) << values.effectParam;
    }
}

TEST_F(SkillDetailInfoTest, ThePresentAndTheHighestValueTakeTurnsEveryTwoSeconds) {
    const auto line = Get<SkillDetailInfo>("plain");
    const Model::SkillValues skill{.skillId = 5, .triggerParam = 3, .effectParam = 2, .effectParamMax = 6};
    // The frames of each step count from the step before, not from Setup.
    const auto expectAfter = [&](std::initializer_list<std::pair<int, const char*>> steps) {
        for (const auto& [frames, shown] : steps) {
            Step(frames);
            EXPECT_EQ(Shown("plain"), shown) << frames;
        }
    };
    line->Setup(skill);
    EXPECT_EQ(canvas->Child("plain")->Child("textSkillName")->GetComponent<Text>()->GetText(), "3回とぶたびに");
    // Two seconds are 120 frames, so the value changes at 120 and 240; the checks at 130 and 250
    // come 10 frames after each change.
    expectAfter({{10, "scoreLevel +2%"}, {120, "scoreMax +6%"}, {120, "scoreLevel +2%"}});

    // Filled again in the middle of a turn, it starts over with the present value, and only the new rhythm counts.
    Step(50);
    line->Setup(skill);
    // The line was at frame 300, so the old rhythm would change 60 frames on and show scoreMax at
    // 70. The new one changes at 120, which gives scoreLevel at 70 and scoreMax at 130.
    expectAfter({{70, "scoreLevel +2%"}, {60, "scoreMax +6%"}});
}

}  // namespace
}  // namespace Zd::View
