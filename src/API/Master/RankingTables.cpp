/*
 * Defines the ranking holders and the lookups that go from one row to another. A class finds its
 * neighbours by id, and the search for the next period starts from the active one.
 */
#include "API/Master/RankingTables.h"

namespace Zd::API {

RunClassHolder APIData::runClassHolder;
RunClassRankingBorderHolder APIData::runClassRankingBorderHolder;
RunClassRankingPrizeInventoryHolder APIData::runClassRankingPrizeInventoryHolder;
RunRankingHolder APIData::runRankingHolder;

namespace {

// Ids are not skipped: with published classes 1, 2 and 4, the next of 2 is empty, and so is any
// unpublished neighbour.
Row<RunClassEntity> PublishedClass(int id) {
    const Row<RunClassEntity> found = APIData::runClassHolder.FirstWith(&RunClassEntity::id, id);
    return found && found->IsPublish() ? found : nullptr;
}

}  // namespace

Row<RunClassEntity> RunClassEntity::GetRunClassNext() const {
    return PublishedClass(id + 1);
}

Row<RunClassEntity> RunClassEntity::GetRunClassPrev() const {
    return PublishedClass(id - 1);
}

Row<RunRankingEntity> RunRankingHolder::GetNextPublish() const {
    const Row<RunRankingEntity> active = GetActiveOne();
    // A following period may start exactly at the active one's fix time. With none active, only
    // starts from now on count.
    const Runtime::DateTime from = active ? active->rankingFix.Get() : Common::Util::DateTimeNow();
    return First([from](const RunRankingEntity& row) { return row.publish && row.rankingStart >= from; });
}

Rows<RunRankingEntity> RunRankingHolder::GetPublishAll(bool isDesc) const {
    return SortedBy(Where(&RunRankingEntity::IsPublish), &RunRankingEntity::id,
                    isDesc ? Order::Descending : Order::Ascending);
}

}  // namespace Zd::API
