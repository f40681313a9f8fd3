// Sets or resets parts of the player's record on the server. What only a login reads restarts the game.

#include "API/Endpoints/DevelopEndpoints.h"
#include "API/Master/LevelTables.h"
#include "API/Master/MissionTables.h"
#include "API/Master/RankingTables.h"
#include "API/Master/TreasureTables.h"
#include "API/Player/AccountTable.h"
#include "Common/AppParmanentData.h"
#include "Debug/Dialogs/DebugDialog.h"

namespace Zd::Debug {
namespace {

// The end of both level lists. It is fixed here and not taken from the level table.
constexpr int highestLevel = 99;

// Appends the numbers 1 to `last` after the options given. With one option in front, the position
// equals the number: "No.{0}" and 2 give that option, No.1 and No.2. With none in front, the
// position is one less. A `last` of 0 adds nothing.
Options Numbered(Options options, const char* format, int last) {
    for (int number = 1; number <= last; ++number) options.push_back(Format(format, number));
    return options;
}

// The action runs after an answer from the server, when the dialog and its list may be gone, hence
// the test.
Action Rewind(Ref<Dropdown> list) {
    return [list] {
        if (list) list->SetValue(0);
    };
}

}  // namespace

class ModalDebugDataReset : public DebugDialog<ModalDebugDataResetForm> {
    void OnAwake() override {
        // The player must be logged in before this dialog opens, since the level and class of this
        // row preset the lists below.
        const Row<UserEntity> user = APIData::userHolder.GetLoginUser();
        WireLevel(user->level);
        WireClass(user->runClassId);
        WireFigures();
        WireMissions();
        WireDailyLimits();
        WireLogins();
        WireRankings();
        WireTreasure();
    }

    void WireLevel(int level) {
        const Options levels = Numbered({}, "{0}", highestLevel);
        // The list starts at level 1, so level 7 stands at position 6, and adding 1 to the
        // position gives 7 again.
        const auto exactly = Fill("dropdownUserLevel", levels, level - 1);
        SendOn<APIDevelopUserLevel>("buttonDataUserLevel", [exactly](auto& api) { api.level = exactly->value + 1; });

        const auto oneShort = Fill("dropdownUserLevelLastOne", levels, level - 1);
        SendOn<APIDevelopUserExp>("buttonDataUserLevelLastOne", [oneShort](auto& api) {
            // Sends one point less than the total in the row of the chosen level: a total of 500
            // there sends 499. The level table needs a row for that level.
            api.totalExp = APIData::levelUserHolder.GetByPrimary(oneShort->value + 1)->userLevelupTotalExp - 1;
        });

        OnClick("buttonDataUserExp", [this] {
            // Text that is no number is quietly dropped here, whereas the ParseInt of the other
            // inputs fails and is reported.
            const std::optional<int> exp = TryParseInt(Typed("inputUserExp"));
            if (!exp) return;
            APIDevelopUserExp api;
            api.totalExp = *exp;
            Forget(api.Send());
        });
    }

    void WireClass(int runClassId) {
        // Sorted because the position stands for the id: position 2 is sent as class 3. This holds
        // while the ids run from 1 without a gap, and so does the preset of `runClassId - 1`.
        const auto classes = SortedBy(APIData::runClassHolder.all.entities, &RunClassEntity::id);
        const auto list = Fill("dropdownUserClass", Listed({}, classes, NameOfRow), runClassId - 1);
        SendOn<APIDevelopUserRunClass>("buttonDataUserClass", [list](auto& api) { api.runClassId = list->value + 1; });
    }

    void WireFigures() {
        SendOn<APIDevelopUserPlayCount>("buttonDataUsePlayCount",
                                        [this](auto& api) { api.runEndCount = ParseInt(Typed("inputUserPlayCount")); });
        // The score is read as a long, while the play count and the distance are read as int.
        SendOn<APIDevelopUserMaxScore>("buttonDataUseHighScore",
                                       [this](auto& api) { api.maxScore = ParseLong(Typed("inputUserHighScore")); });
        SendOn<APIDevelopUserMaxDistance>("buttonDataUseHighDictance", [this](auto& api) {
            api.maxDistance = ParseInt(Typed("inputUserHighDistance"));
        });
    }

    void WireMissions() {
        // Wired before the test for an active group, so the reset works without one. Only the list
        // for clearing needs the group.
        SendOn<APIDevelopUserMissionGroupMissionReset>("buttonDataMissionReset");
        const Row<MissionGroupEntity> group = APIData::missionGroupHolder.GetActiveOne();
        if (!group) return;
        const auto missions = SortedBy(group->GetMissionGroupMissionEntities(), &MissionGroupMissionEntity::subno);
        const auto describe = [](const auto& mission) { return Format("No.{0}", mission->subno); };
        const auto list = Fill("dropdownMissionClear", Listed({}, missions, describe));
        // As with the classes, the position plus 1 is sent, so the sorted `subno` values must run
        // from 1 without a gap.
        SendOn<APIDevelopUserMissionGroupMissionClear>("buttonDataMissionClear",
                                                       [list](auto& api) { api.subno = list->value + 1; });
    }

    void WireDailyLimits() {
        SendOn<APIDevelopUserAdBonusReset>("buttonDataResetAdBonus");
        SendOn<APIDevelopUserGachaOnceDailyReset>("buttonDataResetGachaOnceDaily");
        SendOn<APIDevelopUserGachaAdReset>("buttonDataResetGachaAd");
        SendOn<APIDevelopUfoBonusDailyReset>("buttonDataUfoBonusReset");
        // Unlike the resets above, this sends no request but changes a flag in the app.
        Switch("buttonDataResetAdBonusInfiniteON", "buttonDataResetAdBonusInfiniteOFF",
               AppParmanentData::debugAdBonusInfinite);
    }

    void WireLogins() {
        // There is nothing to fill in, and the restart waits for the answer, so the new login does
        // not overtake the reset.
        SendOn<APIDevelopUserLoginReset>("buttonDataLoginReset", {}, Restart);
        SendOn<APIDevelopLoginBonusReset>("buttonDataLoginBonusReset", {}, Restart);
        SendOn<APIDevelopLoginBonusTodayReset>("buttonDataLoginBonusTodayReset", {}, Restart);
        SendOn<APIDevelopLoginTodayReset>("buttonDataLoginTodayReset", {}, Restart);
    }

    void WireRankings() {
        const Rows<RunRankingEntity> periods = APIData::runRankingHolder.GetPublishAll(/*isDesc=*/true);
        // The first option stands for all rankings and moves the periods down by one: position 1
        // is the first period.
        const auto list = Fill("dropdownRankingReset", Listed({"全ランキング"}, periods, NameOfRow));
        const auto choose = [list, periods](auto& api) {
            // At position 0 the id keeps its default, which is how the choice of all rankings is
            // sent.
            if (list->value > 0) api.runRankingId = At(periods, list->value - 1)->id;
        };
        SendOn<APIDevelopUserRunRankingReset>("buttonDataRankingReset", choose, Rewind(list));
        WireRank<APIDevelopUserRunRankingFix>("RankingDecision", periods);
        WireRank<APIDevelopUserRunRankingFixReset>("RankingUnDecision", periods);
    }

    // Sets or withdraws a rank within one period. There is no option for all here, so the position
    // is the index of the period, without a shift.
    template <class Endpoint>
    void WireRank(const std::string& row, const Rows<RunRankingEntity>& periods) {
        const auto list = Fill("dropdown" + row, Listed({}, periods, NameOfRow));
        OnClick("buttonData" + row, [this, row, list, periods] {
            const std::string rank = Typed("input" + row);
            // SendOn would send even when the filling function returns early, so this row uses
            // OnClick and stops before a request exists.
            if (rank.empty()) return;
            Endpoint api;
            api.runRankingId = At(periods, list->value.Get())->id;
            api.ranking = ParseInt(rank);
            // The list returns to its first period only after the answer, by way of Then, as
            // SendOn would do it.
            Forget(Then(api.Send(), Rewind(list)));
        });
    }

    void WireTreasure() {
        // Needs no active event, so it is wired before the test; the two lists below are built
        // from the event.
        SendOn<APIDevelopUserTreasureReset>("buttonDataTreasureEventReset", {}, Restart);
        const Row<TreasureEventEntity> event = APIData::treasureEventHolder.GetActiveOne();
        if (!event) return;
        const auto steps = SortedBy(event->GetTreasureEventTotalEntities(), &TreasureEventTotalEntity::no);
        const auto describe = [](const auto& step) { return Format("No.{0}", step->no); };
        // The first option clears everything and is sent as 0. Behind it the position is sent as
        // the step's number, so the sorted `no` values must run from 1 without a gap.
        WireSteps<APIDevelopUserTreasureTotalClear>("TreasureEventTotalClear", Listed({"全クリア"}, steps, describe));
        // These numbers are generated from 1, so position 3 is No.3.
        WireSteps<APIDevelopUserTreasureExtraClear>("TreasureEventExtraClear",
                                                    Numbered({"全クリア"}, "No.{0}", event->extraMaxNo));
    }

    template <class Endpoint>
    void WireSteps(const std::string& row, Options steps) {
        const auto list = Fill("dropdown" + row, std::move(steps));
        // The position goes out unchanged, which is right only because each caller puts one option
        // before the numbered steps.
        SendOn<Endpoint>("buttonData" + row, [list](auto& api) { api.no = list->value.Get(); }, Restart);
    }
};

REGISTER_MODAL(ModalDebugDataReset);

}  // namespace Zd::Debug
