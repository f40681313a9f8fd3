// The home screen's panels for developers, which the debug dialogs switch on. They only display.

#include <set>

#include "API/Player/RecordTables.h"
#include "Common/AppParmanentData.h"
#include "Common/DateTimeExtension.h"
#include "Common/Prelude.h"
#include "Runtime/Timers.h"
#include "Service/Manager/Ads.h"

namespace Zd::Debug {

// The panels lie under it and start hidden, so in a release build none of them ever wakes.
class DebugHome : public Component {
    BoundList<Object> ufoGrids{this, "ufoGrid"};
    Bound<Object> ufoActive{this, "ufoActive"};
    Bound<Object> adPlay{this, "adPlay"};

    void Awake() override {
        if (Util::IsReleaseApp()) SetActive(false);
    }

    void Start() override {
        Watch(AppParmanentData::debugTopUFOGrid, [this](bool on) {
            for (const Ref<Object>& grid : ufoGrids) grid->SetActive(on);
        });
        Watch(AppParmanentData::debugTopUFOSetting, [this](bool on) { ufoActive->SetActive(on); });
        Watch(AppParmanentData::debugTopAdPlayView, [this](bool on) { adPlay->SetActive(on); });
    }
};

// Whether each kind of advertisement is ready.
class DebugHomeAdPlay : public Component {
    Bound<Object> adMovieOK{this, "adMovieOK"};
    Bound<Object> adMovieNG{this, "adMovieNG"};
    Bound<Object> adInterstatialOK{this, "adInterstatialOK"};
    Bound<Object> adInterstatialNG{this, "adInterstatialNG"};

    void OnEnable() override { StartRoutine(Monitor()); }

    Routine Monitor() {
        for (;;) {
            co_await Delay(1);
            Indicate(adMovieOK, adMovieNG, Manager::MovieReward::IsPlay());
            Indicate(adInterstatialOK, adInterstatialNG, Manager::Interstitial::IsPlay());
        }
    }

    static void Indicate(const Ref<Object>& ok, const Ref<Object>& ng, bool isReady) {
        ok->SetActive(isReady);
        ng->SetActive(!isReady);
    }
};

// A UFO that is still to come, with its countdown.
class DebugHomeUFOActiveItemBase : public Component {
public:
    void SetupItem(const Row<UserUfoEntity>& ufo) {
        textNo->SetText(ufo->GetUfoEntity()->name);
        Watch(Interval(1), [this, ufo] {
            textTimer->SetText(DateTimeExtension::LimitByDayNow(ufo->activeStart.Get()));
            if (ufo->IsActiveNow()) GetObject()->Destroy();
        });
    }

private:
    Bound<Text> textNo{this, "key"};
    Bound<Text> textTimer{this, "textTimer"};
};

// Lists the UFOs to come, and counts those that are due.
class DebugHomeUFOActive : public Component {
    Bound<Object> ufoActiveItemBase{this, "ufoActiveItem"};
    Bound<Text> textActive{this, "textActive"};

    void Start() override {
        Watch(AppParmanentData::debugTopUFOActiveSubject, [this] {
            textActive->SetText(
                Format("出現数: {0}", APIData::userUfoHolder.Where(&UserUfoEntity::IsActiveNow).size()));
        });
        Watch(APIData::userUfoHolder.all.RP(), [this](const Rows<UserUfoEntity>& ufos) {
            for (const Row<UserUfoEntity>& ufo : ufos) {
                if (!ufo->IsActiveNow() && listed_.insert(ufo->id).second) MakeItem(ufo);
            }
            AppParmanentData::debugTopUFOActiveSubject.OnNext();
        });
    }

    void MakeItem(const Row<UserUfoEntity>& ufo) const {
        Instantiate(ufoActiveItemBase, GetObject())->GetComponent<DebugHomeUFOActiveItemBase>()->SetupItem(ufo);
    }

    std::set<std::int64_t> listed_;
};

REGISTER_COMPONENT(DebugHome);
REGISTER_COMPONENT(DebugHomeAdPlay);
REGISTER_COMPONENT(DebugHomeUFOActiveItemBase);
REGISTER_COMPONENT(DebugHomeUFOActive);

}  // namespace Zd::Debug
