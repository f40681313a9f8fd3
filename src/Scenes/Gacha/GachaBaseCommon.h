#pragma once

// The pull of one gacha page: checks, confirmation, request, presentation and result dialog.

#include "Common/Prelude.h"
#include "Model/Gacha/ConsumeRule.h"
#include "Model/Gacha/GachaResults.h"

namespace Zd::Scenes {

class GachaBaseCommon : public Component {
public:
    // Opens the confirmation, or the dialog that says what is lacking. A pull that is not on offer does nothing.
    void GachaConfirm(Model::ConsumeType consumeType);

    // From the payment until the result dialog has closed or the pull has failed.
    bool isGachaExec() const { return isGachaExec_; }

protected:
    // An override must call this one.
    void Awake() override;

    Row<GachaEntity> gacha;

private:
    void OnConfirmed(Model::ConsumeType consumeType);
    void OnAdFinished(bool watched);
    Task<> GachaExecImple(Model::ConsumeType consumeType);
    Task<> Pull();
    void GachaResult();

    bool isGachaExec_ = false;
    Model::ConsumeType currentConsumeType_{};
    std::vector<GachaResultData> results_;
};

}  // namespace Zd::Scenes
