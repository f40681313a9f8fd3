// The exchange shop, where medals buy the articles of the live period.

#include "API/Player/AccountTable.h"
#include "Common/AppParmanentData.h"
#include "Common/DateTimeExtension.h"
#include "Common/Extensions.h"
#include "Scenes/SceneBase.h"
#include "View/Bargain/BargainDialogs.h"
#include "View/Bargain/BargainItem.h"
#include "View/System/ReloadNotice.h"

namespace Zd::Scenes::Bargain {

using namespace View;

// Looks up the active bargain once on awake and shows either the shop built from it or the
// outReview object. From then on taps drive it: a chosen article goes to Confirm, the confirmation
// dialog answers with the number bought, and ResultExec opens the result dialog. That dialog can
// lead on to the Cosplay or Otomo scene, which learns what to open from a field of
// AppParmanentData.
class BargainSceneController : public SceneBase {
    Bound<Object> inReview{this, "inReview"};
    Bound<Object> outReview{this, "outReview"};
    Bound<Text> textMedal{this, "textMedal"};
    Bound<Text> textBargainLast{this, "textPublish"};
    Bound<BargainItemRecycleScrollSetup> bargainScrollSetup{this, "scroll"};

    void OnAwake() override {
        const auto bargain = APIData::bargainHolder.GetActiveOne();
        // An empty row means that no bargain is active. Both branches go on to
        // SceneAdditiveInitializeEnd, so the scene finishes its start even with nothing to sell.
        bargain ? Open(bargain) : outReview->SetActive(true);
        SceneAdditiveInitializeEnd();
    }

    void Open(const Row<BargainEntity>& bargain) {
        inReview->SetActive(true);
        textBargainLast->SetText(DateTimeExtension::PeriodEndText(bargain->publishEnd));
        Keep(ShowReloadNoticeAt(bargain->publishEnd, "バーゲンの商品が更新されました！",
                                [this] { inReview->SetActive(false); }));

        bargainScrollSetup->Show(bargain->GetBargainArticleEntities());
        Watch(bargainScrollSetup->onChoose, [this](const Row<BargainArticleEntity>& article) { Confirm(article); });
        // The label follows the player's medal property, which is why ResultExec does not set it
        // after a purchase.
        Watch(APIData::userHolder.GetLoginUser()->medal,
              [this](int medal) { textMedal->SetText(ToStringComma(medal)); });
        Manager::Audio::PlayVOICE(VoiceList::pibbo_092);
    }

    void Confirm(const Row<BargainArticleEntity>& article) {
        // The dialog can outlive this scene, so it holds a Ref that is tested before the call, and
        // its own copy of the article.
        const auto onBought = [self = Ref(this), article](int buyCount) {
            if (self) self->ResultExec(article, buyCount);
        };
        Manager::Modal::Create(ModalBargainExchangeConfirmForm{article, onBought});
    }

    void ResultExec(const Row<BargainArticleEntity>& article, int buyCount) const {
        // Copied out because the callbacks run later. They call static methods and need neither
        // the row nor this controller.
        const int id = article->takeInventoryForeignId;
        Manager::Modal::Create(ModalBargainExchangeResultForm{
            .bargainArticleEntity = article,
            .buyCount = buyCount,
            .callbackCloseCosplayExec = [id] { SceneAdditiveCosplay(id); },
            .callbackCloseOtomoExec = [id] { SceneAdditiveOtomo(id); },
        });
        bargainScrollSetup->recycleScrollView()->Reload();
    }

    static void SceneAdditiveCosplay(int cosplayId) {
        // Set before the load starts, because the arriving scene reads it. An id above 0 opens
        // that detail, and reading it puts the field back to 0.
        AppParmanentData::cosplaySceneOpenCosplayDetailCosplayId = cosplayId;
        Forget(Manager::UnloadAndLoadSceneAdditive(Scene::Cosplay));
    }

    static void SceneAdditiveOtomo(int supporterId) {
        AppParmanentData::otomoSceneOpenOtomoDetailSupporterId = supporterId;
        Forget(Manager::UnloadAndLoadSceneAdditive(Scene::Otomo));
    }
};

REGISTER_COMPONENT(BargainSceneController);

}  // namespace Zd::Scenes::Bargain
