/*
 * Shows one costume or companion in detail, and offers to equip it or raise its level. The shared
 * template draws the item in OnInit and leaves two questions to its subclasses: whether equipping
 * is offered, and what it does. ViewInfo holds the part that depends on equipment and medals, so
 * it can run again by itself after a change. The level-up button only opens a confirmation dialog.
 * When this dialog has closed, the form's closeCallback runs.
 */
#include "API/Endpoints/CollectionEndpoints.h"
#include "API/Player/AccountTable.h"
#include "Common/Extensions.h"
#include "Service/Manager/Audio.h"
#include "Service/Modal/Modal.h"
#include "View/Collection/CollectibleParts.h"
#include "View/Collection/CollectionSides.h"
#include "View/Collection/ModalOtomoCheerSet.h"
#include "View/Collection/SkillDetailInfo.h"

namespace Zd::View {

using Model::Collectible;

template <class Side>
class DetailDialog : public Modal<typename Side::DetailForm> {
protected:
    // What buttonCostume does, and whether it is offered.
    virtual void Equip() = 0;
    // Asked only for an owned item whose form allows buttons; ViewInfo checks both first.
    virtual bool OffersEquip(const Collectible& item) const = 0;
    virtual void ShowEquipment(const Collectible& item) const { imageFlagEquip->SetActive(item.isEquipped); }

    int Id() const { return Side::IdOf(*this->form); }

    // Describes the item again on each call, because the copy made in OnInit does not show later
    // changes.
    void ViewInfo() const {
        const Collectible item = Side::Items().Describe(Id());
        const bool hasButtons = this->form->isViewButton && item.IsOwned();
        const bool offersEquip = hasButtons && OffersEquip(item);
        const bool offersLevelUp = hasButtons && item.HasCopiesForLevelUp();
        const int medal = APIData::userHolder.GetLoginUser()->medal;

        ShowEquipment(item);
        // The row of buttons disappears as a whole when neither of its two has anything to offer.
        buttons->SetActive(offersEquip || offersLevelUp);
        buttonCostume->SetActive(offersEquip);
        buttonLevelup->SetActive(offersLevelUp);
        // Too few medals lock the button but do not hide it: with 500 medals and a need of 800 it
        // is visible and does not respond.
        buttonLevelup->bInteractable = medal >= item.neededMedal;
        userMedalInfo->SetActive(offersLevelUp);
        textUserMedal->SetText(ToStringComma(medal));
    }

private:
    Bound<CollectiblePortrait> portrait{this, "portrait"};
    Bound<Text> textName{this, "textName"};
    Bound<Text> textComment{this, "textComment"};
    Bound<Text> textLevel{this, "textLevel"};
    Bound<Text> textLevelMax{this, "textLevelMax"};
    Bound<LevelGauge> slider{this, "slider"};
    Bound<Text> textLevelupMedal{this, "textLevelupMedal"};
    Bound<Object> imageFlagEquip{this, "imageFlagEquip"};
    BoundList<SkillDetailInfo> skills{this, "skill"};
    Bound<Object> userMedalInfo{this, "userMedalInfo"};
    Bound<Text> textUserMedal{this, "textUserMedal"};
    Bound<Object> buttons{this, "buttons"};
    Bound<ButtonOnClick> buttonCostume{this, "buttonCostume"};
    Bound<ButtonOnClick> buttonLevelup{this, "buttonLevelup"};

    void OnAwake() override {
        // Equip is virtual, so the tap reaches the subclass's version. The explicit this-> is
        // needed because Watch comes from a base that depends on Side.
        this->Watch(buttonCostume->onClick, [this] { Equip(); });
        this->Watch(buttonLevelup->onClick,
                    [this] { Manager::Modal::Create(typename Side::LevelupConfirmForm{Id()}); });
    }

    void OnInit() override {
        const Collectible item = Side::Items().Describe(Id());
        portrait->Show(item);
        textName->SetText(item.name);
        textComment->SetText(ReplaceHalfSpace(item.intro));
        // An item with a level of 0 has its level 1 skills listed, so that there is something to
        // see before it is owned.
        SkillDetailInfo::SetupAll(skills, Side::Items().Skills(item.id, std::max(item.level, 1)));
        ShowProgress(item);
        ViewInfo();
    }

    void ShowProgress(const Collectible& item) const {
        textLevel->SetText(std::to_string(item.level));
        textLevelMax->SetText(std::to_string(item.maxLevel));
        // At the top level there is no next price, so the text takes its place.
        textLevelupMedal->SetText(item.IsMaxLevel() ? "Lv.MAX" : ToStringComma(item.neededMedal));
        slider->Show(item);
    }

    void OnPostClosed() override { Call(this->form->closeCallback); }
};

// Equips straight from the dialog with one request, and withdraws the offer once the costume is
// worn.
class ModalCosplayDetail : public DetailDialog<CosplaySide> {
    bool OffersEquip(const Collectible& item) const override { return !item.isEquipped; }

    void Equip() override {
        // The request is started and not waited for, so the voice does not depend on the server's
        // answer.
        Forget(CostumeExecImple());
        Manager::Audio::PlayVOICE(VoiceList::pibbo_025);
    }

    Task<> CostumeExecImple() {
        APIUserCosplayEquip api;
        api.cosplayId = Id();
        co_await api.SendRequest();
        // The caller is told whether or not the dialog is still open, as the change of costume
        // concerns its screen too. Only the redraw below needs a living dialog.
        Call(form->callback);
        if (IsAlive()) ViewInfo();
    }
};

// Hands equipping over to the cheer dialog, where the companion is given its place.
class ModalOtomoDetail : public DetailDialog<OtomoSide> {
    Bound<Text> textEquip{this, "textEquip"};
    Bound<Text> textButtonEquip{this, "textButtonEquip"};

    // A companion already set can still be moved, so the offer stays and only the button's label
    // changes.
    bool OffersEquip(const Collectible& /*item*/) const override { return true; }
    void Equip() override { Manager::Modal::Create(ModalOtomoCheerSetForm{Id()}); }

    void ShowEquipment(const Collectible& item) const override {
        // Keeps the base's equipment flag, to which the text of the place is added.
        DetailDialog::ShowEquipment(item);
        // An equipNo of 0 means that the companion has no place; 2 gives "2人目にセット中" and turns the
        // button's label into "チェンジ".
        const bool isSet = item.equipNo > 0;
        textEquip->SetActive(isSet && form->isViewButton);
        textEquip->SetText(Format("おうえんおとも\n{0}人目にセット中", item.equipNo));
        textButtonEquip->SetText(isSet ? "チェンジ" : "セットする");
    }
};

REGISTER_MODAL(ModalCosplayDetail);
REGISTER_MODAL(ModalOtomoDetail);

}  // namespace Zd::View
