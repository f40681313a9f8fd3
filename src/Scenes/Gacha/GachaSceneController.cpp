// The gacha scene: one page for each live gacha, on a strip that slides.

#include "API/Player/AccountTable.h"
#include "Common/AppParmanentData.h"
#include "Common/CountdownTimer.h"
#include "Common/Extensions.h"
#include "Common/InitializerTask.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Tween/Tweens.h"
#include "Scenes/Gacha/GachaBase.h"
#include "Scenes/SceneBase.h"
#include "Service/Modal/ShowModal.h"
#include "Service/RequestConnectService.h"
#include "UI/Widgets/SwipeManager.h"
#include "View/Gacha/GachaDialogs.h"
#include "View/Shop/ShopForms.h"
#include "View/System/ReloadNotice.h"

namespace Zd::Scenes {

// With the presentation's effects, which must come on their beat.
class GachaAudioInitializer : public InitializerTaskAudio {
    AudioCommon::Clips ListClips() const override {
        using enum SEList;
        return {.bgms = {BGMList::bgm003},
                .jingles = {JingleList::jingle011, JingleList::jingle012, JingleList::jingle013, JingleList::jingle014,
                            JingleList::jingle015},
                .ses = {se040, se043, se049, se050, se051, se052, se053, se054, se055, se056, se057, se058},
                .voices = {VoiceList::pibbo_064}};
    }
};

// Initialize runs once and ends in a first SlideTo. From then on arrows, swipes and the end timer
// drive the scene, and SlideTo is the one place that changes gachaIndex_.
class GachaSceneController : public SceneBase {
    Bound<Text> textUserBall{this, "textUserBall"};
    Bound<CanvasGroup> gachaParent{this, "gachaParent"};
    Bound<Object> gachaBaseObj{this, "gachaBaseObj"};
    Bound<Object> pageParentObj{this, "pageParentObj"};
    Bound<ButtonOnClick> buttonGachaHistory{this, "buttonGachaHistory"};
    Bound<ButtonOnClick> buttonSlideLeft{this, "buttonSlideLeft"};
    Bound<ButtonOnClick> buttonSlideRight{this, "buttonSlideRight"};
    Bound<ButtonOnClick> buttonPayment{this, "buttonPayment"};
    Bound<SwipeManager> gachaSlide{this, "gachaSlide"};
    Bound<Object> gachaMainte{this, "gachaMainte"};

    // AddPage appends to both lists together, so one index names a page and its dot, and
    // ShowControls walks both with a single counter.
    std::vector<Ref<GachaBase>> gachaBases_;
    std::vector<Ref<Image>> pageDots_;
    // Stays -1 until the first SlideTo, which clamps it to the range from 0 to gachaCount() - 1.
    int gachaIndex_ = -1;

    void OnAwake() override {
        Watch(buttonSlideLeft->onClick, [this] { StartRoutine(SlideTo(gachaIndex_ - 1)); });
        Watch(buttonSlideRight->onClick, [this] { StartRoutine(SlideTo(gachaIndex_ + 1)); });
        Watch(gachaSlide->OnSwipeLeft, [this] { SwipeAs(buttonSlideRight); });
        Watch(gachaSlide->OnSwipeRight, [this] { SwipeAs(buttonSlideLeft); });
        Watch(buttonGachaHistory->onClick, ShowModal<View::ModalGachaHistoryForm>);
        Watch(buttonPayment->onClick, ShowModal<View::ModalPurchaseShopForm>);
        Watch(APIData::userHolder.GetLoginUser()->ball,
              [this](int ball) { textUserBall->SetText(ToStringComma(ball)); });
        SetUp(Initialize());
    }

    // A swipe goes through the arrow's own event, and the arrow's visibility is its guard.
    // ShowControls hides both arrows during a slide and the outer one at each end of the strip, so
    // a swipe at those moments makes no sound and no move.
    static void SwipeAs(const Ref<ButtonOnClick>& arrow) {
        if (!arrow->IsActiveSelf()) return;
        Manager::Audio::PlaySE(SEList::se006);
        arrow->onClick.OnNext();
    }

    Routine Initialize() {
        Manager::Request::ConnectStart();
        // Asked for before the pages are built and awaited after them, so that the two waits can
        // overlap.
        const Task<> audio = GetObject()->AddComponent<GachaAudioInitializer>()->OnInitializedAsync();
        try {
            co_await InitializeController();
            co_await audio;
        } catch (...) {
            // ConnectEnd must match ConnectStart on the failing path too. The exception is then
            // passed on, so the music and the end of the scene's initialization are not reached.
            Manager::Request::ConnectEnd();
            throw;
        }
        Manager::Request::ConnectEnd();
        Manager::Audio::PlayBGM(BGMList::bgm003);
        SceneAdditiveInitializeEnd();
        Manager::Audio::PlayVOICE(VoiceList::pibbo_064);
    }

    Routine InitializeController() {
        const Rows<GachaEntity> gachas = APIData::gachaHolder.GetAll();
        gachaMainte->SetActive(gachas.empty());
        gachaSlide->SetActive(!gachas.empty());
        // The rest needs at least one page: with none, the clamp in SlideTo would have an upper
        // bound of -1, and front() would read an empty list.
        if (gachas.empty()) co_return;

        for (const Row<GachaEntity>& gacha : gachas) AddPage(gacha);
        // The strip is first shown when all pages report their contents complete, so no
        // half-filled page slides into view.
        co_await WaitUntil([this] {
            return std::ranges::all_of(gachaBases_, [](const auto& page) { return page->isUpdateGachaComplete(); });
        });
        co_await SlideTo(TakeDefaultIndex(gachas));
        // One timer serves the whole strip. It takes its time from the list sorted by publishEnd,
        // not from the page in view.
        ReloadCountDownTimer(SortedBy(gachas, &GachaEntity::publishEnd).front()->publishEnd);
    }

    // The wanted id is a request for one visit, such as a banner leaves behind. With ids 7, 9 and
    // 12 and 9 wanted, the result is 1 and the request is reset through the reference. An id that
    // is not in the list gives the first page and stays stored.
    static int TakeDefaultIndex(const Rows<GachaEntity>& gachas) {
        int& wanted = AppParmanentData::gachaSceneDefaultGachaId;
        const auto found = std::ranges::find(gachas, wanted, [](const auto& gacha) { return gacha->id.Get(); });
        if (found == gachas.end()) return 0;
        wanted = 0;
        return static_cast<int>(found - gachas.begin());
    }

    // Pages lie one template width apart. At a width of 800 the third page stands at 1600, and
    // SlideTo brings it into view by moving the parent to -1600.
    float OffsetOf(int index) const { return gachaBaseObj->transform.Size().x * static_cast<float>(index); }
    int gachaCount() const { return static_cast<int>(gachaBases_.size()); }

    void AddPage(const Row<GachaEntity>& gacha) {
        const auto page = Instantiate(gachaBaseObj, gachaParent->GetObject())->GetComponent<GachaBase>();
        // The page is not yet in the list, so the count is its own index: 0 for the first, 1 for
        // the second.
        page->GetTransform().SetAnchoredPosition({OffsetOf(gachaCount()), 0});
        page->UpdateGacha(gacha);
        gachaBases_.push_back(page);
        pageDots_.push_back(Instantiate(pageParentObj, pageParentObj->Parent())->GetComponent<Image>());
    }

    Routine SlideTo(int index) {
        // The index is set before the move, so the last ShowControls already judges the arrows by
        // the page that is arriving.
        gachaIndex_ = std::clamp(index, 0, gachaCount() - 1);
        ShowControls(false);
        co_await Tweens::AnchoredMove(gachaParent, {-OffsetOf(gachaIndex_), 0}, 0.3F);
        ShowControls(true);
    }

    // While the strip moves, no page is enabled, both arrows are hidden and all dots are off. At
    // rest on the last of three pages, index 2, the left arrow shows and the right one does not,
    // since 2 + 1 is not below 3.
    void ShowControls(bool atRest) const {
        gachaParent->interactable = atRest;
        buttonGachaHistory->bInteractable = atRest;
        buttonSlideLeft->SetActive(atRest && gachaIndex_ > 0);
        buttonSlideRight->SetActive(atRest && gachaIndex_ + 1 < gachaCount());
        for (int i = 0; i < gachaCount(); ++i) {
            const bool isInFront = atRest && i == gachaIndex_;
            At(gachaBases_, i)->EnableGacha(isInFront);
            At(pageDots_, i)->SetSprite(Resources::GetSprite(isInFront ? "ui/dot_on" : "ui/dot_off"));
        }
    }

    void ReloadCountDownTimer(DateTime next) {
        Watch(CountdownTimer::CreateCountdownTimer(next), [] {}, [this] { StartRoutine(ViewGachaUpdate()); });
    }

    // A pull that has been paid for is shown to its end first.
    Routine ViewGachaUpdate() const {
        co_await WaitUntil(
            [this] { return std::ranges::none_of(gachaBases_, [](const auto& page) { return page->isGachaExec(); }); });
        View::ShowReloadNotice("ガチャが更新されました！");
    }
};

REGISTER_COMPONENT(GachaSceneController);

}  // namespace Zd::Scenes
