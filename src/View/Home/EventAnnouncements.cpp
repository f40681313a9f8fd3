// A new mission, the two stages of a treasure event, and the dialogs that only banners open.

#include "API/Master/MissionTables.h"
#include "API/Master/TreasureTables.h"
#include "Common/Assets/AssetManager.h"
#include "Common/DateTimeExtension.h"
#include "Service/Modal/Modal.h"
#include "View/Home/Announcement.h"
#include "View/Home/LoginEventForms.h"
#include "View/Mission/MissionItem.h"

namespace Zd::View {

// Announces one mission, given by its group and its number within that group. The group supplies
// the end of the period, the mission item shows the rest.
class ModalMissionNew : public Modal<ModalMissionNewForm> {
    Bound<MissionItem> missioniItem{this, "missioniItem"};
    Bound<Text> textPeriod{this, "textPeriod"};

    void OnInit() override {
        // The result is used without a test, so the form must name a group that the table holds.
        const Row<MissionGroupEntity> group = APIData::missionGroupHolder.GetByPrimary(form->missionGroupId);
        textPeriod->SetText(DateTimeExtension::PeriodEndText(group->publishEnd));
        missioniItem->MissionDetail(form->missionGroupId, form->missionGroupMissionSubno);
        Announce(VoiceList::pibbo_109);
    }
};

// Tells of the live event with one of its comments, and closes at once if there is none.
template <class Form, String TreasureEventEntity::* comment>
class TreasureAnnouncement : public Modal<Form> {
    // Optional, because this class serves two layouts and one without the picture is accepted;
    // OnInit tests it before loading.
    Bound<Image> imageTreasureItem{this, "imageTreasureItem", Binding::Optional};
    Bound<Text> textExplain{this, "textExplain"};
    Bound<Text> textPeriod{this, "textPeriod"};

    void OnInit() override {
        // The form carries no event, so the one active at the moment of opening is used.
        const Row<TreasureEventEntity> event = APIData::treasureEventHolder.GetActiveOne();
        // Leaves before any text is set or the fanfare sounds, as there may be no active event by
        // the time the dialog opens.
        if (!event) return this->Close();
        if (imageTreasureItem) ShowWhenLoaded(imageTreasureItem, AssetManager::LoadTreasureIconL(event->id));
        // The template argument selects the column: the start dialog reads comment, the extra
        // stage reads extraComment, and all else is the same.
        textExplain->SetText((*event).*comment);
        textPeriod->SetText(DateTimeExtension::UntilText(event->publishEnd));
        Announce(VoiceList::pibbo_185);
    }
};

using ModalTreasureStart = TreasureAnnouncement<ModalTreasureStartForm, &TreasureEventEntity::comment>;
using ModalTreasureExtraStart = TreasureAnnouncement<ModalTreasureExtraStartForm, &TreasureEventEntity::extraComment>;

// This dialog and the next three add no behaviour to Modal. Each is still a type of its own, so it
// can be registered for its form.
class ModalMissionNext : public Modal<ModalMissionNextForm> {};
class ModalMissionClear : public Modal<ModalMissionClearForm> {};
class ModalPresentReceiveTimeOver : public Modal<ModalPresentReceiveTimeOverForm> {};
class ModalTwitterCollaboration : public Modal<ModalTwitterCollaborationForm> {};

REGISTER_MODAL(ModalMissionNew);
REGISTER_MODAL(ModalTreasureStart);
REGISTER_MODAL(ModalTreasureExtraStart);
REGISTER_MODAL(ModalMissionNext);
REGISTER_MODAL(ModalMissionClear);
REGISTER_MODAL(ModalPresentReceiveTimeOver);
REGISTER_MODAL(ModalTwitterCollaboration);

}  // namespace Zd::View
