/*
 * Moves the object a little each frame while its tiles are laid out ahead in the opposite
 * direction. moveCount_ links the two: it sets both the distance at which the next jump is due and
 * the places of the tiles.
 */
#include "UI/Widgets/LoadingBackgroundManager.h"

namespace Zd::UI {

REGISTER_COMPONENT(LoadingBackgroundManager);

void LoadingBackgroundManager::Configure(const LayoutNode& node) {
    node.Read("moveSpeed", moveSpeed_);
    // The layout gives the vertical step as a positive number, which is stored negative; the
    // default is negated twice and so stays as it was.
    tileStep_ = {node.Get("movePositionX", tileStep_.x), -node.Get("movePositionY", -tileStep_.y)};
}

void LoadingBackgroundManager::Awake() {
    ResetStatus();
    EveryFrame([this] { Move(); });
}

void LoadingBackgroundManager::ResetStatus() {
    GetTransform().SetAnchoredPosition({0, 0});
    moveCount_ = 1;
    PlaceTiles();
}

void LoadingBackgroundManager::Move() {
    // Dividing by the horizontal step makes x change by exactly moveSpeed_ and y in proportion, so
    // the path follows the line of the tiles.
    const Vector2 position = GetTransform().AnchoredPosition() - tileStep_ * (moveSpeed_ / tileStep_.x);
    GetTransform().SetAnchoredPosition(position);
    if (-position.x < tileStep_.x * static_cast<float>(moveCount_)) return;
    ++moveCount_;
    PlaceTiles();
}

void LoadingBackgroundManager::PlaceTiles() const {
    // When the count rises from 1 to 2, tile 1 stays at step 1 and tile 0 jumps from step 0 to
    // step 2.
    for (const int step : {moveCount_ - 1, moveCount_}) {
        bg[step % 2]->transform.SetAnchoredPosition(tileStep_ * static_cast<float>(step));
    }
}

}  // namespace Zd::UI
