/*
 * Confirms, buys and announces one level of a costume or companion. A shared base draws the step
 * between two levels, and the two dialogs differ in which pair of levels they pass to it.
 * Confirming sends the request, closes the dialog and, once it has closed, opens the announcement
 * for the same id. The item is looked up again at each stage, so the announcement starts from the
 * level already reached.
 */
#include "API/Player/AccountTable.h"
#include "Common/Extensions.h"
#include "Service/Manager/Audio.h"
#include "Service/Manager/Recovery.h"
#include "Service/Modal/Modal.h"
#include "View/Collection/CollectibleParts.h"
#include "View/Collection/CollectionSides.h"
#include "View/Collection/SkillDetailInfo.h"

namespace Zd::View {

using Model::Collectible;

// What both dialogs show: the step from one level to the next, and what it does to the skills.
template <class Side, class Form>
class LevelStepDialog : public Modal<Form> {
protected:
    // The forms name their id differently (cosplayId, supporterId), so Side::IdOf picks it out.
    // Nothing is cached here: each call describes the item as it is now.
    Collectible Item() const { return Side::Items().Describe(Side::IdOf(*this->form)); }

    void ShowStep(const Collectible& item, const std::string& heading, int level, int levelAfter) const {
        portrait->Show(item);
        textName->SetText(heading);
        textLevel->SetText(std::to_string(level));
        textLevelAfter->SetText(std::to_string(levelAfter));
        // The skills are asked for at the lower level of the step, also in the announcement, where
        // the item itself is already one level higher.
        SkillDetailInfo::SetupAll(skills, Side::Items().Skills(item.id, level));
    }

private:
    Bound<CollectiblePortrait> portrait{this, "portrait"};
    Bound<Text> textName{this, "textName"};
    Bound<Text> textLevel{this, "textLevel"};
    Bound<Text> textLevelAfter{this, "textLevelAfter"};
    BoundList<SkillDetailInfo> skills{this, "skill"};
};

template <class Side>
class LevelupConfirm : public LevelStepDialog<Side, typename Side::LevelupConfirmForm> {
    Bound<Text> textNeedMedal{this, "textNeedMedal"};
    Bound<Text> textUserMedal{this, "textUserMedal"};
    Bound<ButtonOnClick> buttonOK{this, "buttonOK"};
    // Tells a close after a purchase from a cancel.
    bool isLevelupExec_ = false;

    void OnAwake() override {
        this->Watch(buttonOK->onClick, [this] { Manager::RebootIfFails(LevelupExecImple()); });
    }

    void OnInit() override {
        const Collectible item = this->Item();
        this->ShowStep(item, item.name, item.level, item.nextLevel);
        textNeedMedal->SetText(ToStringComma(item.neededMedal));
        textUserMedal->SetText(ToStringComma(APIData::userHolder.GetLoginUser()->medal));
        Manager::Audio::PlayVOICE(VoiceList::pibbo_046);
    }

    Task<> LevelupExecImple() {
        // The order matters: if the request throws, the lines below are skipped, so the flag stays
        // false, no announcement follows and RebootIfFails gets the failure.
        co_await Side::Items().LevelUp(this->Item().id);
        isLevelupExec_ = true;
        // A second tap while it closes would buy another level.
        if (buttonOK) buttonOK->bEnabled = false;
        this->Close();
    }

    void OnPostClosed() override {
        // The form carries only the id, since the announcement looks up the rest itself.
        if (isLevelupExec_) Manager::Modal::Create(typename Side::LevelupDetailForm{this->Item().id});
    }
};

// The server has raised the level already.
template <class Side>
class LevelupDetail : public LevelStepDialog<Side, typename Side::LevelupDetailForm> {
    void OnInit() override {
        const Collectible item = this->Item();
        // Works back from the new level: an item now at level 6 is shown as 5 to 6, the same step
        // that the confirmation showed as level and nextLevel.
        this->ShowStep(item, Format("{0}が\nレベルアップしました", item.name), item.level - 1, item.level);
        Manager::Audio::PlayVOICE(VoiceList::pibbo_045);
    }
};

using ModalCosplayLevelupConfirm = LevelupConfirm<CosplaySide>;
using ModalOtomoLevelupConfirm = LevelupConfirm<OtomoSide>;
using ModalCosplayLevelupDetail = LevelupDetail<CosplaySide>;
using ModalOtomoLevelupDetail = LevelupDetail<OtomoSide>;

REGISTER_MODAL(ModalCosplayLevelupConfirm);
REGISTER_MODAL(ModalOtomoLevelupConfirm);
REGISTER_MODAL(ModalCosplayLevelupDetail);
REGISTER_MODAL(ModalOtomoLevelupDetail);

}  // namespace Zd::View
