// The scenes Cosplay and Otomo: a collection as a filtered grid of tiles.

#include "API/Player/CollectionTables.h"
#include "Common/AppParmanentData.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Tween/Tweens.h"
#include "Model/Collection/CollectionFilter.h"
#include "Scenes/SceneBase.h"
#include "Service/RequestConnectService.h"
#include "UI/Buttons/ButtonImageOnOff.h"
#include "UI/Items/EquipmentIcons.h"
#include "UI/Lists/ListInitializer.h"
#include "View/Collection/CollectionItem.h"

namespace Zd::Scenes {

// Shows one side of the collection, costumes or supporters, with the same template code for both.
// Side supplies the items, their filter and the dialogs, while the two controllers at the end add
// the scene to switch to, the greeting and the handed-over id. Changes of filter or order end in
// ReloadAndPostionReset, and a closed detail in ReloadAndPostionDefault; both filter the live
// items anew and pass them to the scroll setup. The setup gives every tile the scene's callbacks,
// through which the tiles' dialogs report back.
template <class Side>
class CollectionScrollSetup : public TileListInitializer<int> {
public:
    Action callbackReload;
    Action callbackClose;

private:
    void SetupTile(const Ref<Object>& tile, const int& id, int index) override {
        const auto item = tile->GetComponent<View::CollectionItem<Side>>();
        // The callbacks go in before UpdateItem and again at each setup, so a tile that is set up
        // for another id still carries them.
        item->callbackReload = callbackReload;
        item->callbackClose = callbackClose;
        item->UpdateItem(id, index);
    }
};

// The base of both scenes. The handed-over id is kept by reference and is written as well as read,
// so it must outlive the scene; both controllers pass a static field of AppParmanentData.
template <class Side>
class CollectionScene : public SceneBase {
protected:
    // `handedOverId` names the one whose detail opens on arrival.
    CollectionScene(Scene other, VoiceList greeting, int& handedOverId)
        : other_(other), greeting_(greeting), handedOverId_(handedOverId) {}

    void OnAwake() override {
        Watch(buttonOther->onClick, [this] { Forget(Manager::UnloadAndLoadSceneAdditive(other_)); });
        Watch(buttonFilter->onClick, [this] {
            Manager::Modal::Create(typename Side::FilterForm{WhileAlive(&CollectionScene::ReloadAndPostionReset)});
        });
        Watch(buttonOrderOnOff->onPostUpdateState, [this](ButtonState state) {
            // Off stands for descending. OrderOnOff maps the other way when it restores the
            // button, so the two must be changed together.
            Side::Items().Filter().desc = state == ButtonState::Off;
            ReloadAndPostionReset();
        });
        OrderOnOff();
        SetUp(Initialize());
    }

    Bound<EquipmentIcons> equipment{this, "equipment"};

private:
    using ButtonState = ButtonImageOnOff::ButtonState;

    Bound<Text> textCount{this, "textCount"};
    Bound<ButtonOnClick> buttonOther{this, "buttonOther"};
    Bound<CollectionScrollSetup<Side>> scrollSetup{this, "scroll"};
    Bound<CanvasGroup> textFilter{this, "textFilter"};
    Bound<ButtonOnClick> buttonFilter{this, "buttonFilter"};
    Bound<ButtonImageOnOff> buttonOrderOnOff{this, "buttonOrderOnOff"};
    Bound<Object> textNonItem{this, "textNonItem"};

    Scene other_;
    VoiceList greeting_;
    int& handedOverId_;
    Model::CollectionFilter filter_{Side::Items().Filter()};
    Tween filterAnima_;

    // For dialogs, which can outlive the scene.
    Action WhileAlive(void (CollectionScene::*operation)()) {
        // The Ref is tested at the moment of the call, so a callback that comes after the scene
        // has gone does nothing.
        return [scene = Ref(this), operation] {
            if (scene) ((*scene).*operation)();
        };
    }

    Routine Initialize() {
        co_await NextFrame();
        // Both callbacks must be set before the first Show, because SetupTile copies them into the
        // tiles as they are at that moment.
        scrollSetup->callbackReload = WhileAlive(&CollectionScene::Reload);
        scrollSetup->callbackClose = WhileAlive(&CollectionScene::ReloadAndPostionDefault);
        ReloadAndPostionDefault();
        // Counts the whole collection, whatever the filter hides: 12 owned of 80 live items give
        // "12/80".
        textCount->SetText(Format("{0}/{1}", Side::Items().OwnedCount(), Side::Items().Live().size()));
        Reload();
        SceneAdditiveInitializeEnd();
        Manager::Audio::PlayVOICE(greeting_);
        // An id of 0 means that nobody asked for a detail, as when the scene is entered in the
        // ordinary way.
        if (handedOverId_ > 0) Forget(OpenHandedOverDetail());
    }

    Task<> OpenHandedOverDetail() {
        // The exchange takes the id and leaves 0 behind before the first wait, so the next arrival
        // does not open the same detail again.
        const typename Side::DetailForm form{std::exchange(handedOverId_, 0), scrollSetup->callbackReload,
                                             scrollSetup->callbackClose, true};
        Manager::Request::ConnectStart();
        // The wait also ends when the scene goes away. Otherwise ConnectEnd might not be reached,
        // and the ConnectStart above would stay unmatched.
        co_await WaitUntil([this] { return Manager::Modal::IsCreate() || !IsAlive(); });
        if (IsAlive()) Manager::Modal::Create(form);
        Manager::Request::ConnectEnd();
    }

    void OrderOnOff() const {
        buttonOrderOnOff->UpdateState(Side::Items().Filter().desc ? ButtonState::Off : ButtonState::On, false);
        buttonOrderOnOff->UpdateImage();
    }

    // A change of costume can close the third cheer slot.
    void Reload() {
        equipment->UpdateEquipCosplay();
        equipment->UpdateEquipSupporter();
    }

    void ReloadAndPostionDefault() {
        scrollSetup->Show(filter_.FilterOrder(Side::Items().Live()));
        // Read after Show, since the count is that of the filtered list just handed over. It tells
        // an empty result from a filled grid.
        textNonItem->SetActive(scrollSetup->counts() == 0);
        FilterAnima();
    }

    void ReloadAndPostionReset() {
        ReloadAndPostionDefault();
        // Only a new filter or order asks for this reset. Closing a detail refreshes the grid
        // without it.
        StartRoutine(scrollSetup->recycleScrollView()->PostionReset(0.5F));
    }

    void FilterAnima() {
        // The label pulses while the filter narrows the list. Without narrowing the tween is
        // killed first and the alpha set after it, so that the tween cannot write over the 0. A
        // pulse that is already running is left alone, because this runs at every refresh and
        // would otherwise start over each time.
        if (!Side::Items().Filter().IsNarrowing()) {
            filterAnima_.Kill();
            textFilter->alpha = 0;
        } else if (!filterAnima_.IsActive()) {
            textFilter->alpha = 1;
            filterAnima_ =
                Tweens::Fade(textFilter, 0, 0.8F).SetEase(Ease::InOutCubic).SetLoops(Tween::forever, LoopType::Yoyo);
        }
    }
};

class CosplaySceneController : public CollectionScene<View::CosplaySide> {
public:
    CosplaySceneController()
        : CollectionScene(Scene::Otomo, VoiceList::pibbo_024,
                          AppParmanentData::cosplaySceneOpenCosplayDetailCosplayId) {}
};

class OtomoSceneController : public CollectionScene<View::OtomoSide> {
public:
    OtomoSceneController()
        : CollectionScene(Scene::Cosplay, VoiceList::pibbo_034,
                          AppParmanentData::otomoSceneOpenOtomoDetailSupporterId) {}

private:
    void OnAwake() override {
        // The base wires the buttons and starts Initialize. Without this call the scene would stay
        // empty and never report that it is ready.
        CollectionScene::OnAwake();
        // Passes over the first notification, since Initialize draws the equipment anyway through
        // Reload. Later changes to the supporters redraw only their part.
        Watch(APIData::userSupporterHolder.all.RP().Skip(1), [this] { equipment->UpdateEquipSupporter(); });
    }
};

using CosplayItemRecycleScrollSetup = CollectionScrollSetup<View::CosplaySide>;
using OtomoItemRecycleScrollSetup = CollectionScrollSetup<View::OtomoSide>;

REGISTER_COMPONENT(CosplayItemRecycleScrollSetup);
REGISTER_COMPONENT(OtomoItemRecycleScrollSetup);
REGISTER_COMPONENT(CosplaySceneController);
REGISTER_COMPONENT(OtomoSceneController);

}  // namespace Zd::Scenes
