#pragma once

// Three drop-down lists that together choose a date that exists, from 1900 to the end of this year.

#include "Common/Prelude.h"
#include "Engine/Widgets/Dropdown.h"
#include "Runtime/DateTime.h"

namespace Zd::Scenes {

class BirthDayPicker : public Component {
public:
    Property<DateTime> date;

private:
    void Awake() override;
    void ReadLists();

    Bound<Dropdown> dropdownY{this, "dropdownY"};
    Bound<Dropdown> dropdownM{this, "dropdownM"};
    Bound<Dropdown> dropdownD{this, "dropdownD"};
};

}  // namespace Zd::Scenes
