/*
 * Turns an event's wire name into a record that can read the payload and copy it onto the shared
 * Common::ResponseEvent board. Make finds the name in the kinds table and returns a new object
 * with default fields. The caller then reads the payload into it and calls Exe, in that order, or
 * the defaults would reach the board. Exe opens no dialog itself; for the forced conditions
 * IsForceModal does so once decoding is over. A new kind of event needs both a struct and a row in
 * the table.
 */
#include "API/Response/APIResponseEvent.h"

#include <map>

#include "Common/ResponseEvent.h"

namespace Zd::API {
namespace {

namespace Board = Common::ResponseEvent;

// IsForceModal tests this flag first, so if a forced reload comes in the same answer, the
// maintenance text is the one shown.
struct APIResponseEventMaintenance : APIResponseEvent {
    String message{this, "message"};

    void Exe() const override { Board::Maintenance = {true, message}; }
};

// Second in the order of IsForceModal. Its text goes to the same dialog as that of maintenance.
struct APIResponseEventForceReload : APIResponseEvent {
    String message{this, "message"};

    void Exe() const override { Board::ForceReload = {true, message}; }
};

// Has an entry of its own, so it can be pending beside a plain forced reload without either losing
// its text. IsForceModal tests it last.
struct APIResponseEventForceReloadDaily : APIResponseEvent {
    String message{this, "message"};

    void Exe() const override { Board::ForceReloadDaily = {true, message}; }
};

// Has no payload: the flag alone makes IsForceModal open the version dialog, after maintenance and
// the plain reload have been ruled out.
struct APIResponseEventForceAppUpdate : APIResponseEvent {
    void Exe() const override { Board::AppUpdate = {true}; }
};

// A bare flag as well, tested after the app update and before the daily reload.
struct APIResponseEventDeviceChangeCompleteLoginInfoDelete : APIResponseEvent {
    void Exe() const override { Board::DeviceChangeCompleteLoginInfoDelete = {true}; }
};

// Writes a text and no flag. IsForceModal does not look at this entry, so a message does not keep
// the request from returning to its caller.
struct APIResponseEventMessage : APIResponseEvent {
    String message{this, "message"};

    void Exe() const override { Board::Message = {message}; }
};

// Not a forced condition: the flag and the type wait on the board while the request returns to its
// caller.
struct APIResponseEventTerms : APIResponseEvent {
    StrictChoice<EnumTermsType> termsType{this, "terms_type"};

    void Exe() const override { Board::Terms = {true, termsType}; }
};

// Only announces; the news themselves are not part of the event.
struct APIResponseEventNewsList : APIResponseEvent {
    void Exe() const override { Board::NewsList = {true}; }
};

struct APIResponseEventLoginBonus : APIResponseEvent {
    Int loginBonusNo{this, "login_bonus_no"};

    // The braces fill the entry by position, the flag first and the number second, so the order of
    // the members on the board matters here.
    void Exe() const override { Board::LoginBonus = {true, loginBonusNo}; }
};

struct APIResponseEventNextMission : APIResponseEvent {
    Int missionGroupId{this, "mission_group_id"};
    Int missionGroupMissionSubno{this, "mission_group_mission_subno"};

    void Exe() const override {
        // Named initialisers must follow the order in which the board declares its members, and a
        // member that is not named goes back to its default.
        Board::NextMission = {.isNextMission = true,
                              .missionGroupId = missionGroupId,
                              .missionGroupMissionSubno = missionGroupMissionSubno};
    }
};

// Raises no flag. The whole entry is assigned, so nothing of an earlier result is mixed into this
// one.
struct APIResponseEventGachaSingleResult : APIResponseEvent {
    Int gachaId{this, "gacha_id"};
    Int inventoryId{this, "inventory_id"};
    Int inventoryForeignId{this, "inventory_foreign_id"};
    Int inventoryCount{this, "inventory_count"};
    Flag possibleLevelup{this, "possible_levelup", true};
    Flag newable{this, "newable", true};
    Int barterMedal{this, "barter_medal"};
    Int barterMedalDiscarded{this, "barter_medal_discarded"};

    void Exe() const override {
        Board::GachaSingleResult = {.gachaId = gachaId,
                                    .inventoryId = inventoryId,
                                    .inventoryForeignId = inventoryForeignId,
                                    .inventoryCount = inventoryCount,
                                    .possibleLevelup = possibleLevelup,
                                    .newable = newable,
                                    .barterMedal = barterMedal};
    }
};

// The counterpart of the single result for several at once: lists take the place of the single
// numbers and flags, while one gachaId covers the whole bundle.
struct APIResponseEventGachaBundleResult : APIResponseEvent {
    Int gachaId{this, "gacha_id"};
    Ints inventoryIds{this, "inventory_ids"};
    Ints inventoryForeignIds{this, "inventory_foreign_ids"};
    Ints inventoryCounts{this, "inventory_counts"};
    Field<std::vector<bool>> possibleLevelups{this, "possible_levelups"};
    Field<std::vector<bool>> newables{this, "newables"};
    Ints barterMedals{this, "barter_medals"};
    Ints barterMedalDiscardeds{this, "barter_medal_discardeds"};

    void Exe() const override {
        Board::GachaBundleResult = {.gachaId = gachaId,
                                    .inventoryIds = inventoryIds,
                                    .inventoryForeignIds = inventoryForeignIds,
                                    .inventoryCounts = inventoryCounts,
                                    .possibleLevelups = possibleLevelups,
                                    .newables = newables,
                                    .barterMedals = barterMedals};
    }
};

// The payload's fields come from the RunSaveResult template, which takes the base class as its
// argument and so makes this an event.
struct APIResponseEventRunSave : RunSaveResult<APIResponseEvent> {
    void Exe() const override {
        // The flag and the fields are set in two steps on the existing entry, where the other
        // events assign a whole new one.
        Board::RunSave.isRunSave = true;
        Board::RunSave.CopyFrom(*this);
    }
};

// Carries both ends of the change: a rise from class 2 to class 3 arrives as 2 in
// before_run_class_id and 3 in after_run_class_id.
struct APIResponseEventRunClassUp : APIResponseEvent {
    Int beforeRunClassId{this, "before_run_class_id"};
    Int afterRunClassId{this, "after_run_class_id"};

    void Exe() const override {
        Board::RunRunClassUp = {.isRankingClassUp = true,
                                .runRankingClassUpBeforeRunClassId = beforeRunClassId,
                                .runRankingClassUpAfterRunClassId = afterRunClassId};
    }
};

// Unlike the class-up event it names a single class, together with a ranking, and not a pair of
// before and after.
struct APIResponseEventRunClassDown : APIResponseEvent {
    Int runRankingId{this, "run_ranking_id"};
    Int runClassId{this, "run_class_id"};

    void Exe() const override {
        Board::RunClassDown = {.isRankingClassDown = true,
                               .runRankingClassDownRunRankingId = runRankingId,
                               .runRankingClassDownRunClassId = runClassId};
    }
};

// Reads the same two keys as the class-down event but fills another entry, so both can stand on
// the board after one answer.
struct APIResponseEventRunRankingStart : APIResponseEvent {
    Int runClassId{this, "run_class_id"};
    Int runRankingId{this, "run_ranking_id"};

    void Exe() const override {
        Board::RunRankingStart = {
            .isRankingStart = true, .isRankingStartRunClassId = runClassId, .isRankingStartRunRankingId = runRankingId};
    }
};

// The ranking and the score are Long, unlike the ids and amounts; making them Int would narrow
// their range.
struct APIResponseEventRunRankingResult : APIResponseEvent {
    Int runClassId{this, "run_class_id"};
    Int runRankingId{this, "run_ranking_id"};
    Long ranking{this, "ranking"};
    Long hiscore{this, "hiscore"};
    String rankingName{this, "ranking_name"};
    Int takeBallFree{this, "take_ball_free"};
    Int takeMedal{this, "take_medal"};
    Int takeCosplayId{this, "take_cosplay_id"};
    Int takeCosplayCount{this, "take_cosplay_count"};
    Int takeSupporterId{this, "take_supporter_id"};
    Int takeSupporterCount{this, "take_supporter_count"};

    void Exe() const override {
        // The event is a new object and the entry is replaced as a whole, so a reward missing from
        // the payload arrives as its default and not as the reward of an earlier result.
        Board::RunRankingResult = {.isRankingResult = true,
                                   .runRankingResultRunClassId = runClassId,
                                   .runRankingResultRanking = ranking,
                                   .runRankingResultHiscore = hiscore,
                                   .runRankingResultRankingName = rankingName,
                                   .runRankingResultTakeBallFree = takeBallFree,
                                   .runRankingResultTakeMedal = takeMedal,
                                   .runRankingResultTakeCosplayId = takeCosplayId,
                                   .runRankingResultTakeCosplayCount = takeCosplayCount,
                                   .runRankingResultTakeSupporterId = takeSupporterId,
                                   .runRankingResultTakeSupporterCount = takeSupporterCount};
    }
};

struct APIResponseEventTreasureEventStart : APIResponseEvent {
    Int treasureEventId{this, "treasure_event_id"};

    void Exe() const override { Board::TreasurEventStart = {true, treasureEventId}; }
};

// The payload is that of the ordinary start, but the separate entry keeps one from overwriting the
// other when both arrive.
struct APIResponseEventTreasureEventExtraStart : APIResponseEvent {
    Int treasureEventId{this, "treasure_event_id"};

    void Exe() const override { Board::TreasurEventExtraStart = {true, treasureEventId}; }
};

// The board gets the balances and not their difference: 100 before and 160 after are passed on as
// they are.
struct APIResponseEventPaymentSuccess : APIResponseEvent {
    Int beforeBall{this, "before_ball"};
    Int afterBall{this, "after_ball"};
    Int beforeBallPaid{this, "before_ball_paid"};
    Int afterBallPaid{this, "after_ball_paid"};

    void Exe() const override {
        Board::PaymentSuccess = {.paymentSuccess = true,
                                 .beforeBall = beforeBall,
                                 .afterBall = afterBall,
                                 .beforeBallPaid = beforeBallPaid,
                                 .afterBallPaid = afterBallPaid};
    }
};

// Carries no reason, and leaves the PaymentSuccess entry as it was.
struct APIResponseEventPaymentFailed : APIResponseEvent {
    void Exe() const override { Board::PaymentFailed = {true}; }
};

// Gives the constructors of all events one signature, so that their addresses fit into one table.
template <class Event>
std::shared_ptr<APIResponseEvent> New() {
    return std::make_shared<Event>();
}

// Holds functions and not objects, so that each lookup makes a fresh event. The names must match
// the wire exactly, hyphens included, and of two rows with one name only one would be kept. The
// table is filled during static initialisation, so Make must not be called from a static
// initialiser in another source file.
const std::map<std::string_view, std::shared_ptr<APIResponseEvent> (*)()> kinds = {
    {"maintenance", New<APIResponseEventMaintenance>},
    {"force-reload", New<APIResponseEventForceReload>},
    {"force-reload-daily", New<APIResponseEventForceReloadDaily>},
    {"force-app-update", New<APIResponseEventForceAppUpdate>},
    {"device-change-complete-login-info-delete", New<APIResponseEventDeviceChangeCompleteLoginInfoDelete>},
    {"message", New<APIResponseEventMessage>},
    {"terms", New<APIResponseEventTerms>},
    {"news-list", New<APIResponseEventNewsList>},
    {"login-bonus", New<APIResponseEventLoginBonus>},
    {"next-mission", New<APIResponseEventNextMission>},
    {"gacha-single-result", New<APIResponseEventGachaSingleResult>},
    {"gacha-bundle-result", New<APIResponseEventGachaBundleResult>},
    {"run-save", New<APIResponseEventRunSave>},
    {"run-class-up", New<APIResponseEventRunClassUp>},
    {"run-class-down", New<APIResponseEventRunClassDown>},
    {"run-ranking-start", New<APIResponseEventRunRankingStart>},
    {"run-ranking-result", New<APIResponseEventRunRankingResult>},
    {"treasure-event-start", New<APIResponseEventTreasureEventStart>},
    {"treasure-event-extra-start", New<APIResponseEventTreasureEventExtraStart>},
    {"payment-success", New<APIResponseEventPaymentSuccess>},
    {"payment-failed", New<APIResponseEventPaymentFailed>},
};

}  // namespace

std::shared_ptr<APIResponseEvent> APIResponseEvent::Make(std::string_view eventType) {
    const auto kind = kinds.find(eventType);
    // An ordinary outcome and not an error: ReadEvent skips the rest of such an event and goes on
    // with the list.
    if (kind == kinds.end()) return nullptr;
    std::shared_ptr<APIResponseEvent> event = kind->second();
    // Copies the text, which in ReadEvent belongs to a temporary that is gone after the call.
    event->eventType = eventType;
    return event;
}

}  // namespace Zd::API
