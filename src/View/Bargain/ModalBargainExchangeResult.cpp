/*
 * Shows the goods of a finished exchange in one of three ways: a costume tile, a companion tile or
 * a plain picture. The two tiles come with a button that leads on to their scene. A tap on it
 * stores the matching callback and closes the dialog, and OnPostClosed runs what was stored.
 */
#include "API/Master/ItemTables.h"
#include "Service/Manager/Audio.h"
#include "Service/Modal/Modal.h"
#include "View/Bargain/BargainDialogs.h"
#include "View/Bargain/BargainGoods.h"
#include "View/Collection/CollectionItem.h"

namespace Zd::View {

class ModalBargainExchangeResult : public Modal<ModalBargainExchangeResultForm> {
    Bound<ButtonOnClick> buttonCosplayScene{this, "buttonCosplayScene"};
    Bound<ButtonOnClick> buttonOtomoScene{this, "buttonOtomoScene"};
    Bound<Text> textItemName{this, "textItemName"};
    Bound<Text> textItemBuyCount{this, "textItemBuyCount"};
    Bound<CosplayItem> cosplayItem{this, "cosplayItem"};
    Bound<OtomoItem> otomoItem{this, "otomoItem"};
    Bound<Object> picturePlain{this, "picturePlain"};
    // Set only by CloseFor, so it is empty when the dialog closes in another way.
    Action jump_;

    void OnAwake() override {
        Watch(buttonCosplayScene->onClick, [this] { CloseFor(form->callbackCloseCosplayExec); });
        Watch(buttonOtomoScene->onClick, [this] { CloseFor(form->callbackCloseOtomoExec); });
    }

    void OnInit() override {
        const auto goods = InventoryDetail::Make(form->bargainArticleEntity);
        textItemName->SetText(Format("{0}を", goods.name));
        textItemBuyCount->SetText(Format("{0}つ交換しました！", form->buyCount));
        // Each branch only switches its own objects on. The tiles, their buttons and the plain
        // picture therefore have to start hidden in the layout.
        if (goods.inventoryId == InventoryData::IdCosplay) {
            ShowTile(*cosplayItem, *buttonCosplayScene, goods.inventoryForeignId);
        } else if (goods.inventoryId == InventoryData::IdSupporter) {
            ShowTile(*otomoItem, *buttonOtomoScene, goods.inventoryForeignId);
        } else {
            picturePlain->SetActive(true);
        }
        Manager::Audio::PlayVOICE(VoiceList::pibbo_094);
    }

    static void ShowTile(auto& tile, const ButtonOnClick& jumpButton, int id) {
        jumpButton.SetActive(true);
        tile.SetActive(true);
        // The last argument keeps the "new" mark off, even for goods the player has just received.
        tile.UpdateItem(id, 0, false);
    }

    // The callback is kept until the dialog has closed, so that a change of scene does not begin
    // beneath it.
    void CloseFor(Action jump) {
        jump_ = std::move(jump);
        Close();
    }

    void OnPostClosed() override { Call(jump_); }
};

REGISTER_MODAL(ModalBargainExchangeResult);

}  // namespace Zd::View
