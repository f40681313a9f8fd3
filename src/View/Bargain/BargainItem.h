#pragma once

// The setup of the exchange shop's list, whose cells show an article with its price and what is left of it.

#include "API/Master/ShopTables.h"
#include "UI/Lists/ListInitializer.h"

namespace Zd::View {

class BargainItemRecycleScrollSetup : public ListInitializer<Row<BargainArticleEntity>> {
public:
    // The article whose exchange button has been tapped.
    Subject<Row<BargainArticleEntity>> onChoose;

private:
    void SetupCell(const Ref<Object>& cell, const Row<BargainArticleEntity>& article, int itemCount) override;
};

}  // namespace Zd::View
