#pragma once

// The pictures of the banner carousel and their dots. One picture shows at a time, and slides out as the next comes in.

#include "API/Master/HomeTables.h"
#include "Common/Prelude.h"
#include "Engine/Tween/Tween.h"

namespace Zd::Scenes::Home {

class BannerStrip : public Component {
public:
    // Replaces the pictures by those of the first five banners, which load one after another.
    Routine Build(Rows<BannerTopEntity> banners);

    // To the next picture for 1, to the previous for -1; both wrap round.
    void Slide(int step, Action onComplete);

    int Count() const { return static_cast<int>(items_.size()); }
    Row<BannerTopEntity> Visible() const { return At(items_, viewBannerIndex_).banner; }

private:
    struct Item {
        Row<BannerTopEntity> banner;
        Ref<Image> picture;
        Ref<Image> dot;
    };

    void Configure(const LayoutNode& node) override;
    void Clear();
    void SetBannerPostion(int index, int positionIndex) const;
    void Settle(int index);
    float Width() const { return bannerItemBase->transform.Size().x; }

    Bound<Object> bannerItemBase{this, "bannerItem"};
    Bound<Object> dotBase{this, "bannerDot"};

    Sprite spriteOn_;
    Sprite spriteOff_;
    std::vector<Item> items_;
    int viewBannerIndex_ = 0;
    Tween slide_;
};

}  // namespace Zd::Scenes::Home
