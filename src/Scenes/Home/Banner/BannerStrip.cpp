/*
 * Shows up to five banners one at a time and slides between them in a ring. Build makes a picture
 * and a dot for each, and Settle puts one picture at the origin. Slide places the next picture
 * beside the current one, moves the whole strip by one width and settles again. Build must have
 * run with at least one banner before Slide is called.
 */
#include "Scenes/Home/Banner/BannerStrip.h"

#include "Common/Assets/AssetManager.h"
#include "Common/AsyncTaskExtension.h"
#include "Engine/Tween/Tweens.h"

namespace Zd::Scenes::Home {
namespace {

constexpr std::size_t maxBanners = 5;
// A picture that takes longer leaves an empty place until it comes.
constexpr double pictureSeconds = 5;
constexpr float slideSeconds = 0.5F;

}  // namespace

void BannerStrip::Configure(const LayoutNode& node) {
    spriteOn_ = node.Require<Sprite>("spriteOn");
    spriteOff_ = node.Require<Sprite>("spriteOff");
}

Routine BannerStrip::Build(Rows<BannerTopEntity> banners) {
    Clear();
    // The rows were passed by value, so cutting them to five leaves the caller's list as it was.
    banners.resize(std::min(banners.size(), maxBanners));
    for (const Row<BannerTopEntity>& banner : banners) {
        const Item item{banner, Instantiate(bannerItemBase, GetObject())->GetComponent<Image>(),
                        Instantiate(dotBase, dotBase->Parent())->GetComponent<Image>()};
        items_.push_back(item);
        item.dot->SetActive(banners.size() > 1);
        const Task<Sprite> picture = AssetManager::LoadBannerTop(banner->abCode);
        // Hooked up before the wait, so a picture that comes after the time limit still finds its
        // place. The waits follow one another, so five slow pictures can take 25 seconds.
        ShowWhenLoaded(item.picture, picture);
        co_await WaitUntilTimer(pictureSeconds, [picture] { return picture.IsDone(); });
    }
    Settle(0);
}

void BannerStrip::Clear() {
    // Stopped first, since the end of a slide would settle on items that are about to be
    // destroyed.
    slide_.Kill();
    for (const Item& item : std::exchange(items_, {})) {
        item.picture->GetObject()->Destroy();
        item.dot->GetObject()->Destroy();
    }
}

void BannerStrip::Slide(int step, Action onComplete) {
    // Adding the count keeps a step back from going negative: with three banners, from 0 by -1
    // gives (0 - 1 + 3) % 3 = 2.
    const int next = (viewBannerIndex_ + step + Count()) % Count();
    At(items_, viewBannerIndex_).dot->SetSprite(spriteOff_);
    // At a width of 600, a step of 1 puts the next picture at 600 and moves the strip to -600,
    // which brings it to the middle.
    SetBannerPostion(next, step);
    slide_ = Tweens::AnchoredMove(this, {-Width() * static_cast<float>(step), 0}, slideSeconds);
    slide_.OnComplete([this, next, onComplete = std::move(onComplete)] {
        // Settling comes before the callback, so the caller finds the strip at rest with the new
        // index.
        Settle(next);
        Call(onComplete);
    });
}

void BannerStrip::SetBannerPostion(int index, int positionIndex) const {
    const Item& item = At(items_, index);
    item.picture->GetTransform().SetLocalPosition({Width() * static_cast<float>(positionIndex), 0, 0});
    item.picture->SetActive(true);
    item.dot->SetSprite(spriteOn_);
}

// That picture alone, with the strip at rest.
void BannerStrip::Settle(int index) {
    viewBannerIndex_ = index;
    // Hides pictures only. The old dot is put out in Slide, and SetBannerPostion lights the new
    // one.
    for (const Item& item : items_) item.picture->SetActive(false);
    SetBannerPostion(index, 0);
    GetTransform().SetAnchoredPosition({0, 0});
}

REGISTER_COMPONENT(BannerStrip);

}  // namespace Zd::Scenes::Home
