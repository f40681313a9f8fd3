// The free gacha's panel. Its tickets and the wait for the advertisement pull follow from the player's record and the
// server's clock, so it is right whenever it is shown.

#include "API/Master/ItemTables.h"
#include "API/Player/AccountTable.h"
#include "Common/DateTimeExtension.h"
#include "Common/Util.h"
#include "Model/Gacha/FreeTickets.h"
#include "UI/Buttons/ButtonOnClick.h"
#include "View/Gacha/GachaControls.h"

namespace Zd::Scenes {

// Draws the free tickets, the advertisement button and both countdowns from the player's record
// and the current time, keeping no count of its own. Refresh runs when the panel is enabled and
// then from the frame callback, at most once a second unless the record changes. The field
// shownSecond_ holds the second last drawn and is what limits it.
class GachaFreePanel : public Component {
    Bound<ButtonOnClick> buttonGachaFree{this, "buttonGachaFree"};
    Bound<View::GachaTickets> freeTickets{this, "freeTickets"};
    Bound<Text> textFreeTicketTimerLast{this, "textFreeTicketTimerLast"};
    Bound<ButtonOnClick> buttonGachaAd{this, "buttonGachaAd"};
    Bound<Text> textAdTicketTimerLast{this, "textAdTicketTimerLast"};
    std::int64_t shownSecond_ = 0;

    void Awake() override {
        // No current time equals 0, so the next frame draws again even if this second has already
        // been drawn.
        Watch(APIData::userHolder.all.RP(), [this] { shownSecond_ = 0; });
        EveryFrame([this] {
            if (shownSecond_ != Util::UnixTimeNow()) Refresh();
        });
    }

    void OnEnable() override { Refresh(); }

    void Refresh() {
        shownSecond_ = Util::UnixTimeNow();
        const Row<UserEntity> user = APIData::userHolder.GetLoginUser();
        // LastSeconds counts down to a moment and is negative for a past one, so the minus sign
        // gives the time elapsed: a recovery begun 90 seconds ago yields -90 and is passed as 90.
        // The recovery time is turned from minutes into seconds to match, 30 becoming 1800.
        FreeTicketView(Model::FreeTickets::After(user->gachaTicket, freeTickets->SlotCount(),
                                                 -Util::LastSeconds(user->GetGachaFreeRecoverStarted()),
                                                 APIData::inventoryHolder.GetGachaTicket()->recoverMinute * 60));

        const int secondsToAd = Util::LastSeconds(user->GetGachaAdEnableDateTime());
        // At 0 the button opens in the same refresh in which ShowCountdown hides its timer, so the
        // two are not seen together.
        buttonGachaAd->bInteractable = secondsToAd <= 0;
        ShowCountdown(textAdTicketTimerLast, secondsToAd);
    }

    void FreeTicketView(Model::FreeTickets tickets) const {
        buttonGachaFree->bInteractable = tickets.count > 0;
        freeTickets->Show(tickets.count);
        ShowCountdown(textFreeTicketTimerLast, tickets.secondsToNext);
    }

    static void ShowCountdown(const Ref<Text>& text, int seconds) {
        // Switches the parent, so whatever surrounds the label disappears with it. The text is
        // left alone while hidden.
        text->GetObject()->Parent()->SetActive(seconds > 0);
        if (seconds > 0) text->SetText(Format("あと {0}", DateTimeExtension::LimitByDayNow(seconds)));
    }
};

REGISTER_COMPONENT(GachaFreePanel);

}  // namespace Zd::Scenes
