// The header over the feature scenes: the player's level and balances, followed while it shows.

#include "API/Master/ItemTables.h"
#include "API/Player/AccountTable.h"
#include "Common/Extensions.h"
#include "View/Menu/HomeUserLevel.h"

namespace Zd::View {

class SceneAdditiveMenuList : public Component {
    Bound<HomeUserLevel> userLevel{this, "userLevel"};
    Bound<Object> ballCounter{this, "ballCounter"};
    Bound<Text> textBall{this, "textHeaderBall"};
    Bound<Text> textMedal{this, "textHeaderMedal"};

    void OnEnable() override {
        // The gacha has a counter of its own in this place, which leads to the shop. The header also comes back while
        // the presentation is leaving.
        const Scene top = Manager::currentSceneAdditive();
        ballCounter->SetActive(top != Scene::Gacha && top != Scene::GachaDirection);
        following_ = APIData::userHolder.all.RP().Subscribe([this](const Rows<UserEntity>& users) {
            if (!users.empty()) Show(*users.front());
        });
    }

    void OnDisable() override { following_.Dispose(); }

    void Show(const UserEntity& user) const {
        userLevel->UpdateLevel(user.level, user.totalExp);
        textBall->SetText(ToStringComma(std::min<int>(user.ball, APIData::inventoryHolder.GetBall()->maxDisplay)));
        textMedal->SetText(ToStringComma(std::min<int>(user.medal, APIData::inventoryHolder.GetMedals()->maxDisplay)));
    }

    Subscription following_;
};

REGISTER_COMPONENT(SceneAdditiveMenuList);

}  // namespace Zd::View
