#pragma once

// One keyed property of an object, in a state of an Animator or a clip of a Timeline.

#include "Engine/Core/Object.h"
#include "Engine/Tween/Ease.h"

namespace Engine {

class Track {
public:
    // A <track> element gives one track for each property that it has. `length` is the state's.
    static std::vector<Track> Read(const LayoutNode& node, float length);

    // Looks for its target in and under the animator's object.
    void Bind(Object& root);
    void Show(float seconds) const;
    // Whether both, once bound, drive one property of one object.
    bool CompetesWith(const Track& other) const {
        return property_ == other.property_ && target_.Get() == other.target_.Get();
    }

private:
    struct Property;

    Vector3 ValueAt(float seconds) const;

    const Property* property_ = nullptr;
    std::string path_;
    std::string place_;
    Ref<Object> target_;
    std::vector<float> times_;
    std::vector<Vector3> values_;
    Ease ease_ = Ease::Linear;
};

}  // namespace Engine
