#pragma once

// The icons of the costume that is worn and of the companions that cheer.

#include "Common/Prelude.h"

namespace Zd::UI {

class EquipmentIcons : public Component {
public:
    void UpdateEquipCosplay() const;
    void UpdateEquipSupporter() const;

private:
    Bound<Image> imageEquipCosplay{this, "imageEquipCosplay"};
    BoundList<Image> imageEquipSupporters{this, "imageEquipSupporter"};
};

}  // namespace Zd::UI
