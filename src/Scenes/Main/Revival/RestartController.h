#pragma once

// Offers a revival after a game over, for a video or for balls. Its panels belong to the run's scene; only the shop
// and the legal notice are dialogs, and they open in a panel's place.

#include "API/Endpoints/RunEndpoints.h"
#include "Scenes/Main/Revival/RevivalPanels.h"
#include "Scenes/Main/RevivalFlow.h"

namespace Zd::Scenes::Main {

class RestartController : public RevivalFlow {
public:
    RestartController();

    void StartRestartDialog() override;
    void OnBackKey(MainBackKeyStatus status) override;

private:
    using Payment = APIRunRestart::EnumConsumeType;

    void Awake() override;
    void SetStatus(MainBackKeyStatus status) const;
    void HidePanels() const;

    void StartRestartTop();
    void CancelToTop();
    void Transition2Result();

    void VideoRevival();
    void OnVideoFinished(bool watched);
    void OveluneRevival();
    void ShowOveluneModal() const;
    void PayWithBalls();

    void OpenShop();
    void CloseShop();
    void OpenLegalNotice(Action returnToPanel);

    Task<> RunRestartApiExecution(Payment payment);
    Routine GameRestart();

    Bound<GameController> gameController;
    Bound<Object> backgroundWindow{this, "backgroundWindow"};
    Bound<RevivalModal> revivalModal{this, "revivalModal"};
    Bound<OveluneModal> oveluneModal{this, "oveluneModal"};
    Bound<VideoFailureModal> videoFailureModal{this, "videoFailureModal"};
    Bound<RevivalSmokeController> revivalSmokeController{this, "revivalSmokeController"};

    Action afterLegalNotice_;
};

}  // namespace Zd::Scenes::Main
