#pragma once

// How many of an article the player means to take, and whether they may.

#include "API/Master/ShopTables.h"
#include "Common/Prelude.h"

namespace Zd::View {

// What is left of the player's own stock of it.
int StockLeft(const Row<BargainArticleEntity>& article);
// How many more of its goods the player can hold.
int UpperLimit(const Row<BargainArticleEntity>& article);

struct BargainOrder {
    int price = 0;
    int stock = 0;
    int upperLimit = 0;
    int count = 1;

    // The count stays within the stock, and is never below 1.
    void Add(int step) { count = std::max(1, std::min(stock, count + step)); }
    bool CanLower() const { return count > 1; }
    bool CanRaise() const { return count < stock; }

    std::int64_t Total() const { return std::int64_t{count} * price; }
    // Why it cannot be had with so many medals; empty if it can.
    std::string_view Obstacle(int medals) const;
};

}  // namespace Zd::View
