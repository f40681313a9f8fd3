#pragma once

// Gives the image of its object the look that a master row's design code names. The layout lists the looks as
// <design code="..." sprite="..."/>; the image's own sprite stands in for any other code.

#include <map>

#include "Common/Prelude.h"

namespace Zd::UI {

class DesignBackground : public Component {
public:
    // The empty code asks for the look "default".
    void Show(const std::string& designCode) const;

private:
    void Configure(const LayoutNode& node) override;

    std::map<std::string, Sprite> sprites_;
    Sprite fallback_;
};

}  // namespace Zd::UI
