#pragma once

// One UFO in its slot of the sky: it comes up after a while, and floats along a path until it is tapped.

#include "API/Player/RecordTables.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Tween/Tween.h"
#include "UI/Buttons/ButtonOnClick.h"

namespace Zd::Scenes::Home {

class HomeUFO : public Component {
public:
    void MakeUfo(const Row<UserUfoEntity>& userUfo);
    // Ends when it can no longer be seen.
    Tween FadeOut() const;

    OneShot<> onTouchUFO;

private:
    struct Motion {
        float seconds;
        float count;
        float speed;
        float swingWidth;

        // How far above its line the UFO is, when that much of the motion is done.
        float Swing(float progress) const;
    };

    void Configure(const LayoutNode& node) override;
    Routine Appear(Row<UserUfoEntity> userUfo);
    Routine Float();
    Tween Glide(Vector2 from, Vector2 to, Motion motion);
    Vector2 AreaPosition(Vector2 side) const;
    void Touch(const UserUfoEntity& userUfo);

    Bound<ButtonOnClick> buttonUFO{this, "buttonUFO"};
    Bound<Image> imageUFO{this, "imageUFO"};
    Bound<CanvasGroup> cgUFO{this, "ufo"};

    Motion hovering_{3, 3, 1, 20};
    Motion moving_{3, 2, 1, 40};
    RoutineHandle floating_;
    Tween moveUFO_;
};

}  // namespace Zd::Scenes::Home
