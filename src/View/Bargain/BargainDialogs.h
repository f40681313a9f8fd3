#pragma once

// The two steps of an exchange. Both call back once they have closed.

#include "API/Master/ShopTables.h"
#include "Common/Prelude.h"

namespace Zd::View {

// Lets the player choose how many, and makes the exchange.
struct ModalBargainExchangeConfirmForm {
    static constexpr auto layout = "ModalBargainExchangeConfirm";
    Row<BargainArticleEntity> bargainArticleEntity;
    // With the count, only after an exchange.
    std::function<void(int)> callbaclResultExec;
};

// Shows what was taken, and offers to go and look at a costume or companion.
struct ModalBargainExchangeResultForm {
    static constexpr auto layout = "ModalBargainExchangeResult";
    Row<BargainArticleEntity> bargainArticleEntity;
    int buyCount = 0;
    Action callbackCloseCosplayExec;
    Action callbackCloseOtomoExec;
};

}  // namespace Zd::View
