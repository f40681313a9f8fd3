#pragma once

// Shows one of several sprites, by number, on the image of its object. The image is hidden until the first.

#include "Common/Prelude.h"

namespace Zd::UI {

class SpriteSwitcherBase : public Component {
public:
    // 0 and below change nothing.
    Property<int> switchNo;

    void AddSprite(Sprite sprite) { sprites_.push_back(std::move(sprite)); }
    void SetSprite(int index) const;

protected:
    // The place to add the sprites.
    virtual void OnAwake() {}
    // Which of them a number stands for.
    virtual int SpriteIndex(int index) const = 0;

private:
    void Awake() final;

    std::vector<Sprite> sprites_;
};

}  // namespace Zd::UI
