/*
 * Fills a scrolling list with the parts of a run's score, under the summary of its total. The
 * dialog takes the shared MainResultData on opening and hands it to three methods, each of which
 * adds a heading row and then its content rows. Rows are instantiated from layouts by name, and
 * the component on each row writes the texts. The list follows the order of those calls. Closing
 * tells the caller twice, through the form's two callbacks.
 */
#include "View/MainResult/ModalScoreDetail.h"

#include "Model/MainResultData.h"
#include "Service/Modal/Modal.h"
#include "View/MainResult/ScoreSummary.h"

namespace Zd::View {

class ModalScoreDetailCategory : public Component {
public:
    void SetCategoryName(std::string text) { categoryName->SetText(std::move(text)); }

private:
    Bound<Text> categoryName{this, "categoryName"};
};

class ModalScoreDetailContents : public Component {
public:
    // One content row before it is shown. An empty coin marks a skill or a booster, which share
    // one icon.
    struct Line {
        std::string name;
        std::int64_t num = 0;
        std::int64_t score = 0;
        std::optional<MunchelKind> coin;
    };

    void SetContents(const Line& line) {
        // The kind's number is the index into the layout's icons, so munchelIcons must be listed
        // in the order of MunchelKind.
        contentsIcon->SetSprite(line.coin ? At(munchelIcons_, static_cast<int>(*line.coin)) : skillIcon_);
        skillName->SetText(line.name);
        obtainNum->SetText(ToString(line.num));
        obtainScore->SetText(ToString(line.score));
    }

private:
    void Configure(const LayoutNode& node) override {
        munchelIcons_ = node.Require<std::vector<Sprite>>("munchelIcons");
        skillIcon_ = node.Require<Sprite>("skillIcon");
    }

    Bound<Image> contentsIcon{this, "contentsIcon"};
    Bound<Text> skillName{this, "skillName"};
    Bound<Text> obtainNum{this, "obtainNum"};
    Bound<Text> obtainScore{this, "obtainScore"};
    std::vector<Sprite> munchelIcons_;
    Sprite skillIcon_;
};

class ModalScoreDetail : public Modal<ModalScoreDetailForm> {
    Bound<ScoreSummary> summary{this, "summary"};
    Bound<Object> scrollViewVontent{this, "scrollViewVontent"};
    Bound<ButtonOnClick> closeButtonOnClick{this, "buttonClose"};

    void OnInit() override {
        // Dereferenced without a test, so the run's result must exist before this dialog is
        // opened.
        const MainResultData& run = *MainResultData::instance();
        summary->Show();
        ShowMunchelDetail(run);
        ShowSkillUpDetail(run);
        ShowBooosterDetail(run);
    }

    // Not a coroutine itself: it returns the base's task, so the button and the first callback are
    // dealt with at the call, before that task is awaited.
    Task<> CloseAsyncTask() override {
        // Switched off first, so that a second press cannot ask for another close while this one
        // is under way.
        closeButtonOnClick->bEnabled = false;
        Call(form->callback);
        return Modal::CloseAsyncTask();
    }

    void OnPostClosed() override { Call(form->postCallback); }

    void ShowMunchelDetail(const MainResultData& run) {
        const auto add = [this](const char* name, const MainResultData::MunchelDetailInfo& detail, MunchelKind kind) {
            SetScrollDetailContents({name, detail.obtainCount, detail.score, kind});
        };
        // The coins keep their heading and all four rows even at a count of zero, unlike the
        // skills and boosters, whose heading is left out when their list is empty.
        SetScrollDetailCategory("おかし");
        add("ノーマルマンチェル", run.normalMunchelDetail, MunchelKind::normal);
        add("シルバーマンチェル", run.silverMunchelDetail, MunchelKind::silver);
        add("ゴールドマンチェル", run.goldMunchelDetail, MunchelKind::gold);
        add("レインボーマンチェル", run.rainbowMunchelDetail, MunchelKind::raibow);
    }

    void ShowSkillUpDetail(const MainResultData& run) {
        if (!run.skillUpdetailInfo.empty()) SetScrollDetailCategory("スコアUPスキル");
        for (const auto& skill : run.skillUpdetailInfo) {
            // The coin is left unset, which makes SetContents choose the skill icon.
            SetScrollDetailContents({.name = skill.skillName, .num = skill.obtainCount, .score = skill.score});
        }
    }

    void ShowBooosterDetail(const MainResultData& run) {
        if (!run.boosterIdList.empty()) SetScrollDetailCategory("ブースター効果");
        // Three lists are read side by side: the booster at index 1 has its count and its points
        // at index 1 of the others. They must keep the same order, and the other two must reach as
        // far as boosterIdList.
        for (int i = 0; i < std::ssize(run.boosterIdList); ++i) {
            SetScrollDetailContents({.name = APIData::boosterHolder.GetByPrimary(run.boosterIdList[i])->name,
                                     .num = At(run.boosterTriggerCountList, i),
                                     .score = At(run.boosterPointList, i)});
        }
    }

    void SetScrollDetailCategory(const char* text) {
        // The name is used exactly as spelled, so it has to match the layout's; correcting it in
        // one place alone would break the lookup.
        const Ref<Object> row = Instantiate("ModalScoreDetailCatetory", scrollViewVontent);
        row->GetComponent<ModalScoreDetailCategory>()->SetCategoryName(text);
    }

    void SetScrollDetailContents(const ModalScoreDetailContents::Line& line) {
        const Ref<Object> row = Instantiate("ModalScoreDetailContents", scrollViewVontent);
        row->GetComponent<ModalScoreDetailContents>()->SetContents(line);
    }
};

REGISTER_COMPONENT(ModalScoreDetailCategory);
REGISTER_COMPONENT(ModalScoreDetailContents);
REGISTER_MODAL(ModalScoreDetail);

}  // namespace Zd::View
