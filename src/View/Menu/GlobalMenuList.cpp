// The navigation bar's start button, and the bubble that bounces while a free gacha pull is waiting.

#include "API/Master/ConfigFilter.h"
#include "API/Master/ItemTables.h"
#include "API/Player/AccountTable.h"
#include "Engine/Tween/Tweens.h"
#include "UI/Buttons/ButtonOnClick.h"
#include "View/RunEntry/RunStart.h"

namespace Zd::View {

class GlobalMenuList : public Component {
    Bound<ButtonOnClick> buttonMain{this, "buttonMain"};

    void Awake() override { Watch(buttonMain->onClick, RunStart::Begin); }
};

// The bar shows only on Home, so there is a player whenever this is enabled.
class GlobalMenuGachaApeal : public Component {
    Bound<Object> speechBubble{this, "speechBubble"};

    void OnEnable() override {
        const Row<UserEntity> user = APIData::userHolder.GetLoginUser();
        following_ = user->RP().Subscribe([this](const Row<UserEntity>& row) { Show(row && IsViewApeal(*row)); });
    }

    void OnDisable() override {
        following_.Dispose();
        moveApeal_.Kill();
    }

    static bool IsViewApeal(const UserEntity& user) {
        const bool isGachaAd = Util::DateTimeNow() >= user.GetGachaAdEnableDateTime();
        const bool isGachaFree = user.gachaTicket >= APIData::inventoryHolder.GetGachaTicket()->maxCount;
        return isGachaAd || isGachaFree;
    }

    void Show(bool shown) {
        moveApeal_.Kill();
        speechBubble->SetActive(shown);
        if (!shown) return;
        speechBubble->transform.SetLocalPosition(Vector3(0));
        moveApeal_ = Tweens::Sequence(this)
                         .Append(Tweens::LocalJump(speechBubble, Vector3(0), 10, 1))
                         .AppendInterval(0.5F)
                         .SetLoops(Tween::forever);
    }

    Subscription following_;
    Tween moveApeal_;
};

REGISTER_COMPONENT(GlobalMenuList);
REGISTER_COMPONENT(GlobalMenuGachaApeal);

}  // namespace Zd::View
