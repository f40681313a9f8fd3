/*
 * Holds the booster tables and makes weighted draws from them. SetRandomList splits the boosters
 * into groups, from which GetRandomThreeBoostersId then draws. For timing, GetNextCount picks a
 * count that has rows, GetTotalRatio gives the range for a random number, and GetNextCourseCount
 * turns that number into a course count.
 */
#include "API/Master/BoosterTables.h"

#include <set>

#include "Runtime/Random.h"

namespace Zd::API {

BoosterHolder APIData::boosterHolder;
BoosterGroupHolder APIData::boosterGroupHolder;
BoosterTimingHolder APIData::boosterTimingHolder;

namespace {

template <class T>
int TotalRatio(const Rows<T>& rows) {
    int total = 0;
    for (const Row<T>& row : rows) total += row->ratio;
    return total;
}

// The row on whose share of the total ratio `point` falls, or an empty row.
template <class T>
Row<T> RowAt(const Rows<T>& rows, int point) {
    // With ratios 50, 30 and 20, point 60 becomes 10 and then -20, so the second row is taken.
    // Point 100 ends at 0 and finds none.
    for (const Row<T>& row : rows) {
        point -= row->ratio;
        if (point < 0) return row;
    }
    return {};
}

}  // namespace

// Needs both booster tables filled, and has to run again when either changes, because the draw
// reads only groupCount_ and groups_.
void BoosterHolder::SetRandomList() {
    groupCount_ = static_cast<int>(APIData::boosterGroupHolder.all.entities.size());
    groups_.clear();
    for (const Row<BoosterEntity>& booster : all.entities) groups_[booster->boosterGroupId].push_back(booster);
}

std::array<int, 3> BoosterHolder::GetRandomThreeBoostersId() const {
    Runtime::Random& random = Runtime::Random::Game();
    // Draws a group by number, starting from 1, so the group ids have to be consecutive.
    const int group = random.Range(0, groupCount_) + 1;
    if (!groups_.contains(group)) throw Runtime::OutOfRangeError(Runtime::Format("Booster group {0} is empty.", group));

    Rows<BoosterEntity> left = groups_.at(group);
    std::array<int, 3> ids{};
    for (int& id : ids) {
        const Row<BoosterEntity> drawn = RowAt(left, random.Range(0, TotalRatio(left)));
        // An id stays 0 when no row was drawn.
        if (drawn) id = drawn->id;
        // Keeps a booster from being drawn twice; the next total then covers only the rows left.
        std::erase(left, drawn);
    }
    return ids;
}

int BoosterTimingHolder::GetNextCount(int current) const {
    std::set<int> seen;
    int found = 0;
    for (const Row<BoosterTimingEntity>& row : all.entities) {
        // Relies on rows in ascending order of count: with 1, 1, 3, 5 and a current count of 4,
        // the result is 3. Without a row at or below the current count it is 0.
        if (row->count > current) break;
        if (seen.insert(row->count).second) found = row->count;
        if (found == current) break;
    }
    return found;
}

int BoosterTimingHolder::GetTotalRatio(int count) const {
    return TotalRatio(RowsOf(count));
}

int BoosterTimingHolder::GetNextCourseCount(int count, int rand) const {
    // A `rand` at or above GetTotalRatio for the same count finds no row and gives 0, while a
    // count without rows throws in RowsOf.
    const Row<BoosterTimingEntity> drawn = RowAt(RowsOf(count), rand);
    return drawn ? drawn->courseCount.Get() : 0;
}

Rows<BoosterTimingEntity> BoosterTimingHolder::RowsOf(int count) const {
    auto rows = Where([count](const BoosterTimingEntity& row) { return row.count == count; });
    if (rows.empty()) throw Runtime::OutOfRangeError(Runtime::Format("No booster timing has the count {0}.", count));
    return rows;
}

}  // namespace Zd::API
