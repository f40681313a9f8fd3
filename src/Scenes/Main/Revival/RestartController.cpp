/*
 * Runs the offer to go on after a crash, from the first panel to the restart or the result scene.
 * Three panels share one background, and the back key's status is changed with them, so that
 * OnBackKey knows which step to undo. A watched video and a payment in balls meet in
 * RunRestartApiExecution, which reports the revival and then starts GameRestart. The shop and the
 * legal notice are separate dialogs, and each comes back to a panel through a callback that is set
 * before the dialog opens.
 */
#include "Scenes/Main/Revival/RestartController.h"

#include "API/Player/AccountTable.h"
#include "Common/PurchaseManager.h"
#include "Scenes/Main/GameController.h"
#include "Service/Manager.h"
#include "Service/Manager/Ads.h"
#include "Service/Modal/ModalService.h"
#include "View/Shop/ShopForms.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(RestartController);

using enum MainBackKeyStatus;

namespace {

// Empty when the ball revivals are used up.
std::optional<int> BallPrice() {
    // The list is indexed by the revivals already paid with balls. With prices 1, 3 and 5 and one
    // used, the next costs 3; after three there is no price.
    const auto& prices = MainServerData::instance()->revivalInfo.oveluneUseNumber;
    const int used = MainResultData::instance()->revaivalOveluneUseCount;
    return used < std::ssize(prices) ? std::optional(prices[used]) : std::nullopt;
}

RevivalModal::Offer CurrentOffer() {
    const auto& limits = MainServerData::instance()->revivalInfo;
    const MainResultData& run = *MainResultData::instance();
    return {.score = run.score,
            .revivalsLeft = limits.totalCount - run.revivalCount,
            .ballPrice = BallPrice(),
            .hasVideo = run.revaivalVideoCount < limits.videoUseCount && Manager::MovieReward::IsPlay()};
}

}  // namespace

RestartController::RestartController() : gameController(this, "renderCamera") {}

void RestartController::Awake() {
    Watch(revivalModal->resultButton->onClick, [this] { Transition2Result(); });
    Watch(revivalModal->onTimeUp, [this] { Transition2Result(); });
    Watch(revivalModal->videoButton->onClick, [this] { VideoRevival(); });
    Watch(revivalModal->oveluneButton->onClick, [this] { OveluneRevival(); });
    // The notice can be opened from two panels, so each hands over its own way back.
    Watch(revivalModal->buttonLegal->onClick, [this] { OpenLegalNotice([this] { StartRestartTop(); }); });

    Watch(oveluneModal->okButton->onClick, [this] { PayWithBalls(); });
    Watch(oveluneModal->shopButton->onClick, [this] { OpenShop(); });
    Watch(oveluneModal->closeButton->onClick, [this] { CancelToTop(); });
    Watch(oveluneModal->buttonLegal->onClick, [this] { OpenLegalNotice([this] { ShowOveluneModal(); }); });

    Watch(videoFailureModal->closeButton->onClick, [this] { CancelToTop(); });
    Watch(Manager::Modal::onClose(), [this](const std::string& dialog) {
        // Other dialogs close through the same event and are ignored here. The action is emptied
        // as it is taken, so it runs once for each notice.
        if (dialog == View::ModalPurchaseLegalForm::layout) Call(std::exchange(afterLegalNotice_, {}));
    });
}

void RestartController::OnBackKey(MainBackKeyStatus status) {
    // Prepare, InGame and ResurrectionLegal have no branch here, so in those states this does
    // nothing.
    if (status == Resurrection) Transition2Result();
    if (status == ResurrectionEnabled || status == MovieFailure) CancelToTop();
    if (status == ResurrectionShop) CloseShop();
}

void RestartController::SetStatus(MainBackKeyStatus status) const {
    gameController->mainBackKeyController->status = status;
}

void RestartController::HidePanels() const {
    revivalModal->SetActive(false);
    oveluneModal->SetActive(false);
    videoFailureModal->SetActive(false);
}

// ---- The first panel

void RestartController::StartRestartDialog() {
    SoundLib::RevivalModalSound();
    backgroundWindow->SetActive(true);
    StartRestartTop();
}

void RestartController::StartRestartTop() {
    SetStatus(Resurrection);
    // The way back from the shop is used up once this panel shows. Left in place, it could bring
    // the panel up again after some later purchase dialog.
    PurchaseManager::instance()->purchaseCloseCallback = {};
    HidePanels();
    // The offer is worked out anew at each showing, since prices, counts and the video's
    // availability may have changed.
    revivalModal->StartModal(CurrentOffer());
}

void RestartController::CancelToTop() {
    SoundLib::OveluneModalCancelSound();
    StartRestartTop();
}

void RestartController::Transition2Result() {
    // Prepare turns the back key off here while the scene changes.
    SetStatus(Prepare);
    revivalModal->StopAllRoutines();
    SoundLib::ResultButtonSound();
    gameController->Transition2ResultScene();
}

// ---- Paying

void RestartController::VideoRevival() {
    SetStatus(Prepare);
    HidePanels();
    SoundLib::VideoButtonSound();
    // The video may end after this component has gone, so the callback holds a reference that it
    // tests before use.
    const auto finished = [self = Ref(this)](bool watched) {
        if (self) self->OnVideoFinished(watched);
    };
    Manager::MovieReward::Play(finished, AdPlaceCode::RevivalChance);
}

void RestartController::OnVideoFinished(bool watched) {
    // Only a video watched to its end counts as payment. Otherwise no count is touched, and the
    // player can return to the first panel.
    if (watched) return Manager::RebootIfFails(RunRestartApiExecution(Payment::ad));
    SetStatus(MovieFailure);
    videoFailureModal->SetActive(true);
}

void RestartController::OveluneRevival() {
    HidePanels();
    SoundLib::OveluneModalSound();
    ShowOveluneModal();
    // value() throws when there is no price, so this may be reached only while BallPrice still
    // gives one.
    oveluneModal->StartModal(APIData::userHolder.GetLoginUser()->GetBall(), BallPrice().value());
}

// Kept apart from OveluneRevival so that coming back from the legal notice shows the panel again
// without the opening sound and a second StartModal.
void RestartController::ShowOveluneModal() const {
    SetStatus(ResurrectionEnabled);
    oveluneModal->SetActive(true);
}

void RestartController::PayWithBalls() {
    // Set first, so that the back key cannot return to the offer while the payment is on its way.
    SetStatus(Prepare);
    SoundLib::OveluneModalOKSound();
    HidePanels();
    Manager::RebootIfFails(RunRestartApiExecution(Payment::ball));
}

// ---- The two dialogs

void RestartController::OpenShop() {
    SetStatus(ResurrectionShop);
    SoundLib::ShopFromOveluneModalSound();
    HidePanels();
    // Covers a shop that closes by other means than the back key; StartRestartTop then clears this
    // callback.
    PurchaseManager::instance()->purchaseCloseCallback = [self = Ref(this)] {
        if (self) self->StartRestartTop();
    };
    Manager::Modal::Create(View::ModalPurchaseShopForm{});
}

// What is open may also be a dialog that the shop has opened; the shop then comes back.
void RestartController::CloseShop() {
    // Has to be read before Close, as it decides below whether the first panel comes back.
    const std::string dialog = ModalService::instance->OpenDialog();
    if (dialog.empty()) return;
    Manager::Modal::Close();
    SoundLib::OveluneModalCancelSound();
    if (dialog == View::ModalPurchaseShopForm::layout) StartRestartTop();
}

void RestartController::OpenLegalNotice(Action returnToPanel) {
    SetStatus(ResurrectionLegal);
    SoundLib::ShopFromOveluneModalSound();
    HidePanels();
    // Stored before the dialog is created, so that its closing finds the way back.
    afterLegalNotice_ = std::move(returnToPanel);
    Manager::Modal::Create(View::ModalPurchaseLegalForm{});
}

// ---- Running on

Task<> RestartController::RunRestartApiExecution(Payment payment) {
    const Ref<MainResultData> run = MainResultData::instance();
    // The conditional picks one of the two counters, and that one is raised. A payment in balls
    // thereby moves BallPrice on to the next price.
    ++(payment == Payment::ad ? run->revaivalVideoCount : run->revaivalOveluneUseCount);

    APIRunRestart api;
    api.userRunPlayId = run->userRunPlayId;
    api.consumeType = payment;
    // Raised before it is sent, so the first revival reports 1.
    api.restartCount = ++run->revivalCount;
    co_await api.SendRequest();
    // The component may have been destroyed while the request was under way, and a routine must
    // not be started on it then.
    if (IsAlive()) StartRoutine(GameRestart());
}

Routine RestartController::GameRestart() {
    SoundLib::RevivalStartSound();
    revivalSmokeController->StartSmokeEffect();
    backgroundWindow->SetActive(false);
    gameController->GameRestart();
    // The status stays at Prepare for this second, so the back key has no effect here until the
    // run is well under way.
    co_await Delay(1);
    SetStatus(InGame);
}

}  // namespace Zd::Scenes::Main
