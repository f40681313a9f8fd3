#pragma once

// The dialogs between the start button and a run: the run menu with its booster gacha, and the medal warning.

#include "API/Endpoints/GachaEndpoints.h"
#include "API/Master/BoosterTables.h"
#include "API/Master/GachaTables.h"
#include "Common/Prelude.h"

namespace Zd::View {

using BoosterConsumeType = APIBoosterGachaPull::EnumConsumeType;

struct ModalRunMenuForm {
    static constexpr auto layout = "ModalRunMenu";
    Action runStartCallback;
};

// Today's run medals are near their limit. It starts the run itself.
struct ModalMedalLimitedForm {
    static constexpr auto layout = "ModalMedalLimited";
    // Sounds the warning, once however often the dialog steps aside.
    ModalMedalLimitedForm();
};

// No movie is ready for a pull.
struct ModalAdNonStockForm {
    static constexpr auto layout = "ModalAdNonStock";
};

struct ModalBoosterGachaConfirmForm {
    static constexpr auto layout = "ModalBoosterGachaConfirm";
    Row<BoosterGachaEntity> boosterGacha;
    BoosterConsumeType consumeType{};
    // The booster that the pull would replace, or 0.
    int exchangeBoosterId = 0;
};

struct ModalBoosterGachaResultForm {
    static constexpr auto layout = "ModalBoosterGachaResult";
    Row<BoosterEntity> booster;
    Row<BoosterGachaEntity> boosterGacha;
};

struct ModalBoosterGachaRatioForm {
    static constexpr auto layout = "ModalBoosterGachaRatio";
    int boosterGachaId = 0;
};

struct ModalBoosterGachaHelpForm {
    static constexpr auto layout = "ModalBoosterGachaHelp";
    int boosterGachaId = 0;
};

}  // namespace Zd::View
