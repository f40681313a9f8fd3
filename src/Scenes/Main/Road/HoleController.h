#pragma once

// A hole in the road, with a ladder in it that can be taken away.

#include "Common/Prelude.h"

namespace Zd::Scenes::Main {

class HoleController : public Component {
public:
    float holeLength() const { return holeSaize_; }
    void ladderSetActive(bool active) const { ladderObject_->SetActive(active); }

private:
    void Configure(const LayoutNode& node) override { node.Read("holeSaize", holeSaize_); }

    Bound<Object> ladderObject_{this, "ladderObject"};
    float holeSaize_ = 0;
};

}  // namespace Zd::Scenes::Main
