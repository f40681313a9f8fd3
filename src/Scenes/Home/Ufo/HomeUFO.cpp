/*
 * Brings one UFO to life and moves it until it is tapped. After a random delay and the loading of
 * its picture, an endless loop alternates between hovering at a point of the chosen path and
 * gliding to the next. Both are the same tween with different settings, a straight line with a
 * sine added to its height. A tap stops the loop and its current tween before it is announced
 * through onTouchUFO; the fading is left to the listener.
 */
#include "Scenes/Home/Ufo/HomeUFO.h"

#include <numbers>

#include "Common/AppParmanentData.h"
#include "Common/Assets/AssetManager.h"
#include "Engine/Tween/Tweens.h"
#include "Runtime/Random.h"
#include "Service/Manager/Audio.h"

namespace Zd::Scenes::Home {
namespace {

// The sides of a slot.
constexpr Vector2 left{-1, 0}, right{1, 0}, centerTop{0, 1}, leftBottom{-1, -1}, rightBottom{1, -1};

// The UFO hovers at each point, and goes on from the last to the first.
struct Path {
    // In sides of the slot, from -1 to 1 on both axes; AreaPosition turns them into coordinates.
    std::vector<Vector2> points;
    bool swingsOnTheWay;
};

const Path paths[] = {
    {{left, right}, true},
    {{right, left}, true},
    {{centerTop, rightBottom, leftBottom}, false},
    // Only the debug switch chooses these two.
    {{rightBottom, leftBottom, centerTop}, false},
    {{leftBottom, centerTop, rightBottom}, false},
};
// The random draw covers the first three entries, so a path that is meant to be drawn must stand
// before the debug ones and be counted here.
constexpr int drawnPaths = 3;
constexpr double pauseSeconds = 0.5;

const Path& ChoosePath() {
    const int forced = AppParmanentData::debugUFOAnimation;
    // The switch counts from 1: 4 gives index 3, while 0 leaves the choice to chance. A number
    // past the table, such as 9, falls back to the first path.
    const int index = forced > 0 ? forced - 1 : Random::Scenery().Range(0, drawnPaths);
    return paths[index < std::ssize(paths) ? index : 0];
}

}  // namespace

float HomeUFO::Motion::Swing(float progress) const {
    // Makes count * speed full waves per motion. With 3, 1 and 20 the UFO is 20 above its line at
    // a twelfth of the way. The product should be whole, so that the swing is back at 0 at the
    // end; otherwise the next motion starts with a jump.
    return std::sin(2 * std::numbers::pi_v<float> * count * speed * progress) * swingWidth;
}

void HomeUFO::Configure(const LayoutNode& node) {
    node.Read("hoveringTime", hovering_.seconds);
    node.Read("hoveringCount", hovering_.count);
    node.Read("hoveringSpeed", hovering_.speed);
    node.Read("hoveringSwingWidth", hovering_.swingWidth);
    node.Read("moveTime", moving_.seconds);
    node.Read("moveHoveringCount", moving_.count);
    node.Read("moveHoveringSpeed", moving_.speed);
    node.Read("moveHoveringSwingWidth", moving_.swingWidth);
}

void HomeUFO::MakeUfo(const Row<UserUfoEntity>& userUfo) {
    Watch(buttonUFO->onClick, [this, userUfo] { Touch(*userUfo); });
    StartRoutine(Appear(userUfo));
}

Routine HomeUFO::Appear(Row<UserUfoEntity> userUfo) {
    co_await Delay(Random::Scenery().Range(3.0F, 10.0F));
    const Sprite picture = co_await AssetManager::LoadUfo(userUfo->GetUfoEntity()->id);
    if (!picture) co_return;
    // The picture is set before the button is shown, so the UFO does not appear without it.
    imageUFO->SetSprite(picture);
    buttonUFO->SetActive(true);
    floating_ = StartRoutine(Float());
}

Routine HomeUFO::Float() {
    const Path& path = ChoosePath();
    // A copy, so that removing the swing for this path leaves the settings in moving_ as they are.
    Motion travel = moving_;
    if (!path.swingsOnTheWay) travel.swingWidth = 0;
    for (std::size_t index = 0;; ++index) {
        const Vector2 here = AreaPosition(path.points[index % path.points.size()]);
        // The remainder leads from the last point back to the first: with three points, index 2
        // goes from point 2 to point 0.
        const Vector2 next = AreaPosition(path.points[(index + 1) % path.points.size()]);
        // Start and end are the same here, so what remains is the swing on the spot.
        co_await Glide(here, here, hovering_);
        co_await Delay(pauseSeconds);
        co_await Glide(here, next, travel);
        co_await Delay(pauseSeconds);
    }
}

Tween HomeUFO::Glide(Vector2 from, Vector2 to, Motion motion) {
    const auto place = [this, from, to, motion](float progress) {
        const Vector2 onLine = from + (to - from) * progress;
        GetTransform().SetLocalPosition({onLine.x, onLine.y + motion.Swing(progress), 0});
    };
    // Puts the UFO at the start of the line at once, without waiting for the tween's first step.
    place(0);
    // Kept in the member as well as returned: Float awaits it, and Touch needs it to stop the
    // motion midway.
    return moveUFO_ = Tweens::Value(this, 0, 1, motion.seconds, place);
}

Vector2 HomeUFO::AreaPosition(Vector2 side) const {
    // In a slot of 400 by 300, a UFO 100 wide gets 200 - 25 = 175 across and 150 - 25 = 125 up, so
    // the left side lies at -175, 0. Its width counts in both directions.
    return side * (GetObject()->Parent()->transform.Size() / 2.0F - GetTransform().Size().x / 4);
}

void HomeUFO::Touch(const UserUfoEntity& userUfo) {
    buttonUFO->bEnabled = false;
    // The loop goes first, so that it cannot begin another glide once the current one is killed.
    floating_.Stop();
    moveUFO_.Kill();
    Manager::Audio::OneShotSE(userUfo.IsSpecialSE() ? SEList::se065 : SEList::se064);
    onTouchUFO.Fire();
}

Tween HomeUFO::FadeOut() const {
    return Tweens::Fade(cgUFO, 0, 1).SetEase(Ease::InOutBack);
}

REGISTER_COMPONENT(HomeUFO);

}  // namespace Zd::Scenes::Home
