#pragma once

// The forms of the gacha scene's dialogs.

#include "Common/Prelude.h"
#include "Model/Gacha/ConsumeRule.h"
#include "Model/Gacha/GachaResults.h"

namespace Zd::View {

struct ModalGachaConfirmForm {
    static constexpr auto layout = "ModalGachaConfirm";
    Row<GachaEntity> gacha;
    Model::ConsumeType consumeType{};
    // After it has closed through its OK button.
    Action gachaExec;
};

struct GachaResultInputs {
    Row<GachaEntity> gacha;
    Model::ConsumeType consumeType{};
    // After closeExec, if the player wants to pull again.
    std::function<void(Model::ConsumeType)> gachaConfirmExec;
    // However the dialog closes.
    Action closeExec;
};

struct ModalGachaResultForm : GachaResultInputs {
    static constexpr auto layout = "ModalGachaResult";
    GachaResultData gachaResultData;
};

struct ModalGachaResultManyForm : GachaResultInputs {
    static constexpr auto layout = "ModalGachaResultMany";
    std::vector<GachaResultData> gachaResultDatas;
};

struct ModalGachaHistoryForm {
    static constexpr auto layout = "ModalGachaHistory";
};

// The odds.
struct ModalGachaRatioForm {
    static constexpr auto layout = "ModalGachaRatio";
    int gachaId = 0;
};

// No advertisement is ready.
struct ModalGachaAdNonStockForm {
    static constexpr auto layout = "ModalGachaAdNonStock";
};

// The advertisement was not watched to its end.
struct ModalGachaAdErrorForm {
    static constexpr auto layout = "ModalGachaAdError";
};

}  // namespace Zd::View
