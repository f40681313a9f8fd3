/*
 * Fills the cells of the exchange list. The list's setup passes each article to the cell's
 * BargainItem, which draws it and remembers it. A tap on the exchange button goes the other way:
 * the cell sends its remembered article to the list's onChoose, where the owner of the list can
 * pick it up.
 */
#include "View/Bargain/BargainItem.h"

#include "Common/Extensions.h"
#include "View/Bargain/BargainGoods.h"
#include "View/Bargain/BargainOrder.h"

namespace Zd::View {

class BargainItem : public Component {
public:
    void UpdateItem(const Row<BargainArticleEntity>& article) {
        // Compared before article_ is overwritten: true means that the cell is drawn again for the
        // article it already showed.
        const bool isRefresh = article == article_;
        article_ = article;
        background->Show(article->designCode);
        goods->Show(article);
        // The name is known only after goods->Show has run for this article.
        textItemName->SetText(goods->Name());
        textNeedMedal->SetText(ToStringComma(article->useInventoryCount));
        recommend->SetActive(article->recommend);
        ShowStock(StockLeft(article), isRefresh);
    }

private:
    void Awake() override {
        // The article is read at the tap, so a cell that has been given another one sends that.
        Watch(buttonExchange->onClick, [this] { list->onChoose.OnNext(article_); });
    }

    void ShowStock(int left, bool isRefresh) const {
        soldOut->SetActive(left <= 0);
        stock->SetActive(left > 0);
        buttonExchange->SetActive(left > 0);
        // With a maxBuyCount of 5, a first showing reads "残りx5". If 2 are then bought and the same
        // article is drawn again, 3 is below 5 and the text becomes "残り3つ".
        const bool hasJustChanged = isRefresh && left < article_->maxBuyCount;
        textLastCount->SetText(hasJustChanged ? Format("残り{0}つ", left) : Format("残りx{0}", left));
    }

    Bound<BargainItemRecycleScrollSetup> list{this, "scroll"};
    Bound<DesignBackground> background{this, "background"};
    Bound<BargainGoods> goods{this, "goods"};
    Bound<Text> textItemName{this, "textItemName"};
    Bound<Text> textNeedMedal{this, "textNeedMedal"};
    Bound<Object> stock{this, "stock"};
    Bound<Text> textLastCount{this, "textLastCount"};
    Bound<ButtonOnClick> buttonExchange{this, "buttonExchange"};
    Bound<Object> recommend{this, "recommend"};
    Bound<Object> soldOut{this, "soldOut"};
    Row<BargainArticleEntity> article_;
};

REGISTER_COMPONENT(BargainItem);
REGISTER_COMPONENT(BargainItemRecycleScrollSetup);

void BargainItemRecycleScrollSetup::SetupCell(const Ref<Object>& cell, const Row<BargainArticleEntity>& article, int) {
    cell->GetComponent<BargainItem>()->UpdateItem(article);
}

}  // namespace Zd::View
