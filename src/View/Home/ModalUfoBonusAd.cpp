// A multiple of a UFO's balls or medals for a movie: the offer, and the dialogs that end it.

#include "Common/Extensions.h"
#include "Service/Manager/Audio.h"
#include "View/Home/AdBonusForms.h"
#include "View/Home/MovieOffer.h"

namespace Zd::View {
namespace {

// Shows the pictures of that reward, of those that the dialog has, and gives its item: balls, medals or an empty row.
Row<InventoryEntity> ShowReward(int inventoryId, const BoundList<Object>& balls, const BoundList<Object>& medals) {
    // Both flags are false for an id that is neither a ball nor the medal. Both sets of pictures
    // are then hidden and the row is empty, which both callers answer by closing. Whatever id
    // IsBall accepts, the same ball row is returned.
    const bool isBall = InventoryData::IsBall(inventoryId);
    const bool isMedal = inventoryId == InventoryData::IdMedal;
    for (const Ref<Object>& picture : balls) picture->SetActive(isBall);
    for (const Ref<Object>& picture : medals) picture->SetActive(isMedal);
    if (isBall) return APIData::inventoryHolder.GetBall();
    return isMedal ? APIData::inventoryHolder.GetMedals() : nullptr;
}

// The layout's text is the format.
template <class Value>
void FillIn(const Ref<Text>& text, const Value& value) {
    // The result overwrites the format, so a text can be filled once: "x{0}" with 3 becomes "x3",
    // and a second call would find no placeholder.
    text->SetText(Format(text->GetText(), value));
}

}  // namespace

class ModalUfoBonusAd : public MovieOffer<ModalUfoBonusAdForm> {
    BoundList<Object> rewardBall{this, "rewardBall"};
    BoundList<Object> rewardMedal{this, "rewardMedal"};
    Bound<Text> textBonusRate{this, "textBonusRate"};
    Bound<Text> textCount{this, "textCount"};

    void OnInit() override {
        FillIn(textBonusRate, form->userUfo->bonusRate);
        FillIn(textCount, form->userUfo->inventoryCount);
        Manager::Audio::OneShotSE(SEList::se009);
        // Closing here leaves isSuccessAd empty, so the caller still hears of it through
        // closeCallback.
        if (!ShowReward(form->userUfo->inventoryId, rewardBall, rewardMedal)) Close();
    }

    void PlayMovie(Manager::AdFinished finished) override {
        // The callback is handed on as it came: it is the one from MovieOffer that stores the
        // outcome and closes the dialog.
        Manager::Interstitial::Play(std::move(finished), AdPlaceCode::UfoBonus);
    }

    void OnPostClosed() override {
        // The test is whether an outcome exists, not whether it is true. A failed movie therefore
        // reaches closeAdResultCallback with false, and closeCallback is left for a dialog closed
        // without a movie. One of the two is called, not both.
        isSuccessAd ? Call(form->closeAdResultCallback, *isSuccessAd) : Call(form->closeCallback);
    }
};

class ModalUfoBonusAdError : public Modal<ModalUfoBonusAdErrorForm> {
    void OnPostClosed() override { Call(form->closeCallback); }
};

class ModalUfoBonusAdResult : public Modal<ModalUfoBonusAdResultForm> {
    BoundList<Object> rewardBall{this, "rewardBall"};
    BoundList<Object> rewardMedal{this, "rewardMedal"};
    Bound<Text> textExplain{this, "textExplain"};
    Bound<Text> textCountBefore{this, "textCountBefore"};
    Bound<Text> textCountAfter{this, "textCountAfter"};

    void OnInit() override {
        const Row<InventoryEntity> item = ShowReward(form->inventoryId, rewardBall, rewardMedal);
        // Without an item there is no name to fill in. The early close still ends in OnPostClosed,
        // so closeCallback runs in this case too.
        if (!item) return Close();
        FillIn(textExplain, item->name);
        textCountBefore->SetText(ToStringComma(form->inventoryCount));
        textCountAfter->SetText(ToStringComma(form->inventoryBonusCount));
    }

    void OnPostClosed() override { Call(form->closeCallback); }
};

REGISTER_MODAL(ModalUfoBonusAd);
REGISTER_MODAL(ModalUfoBonusAdError);
REGISTER_MODAL(ModalUfoBonusAdResult);

}  // namespace Zd::View
