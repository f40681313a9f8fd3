/*
 * Numbers the requests of each image, so that a download can tell on arrival whether a newer
 * picture has replaced it.
 */
#include "Common/Assets/ShowWhenLoaded.h"

namespace Zd::Common {
namespace {

// Lies beside an image and numbers its requests.
struct PictureRequests : Component {
    Task<> Await(Ref<Image> image, Task<Sprite> picture, Action onShown) {
        const int request = latest;
        Sprite sprite = co_await picture;
        // The image is tested first, because `latest` lies on the same object and must not be read
        // once that is gone.
        if (!image || request != latest || !sprite) co_return;
        image->SetSprite(std::move(sprite));
        Call(onShown);
    }

    int latest = 0;
};

}  // namespace

void ShowWhenLoaded(const Ref<Image>& image, Task<Sprite> picture, Action onShown) {
    // Must come first: it adds the PictureRequests that the next line gets, and outdates earlier
    // requests.
    ShowNow(image, {});
    Forget(image->GetComponent<PictureRequests>()->Await(image, std::move(picture), std::move(onShown)));
}

void ShowNow(const Ref<Image>& image, Sprite picture) {
    ++image->GetObject()->GetOrAddComponent<PictureRequests>()->latest;
    image->SetSprite(std::move(picture));
}

}  // namespace Zd::Common
