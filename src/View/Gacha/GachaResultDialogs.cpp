// The results of a single pull and of a bundle, with the buttons to pull again.

#include "API/Player/AccountTable.h"
#include "Common/Extensions.h"
#include "Common/InventoryDetail.h"
#include "Service/Manager/Audio.h"
#include "Service/Modal/Modal.h"
#include "UI/Items/InventoryImage.h"
#include "UI/Widgets/RariryBackground.h"
#include "View/Collection/RarityStars.h"
#include "View/Gacha/GachaControls.h"
#include "View/Gacha/GachaDialogs.h"

namespace Zd::View {
namespace {

// Results carry only ids, so the rarity is looked up through the item's detail.
int RarityOf(const GachaResultData& data) {
    return InventoryDetail::Make(data.inventoryId, data.inventoryForeignId).rare;
}

// Plays one jingle and one voice for the whole set of results, chosen by the best rarity among
// them.
void PlayAudiotByRare(int highestRarity) {
    constexpr std::array<std::pair<JingleList, VoiceList>, 4> sounds{{{JingleList::jingle011, VoiceList::pibbo_086},
                                                                      {JingleList::jingle012, VoiceList::pibbo_087},
                                                                      {JingleList::jingle014, VoiceList::pibbo_088},
                                                                      {JingleList::jingle015, VoiceList::pibbo_089}}};
    // The table starts at rarity 1, so rarity 3 takes index 2. Rarity 0, as with no results, or 5
    // lies outside and falls back to the first pair.
    const bool hasOwnSound = highestRarity >= 1 && highestRarity <= std::ssize(sounds);
    const auto [jingle, voice] = At(sounds, hasOwnSound ? highestRarity - 1 : 0);
    Manager::Audio::PlayJingle(jingle);
    Manager::Audio::PlayVOICE(voice);
}

}  // namespace

// One result's cell.
class GachaResult : public Component {
public:
    void SetGachaResult(const GachaResultData& data, bool isMany) const {
        const int rarity = RarityOf(data);
        inventoryImage->SetInventoryDetail({data.inventoryId, data.inventoryForeignId}, isMany);
        rareParent->Show(rarity);
        // The stars take the rarity as it is, but the background is never switched below 1.
        rariryBackground->switchNo = std::max(rarity, 1);
        textCount->SetText(Format("x{0}", data.inventoryCount));
        imageNew->SetActive(data.newable);
        // The parent is switched rather than the text, so whatever surrounds the medal count
        // disappears with it when there are no medals.
        textExchangeMedal->GetObject()->Parent()->SetActive(data.barterMedal > 0);
        textExchangeMedal->SetText(CountText(data.barterMedal));
    }

private:
    Bound<InventoryImage> inventoryImage{this, "inventoryImage"};
    Bound<RariryBackground> rariryBackground{this, "rariryBackground"};
    Bound<RarityStars> rareParent{this, "rareParent"};
    Bound<Text> textCount{this, "textCount"};
    Bound<Object> imageNew{this, "imageNew"};
    Bound<Text> textExchangeMedal{this, "textExchangeMedal"};
};

// Common part of both result dialogs: it fills the cells, plays the sound and offers another pull.
// A derived class calls ShowResults from its OnInit. A choice made on a pull button is kept until
// the dialog has closed, and only then handed to the form's callback.
template <class Form>
class ModalGachaResultBase : public Modal<Form> {
protected:
    void ShowResults(const std::vector<GachaResultData>& results) {
        const Model::ConsumeRule& rule = Model::ConsumeRule::Of(this->form->consumeType);
        int highestRarity = 0;
        for (int i = 0; i < gachaResults.Count(); ++i) {
            // Cells without a result are hidden. With ten cells and three results, cells 0 to 2
            // stay; results beyond the last cell would be neither shown nor counted for the sound.
            gachaResults[i]->SetActive(i < std::ssize(results));
            if (i >= std::ssize(results)) continue;
            // Whether the cell is drawn as one of many depends on the payment rule, not on how
            // many results arrived.
            gachaResults[i]->SetGachaResult(At(results, i), rule.isBundle);
            highestRarity = std::max(highestRarity, RarityOf(At(results, i)));
        }
        // Waits for the end of the loop, when the highest rarity is known.
        PlayAudiotByRare(highestRarity);

        gachaTypeBall->SetActive(rule.payment == Model::ConsumeRule::Payment::Ball);
        // Read from the account table at this moment, not from the form, so the table must already
        // hold the balance after the pull.
        textUserBall->SetText(ToStringComma(APIData::userHolder.GetLoginUser()->ball));
        OfferAnotherPull();
    }

private:
    BoundList<GachaResult> gachaResults{this, "gachaResult"};
    Bound<Object> gachaTypeBall{this, "gachaTypeBall"};
    Bound<Text> textUserBall{this, "textUserBall"};
    // Empty unless a pull button closed the dialog.
    std::optional<Model::ConsumeType> retryConsumeType_;

    void OfferAnotherPull() {
        const Ref<Object> dialog = this->GetObject();
        for (const Ref<GachaButton>& button : dialog->FindComponentsInChildren<GachaButton>(true)) {
            // Each button prices the same gacha by its own payment rule, so one dialog can offer
            // several kinds of pull.
            button->ShowPrice(*this->form->gacha);
            this->Watch(button->OnChosen(), [this](Model::ConsumeType type) {
                // Must be stored before Close, because OnPostClosed decides by it whether to pull
                // again.
                retryConsumeType_ = type;
                this->Close();
            });
        }
    }

    void OnPostClosed() override {
        // The close callback comes first on every exit, so the caller can finish with this result
        // before the next pull is started.
        Call(this->form->closeExec);
        if (retryConsumeType_) Call(this->form->gachaConfirmExec, *retryConsumeType_);
    }
};

// The result of a single pull, which also names the item and shows the free tickets that remain.
class ModalGachaResult : public ModalGachaResultBase<ModalGachaResultForm> {
    Bound<Text> textName{this, "textName"};
    Bound<Object> gachaTypeFree{this, "gachaTypeFree"};
    Bound<ButtonOnClick> buttonGachaFree{this, "buttonGachaFree"};
    Bound<GachaTickets> freeTickets{this, "freeTickets"};

    void OnInit() override {
        const GachaResultData& data = form->gachaResultData;
        // Wraps the one result in a list, so the shared code treats it like a bundle of one.
        ShowResults({data});
        textName->SetText(InventoryDetail::Make(data.inventoryId, data.inventoryForeignId).name);

        const int tickets = APIData::userHolder.GetLoginUser()->gachaTicket;
        // The ticket area appears only after a free pull, though its contents are set in either
        // case.
        gachaTypeFree->SetActive(form->consumeType == Model::ConsumeType::free);
        // With no ticket left the free button can't be pressed, so no retry can be chosen through
        // it.
        buttonGachaFree->bInteractable = tickets > 0;
        freeTickets->Show(tickets);
    }
};

// A bundle needs nothing beyond the shared part.
class ModalGachaResultMany : public ModalGachaResultBase<ModalGachaResultManyForm> {
    void OnInit() override { ShowResults(form->gachaResultDatas); }
};

REGISTER_COMPONENT(GachaResult);
REGISTER_MODAL(ModalGachaResult);
REGISTER_MODAL(ModalGachaResultMany);

}  // namespace Zd::View
