#pragma once

// A rarity as a row of stars, on the image of its object.

#include "Common/Prelude.h"

namespace Zd::View {

class RarityStars : public Component {
public:
    // An item without rarity has none.
    void Show(int rarity) const;
};

}  // namespace Zd::View
