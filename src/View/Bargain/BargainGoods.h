#pragma once

// What an article gives, in its frame and with its stars. The picture of a costume or companion opens its detail.

#include "API/Master/ShopTables.h"
#include "Common/InventoryDetail.h"
#include "UI/Buttons/ButtonOnClick.h"
#include "UI/Widgets/DesignBackground.h"
#include "View/Collection/RarityStars.h"

namespace Zd::View {

class BargainGoods : public Component {
public:
    void Show(const Row<BargainArticleEntity>& article);
    const std::string& Name() const { return goods_.name; }

private:
    void Awake() override;
    void OpenDetail() const;

    Bound<DesignBackground> frame{this, "buttonDetail"};
    Bound<ButtonOnClick> buttonDetail{this, "buttonDetail"};
    Bound<Object> markDetail{this, "markDetail"};
    Bound<Image> imageItem{this, "imageItem"};
    Bound<Text> textItemCount{this, "textItemCount"};
    Bound<RarityStars> stars{this, "stars"};

    InventoryDetail goods_;
};

}  // namespace Zd::View
