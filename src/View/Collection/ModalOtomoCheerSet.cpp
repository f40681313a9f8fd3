/*
 * Shows the cheer slots and lets the player put the form's companion into one of them or empty
 * one. Each slot view only draws itself and reports its taps; the dialog owns the team and turns a
 * tap into a planned set of ids. That plan goes to the server, and the dialog then reads the team
 * again and redraws every slot, because a change to one can alter what the others offer.
 */
#include "View/Collection/ModalOtomoCheerSet.h"

#include "API/Endpoints/CollectionEndpoints.h"
#include "Model/Collection/CheerTeam.h"
#include "Service/Modal/Modal.h"
#include "View/Collection/CollectibleParts.h"

namespace Zd::View {

using Model::CheerTeam;

// One slot.
class OtomoCheerDetail : public Component {
public:
    Subject<> onCheerSet;
    Subject<> onCheerOut;

    // An id of 0 means an empty slot. The `nothing` picture needs a slot that is both empty and
    // free of obstacles, while the hatching depends on the obstacle alone and can therefore lie
    // over a companion that is already set.
    void SetCheer(int cheerEquipNo, int supporterId, const Model::CheerOffer& offer) const {
        textTitle->SetText(Format("おうえんおとも{0}人目", cheerEquipNo));
        configured->SetActive(supporterId != 0);
        nothing->SetActive(supporterId == 0 && offer.obstacle.empty());
        if (supporterId != 0) InitializeConfigured(Model::Collection::Otomos().Describe(supporterId));

        // Only the first set button reflects that this companion already sits here; the second
        // raises the same event but is left as it is.
        buttonCheerSet1->bInteractable = !offer.isSetHere;
        textCheerSet1->SetText(offer.isSetHere ? "セット中" : "チェンジ");
        hatching->SetActive(!offer.obstacle.empty());
        textHatching->SetText(offer.obstacle);
    }

private:
    Bound<Text> textTitle{this, "textTitle"};
    Bound<Object> configured{this, "configured"};
    Bound<Object> nothing{this, "nothing"};
    Bound<CollectiblePortrait> portrait{this, "portrait"};
    Bound<Text> textName{this, "textName"};
    Bound<Text> textLevel{this, "textLevel"};
    Bound<Text> textLevelMax{this, "textLevelMax"};
    Bound<ButtonOnClick> buttonCheerSet1{this, "buttonCheerSet1"};
    Bound<Text> textCheerSet1{this, "textCheerSet1"};
    Bound<ButtonOnClick> buttonCheerSet2{this, "buttonCheerSet2"};
    Bound<ButtonOnClick> buttonCheerOut{this, "buttonCheerOut"};
    Bound<Object> hatching{this, "hatching"};
    Bound<Text> textHatching{this, "textHatching"};

    void Awake() override {
        Watch(buttonCheerSet1->onClick, [this] { onCheerSet.OnNext(); });
        Watch(buttonCheerSet2->onClick, [this] { onCheerSet.OnNext(); });
        Watch(buttonCheerOut->onClick, [this] { onCheerOut.OnNext(); });
    }

    void InitializeConfigured(const Model::Collectible& item) const {
        portrait->Show(item);
        textName->SetText(item.name);
        textLevel->SetText(std::to_string(item.level));
        textLevelMax->SetText(std::to_string(item.maxLevel));
    }
};

class ModalOtomoCheerSet : public Modal<ModalOtomoCheerSetForm> {
    BoundList<OtomoCheerDetail> cheers{this, "cheers"};
    // The team as last drawn. The tap handlers capture `this` and plan from this member, so it has
    // to be refreshed together with the views.
    CheerTeam team_;

    void OnAwake() override {
        // Slots count from 1 and the lists from 0, so slot 3 is cheers[2]. The layout must supply
        // at least slotCount views.
        for (int slot = 1; slot <= CheerTeam::slotCount; ++slot) {
            Watch(cheers[slot - 1]->onCheerSet, [this, slot] { Forget(Send(team_.With(slot, form->supporterId))); });
            Watch(cheers[slot - 1]->onCheerOut, [this, slot] { Forget(Send(team_.Without(slot))); });
        }
    }

    void OnInit() override { SetCheer(); }

    void SetCheer() {
        // Comes first because both the ids and the offers below are derived from it.
        team_ = CheerTeam::Current();
        const auto reserved = Model::CheerMember::Of(form->supporterId);
        const CheerTeam::Slots ids = team_.Ids();
        for (int slot = 1; slot <= CheerTeam::slotCount; ++slot) {
            cheers[slot - 1]->SetCheer(slot, At(ids, slot - 1), team_.OfferOf(slot, reserved));
        }
    }

    // The slots are redrawn as the server has stored them, not as they were planned.
    Task<> Send(CheerTeam::Slots planned) {
        // The request carries the whole team, so the slots that stay unchanged are sent along with
        // the changed one.
        APIUserSupporterEquip api;
        api.supporterId1 = planned[0];
        api.supporterId2 = planned[1];
        api.supporterId3 = planned[2];
        co_await api.SendRequest();
        // The dialog may have been closed while the request was under way, and its views must not
        // be touched then.
        if (IsAlive()) SetCheer();
    }
};

REGISTER_COMPONENT(OtomoCheerDetail);
REGISTER_MODAL(ModalOtomoCheerSet);

}  // namespace Zd::View
