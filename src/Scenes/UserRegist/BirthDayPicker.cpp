/*
 * Fills three lists and turns their choices into one date. The years run down from the present
 * one, and the days are rebuilt to fit the chosen year and month. A change in one list leads to
 * ReadLists, which corrects the day before it publishes the date.
 */
#include "Scenes/UserRegist/BirthDayPicker.h"

#include "Common/Util.h"
#include "Runtime/Strings.h"

namespace Zd::Scenes {
namespace {

constexpr int firstYear = 1900;
constexpr int presetAge = 30;

// Upwards or downwards, with both ends.
std::vector<std::string> Numbers(int from, int to) {
    const int step = from <= to ? 1 : -1;
    std::vector<std::string> numbers;
    // Stops one step past the end: from 3 to 1 gives 3, 2, 1.
    for (int number = from; number != to + step; number += step) numbers.push_back(std::to_string(number));
    return numbers;
}

}  // namespace

REGISTER_COMPONENT(BirthDayPicker);

void BirthDayPicker::Awake() {
    dropdownY->SetOptions(Numbers(Util::DateTimeNow().Year(), firstYear));
    // An index, not a year: in 2020 entry 30 is 1990.
    dropdownY->SetValue(presetAge);
    dropdownM->SetOptions(Numbers(1, 12));
    for (const Ref<Dropdown>& list : std::initializer_list<Ref<Dropdown>>{dropdownY, dropdownM, dropdownD}) {
        Watch(list->value, [this] { ReadLists(); });
    }
}

// A day that the month lacks becomes its first.
void BirthDayPicker::ReadLists() {
    const int year = ParseInt(dropdownY->Caption());
    const int month = dropdownM->value.Get() + 1;
    const int days = DateTime::DaysInMonth(year, month);
    // The index counts from 0: the 31st is 30, which is too high for April's 30 days, so the 1st
    // is chosen.
    if (dropdownD->value.Get() >= days) dropdownD->SetValue(0);

    const int day = dropdownD->value.Get() + 1;
    // Rebuilt only when the length differs. Setting the value may lead back here through the
    // watch, and the matching length then ends it.
    if (std::ssize(dropdownD->Options()) != days) {
        dropdownD->SetOptions(Numbers(1, days));
        dropdownD->SetValue(day - 1);
    }
    date = DateTime(year, month, day);
}

}  // namespace Zd::Scenes
