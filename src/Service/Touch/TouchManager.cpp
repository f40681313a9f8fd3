/*
 * Polls the input each frame and sends the start of a touch through touchPosition to the tap
 * effects, wired once however often Init is called.
 */
#include "Service/Touch/TouchManager.h"

#include "Engine/Input/Input.h"
#include "Service/Touch/TapEffectManager.h"

namespace Zd::Service {

void TouchManager::Init() {
    if (std::exchange(initialized_, true)) return;
    Watch(touchPosition.Changes(), [](Vector2 point) { TapEffectManager::instance()->CreateTapEffect(point); });
    EveryFrame([this] {
        if (Input::IsTouchBegan()) touchPosition.SetAndNotify(Input::PointerPosition());
    });
}

}  // namespace Zd::Service
