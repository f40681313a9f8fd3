/*
 * Describes ranked classes, ranking periods, borders and prizes as typed rows, with one shared
 * holder for each table. A period does not store its phase: the phase is worked out from its
 * timestamps and the current time on each call, so two calls may differ across a boundary. The
 * holder finds the active period through these phases, and the next period is sought from the
 * active one's fix time.
 */
#pragma once

// The classes in which players are ranked, the ranking periods, and their prizes.

#include "API/Table/Published.h"

namespace Zd::API {

struct RunClassEntity : PublishedRow<RunClassEntity> {
    static constexpr auto table = "run_class";
    Int id{this, "id", Key};
    String name{this, "name"};
    Int minScore{this, "min_score"};
    Int downScore{this, "down_score"};

    // The published class one step up or down, or an empty row.
    Row<RunClassEntity> GetRunClassNext() const;
    Row<RunClassEntity> GetRunClassPrev() const;
};

struct RunClassRankingBorderEntity : MasterRow<RunClassRankingBorderEntity> {
    static constexpr auto table = "run_class_ranking_border";
    Int runClassId{this, "run_class_id", Key};
    Timestamp rankingStartStart{this, "ranking_start_start"};
    Timestamp rankingStartEnd{this, "ranking_start_end", Runtime::DateTime::MaxValue()};
    Int ranking{this, "ranking", Key};
};

// Only the count lies outside the key, so one class, time range and rank range can give several
// prizes, one row for each inventory item.
struct RunClassRankingPrizeInventoryEntity : MasterRow<RunClassRankingPrizeInventoryEntity> {
    static constexpr auto table = "run_class_ranking_prize_inventory";
    Int runClassId{this, "run_class_id", Key};
    Timestamp rankingStartStart{this, "ranking_start_start", Key};
    Timestamp rankingStartEnd{this, "ranking_start_end", Runtime::DateTime::MaxValue(), Key};
    Int rankingMin{this, "ranking_min", Key};
    Int rankingMax{this, "ranking_max", Key};
    Int inventoryId{this, "inventory_id", Key};
    Int inventoryForeignId{this, "inventory_foreign_id", Key};
    Int inventoryCount{this, "inventory_count"};
};

struct RunRankingEntity : WindowedRow<RunRankingEntity> {
    static constexpr auto table = "run_ranking";
    Int id{this, "id", Key};
    String name{this, "name"};
    Timestamp rankingStart{this, "ranking_start"};
    Timestamp rankingResultStart{this, "ranking_result_start"};
    Timestamp rankingEnd{this, "ranking_end", Runtime::DateTime::MaxValue()};
    Timestamp rankingFix{this, "ranking_fix", Runtime::DateTime::MaxValue()};
    Timestamp prizeEnd{this, "prize_end"};

    // The three phases: running, being counted, and fixed.
    bool IsRanking() const { return IsNowWithin(rankingStart, rankingEnd); }
    // The phases share their boundary times: the ranking end opens the count, and the fix time
    // closes it.
    bool IsRankingFixedInterval() const { return IsNowWithin(rankingEnd, rankingFix); }
    // The last phase is bounded by the row's publishEnd, not by prizeEnd.
    bool IsRankingFixed() const { return IsNowWithin(rankingFix, publishEnd); }
    // With start at 10:00, end at 20:00 and fix at 22:00, a period with the publish flag is active
    // at 21:00, while still being counted, but no longer at 23:00.
    bool IsActive() const { return publish && (IsRanking() || IsRankingFixedInterval()); }
};

// A period is active by its phases, whatever its publish window.
struct RunRankingHolder : Holder<RunRankingEntity> {
    // If periods overlap, the first match is taken; with none active the row is empty, so test it
    // before use.
    Row<RunRankingEntity> GetActiveOne() const { return First(&RunRankingEntity::IsActive); }
    Row<RunRankingEntity> GetNextPublish() const;
    // The live periods by id.
    Rows<RunRankingEntity> GetPublishAll(bool isDesc) const;
};

struct RunClassRankingPrizeInventoryHolder : Holder<RunClassRankingPrizeInventoryEntity> {
    // Gives the prizes for all time and rank ranges of the class; narrowing them to one period is
    // left to the caller.
    Rows<RunClassRankingPrizeInventoryEntity> GetRunClassRankingPrizeInventoryEntities(int runClassId) const {
        return WhereIs(&RunClassRankingPrizeInventoryEntity::runClassId, runClassId);
    }
};

using RunClassHolder = Holder<RunClassEntity>;
using RunClassRankingBorderHolder = Holder<RunClassRankingBorderEntity>;

namespace APIData {
extern RunClassHolder runClassHolder;
extern RunClassRankingBorderHolder runClassRankingBorderHolder;
extern RunClassRankingPrizeInventoryHolder runClassRankingPrizeInventoryHolder;
extern RunRankingHolder runRankingHolder;
}  // namespace APIData

}  // namespace Zd::API
