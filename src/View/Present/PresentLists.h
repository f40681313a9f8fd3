#pragma once

// The setups of the present box's two lists.

#include "API/Player/PresentTables.h"
#include "UI/Lists/ListInitializer.h"

namespace Zd::View {

class PresentItemRecycleScrollSetup : public ListInitializer<Row<UserPresentEntity>> {
public:
    // The id of a present whose button has been tapped.
    Subject<std::int64_t> onReceive;

private:
    void SetupCell(const Ref<Object>& cell, const Row<UserPresentEntity>& present, int itemCount) override;
};

class PresentHistoryItemRecycleScrollSetup : public ListInitializer<Row<UserPresentHistoryEntity>> {
    void SetupCell(const Ref<Object>& cell, const Row<UserPresentHistoryEntity>& history, int itemCount) override;
};

}  // namespace Zd::View
