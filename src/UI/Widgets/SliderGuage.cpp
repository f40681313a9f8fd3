/*
 * Draws a count between two bounds on a slider, with its marks and text. Initialize and the values
 * pushed into onCountUp all end in Show, which redraws everything from the count and the stored
 * bounds. The bounds hold until the next Initialize.
 */
#include "UI/Widgets/SliderGuage.h"

#include "Engine/Widgets/Slider.h"

namespace Zd::UI {

REGISTER_COMPONENT(SliderGuage);

void SliderGuage::Awake() {
    // Counts pushed in before any Initialize are drawn with the initial bounds, 0 and 1.
    Watch(onCountUp, [this](int count) { Show(count); });
}

void SliderGuage::Initialize(int minValue, int maxValue, int count) {
    minValue_ = minValue;
    maxValue_ = maxValue;
    Show(count);
}

void SliderGuage::Initialize(int minValue, int maxValue, int count, std::string defaultTextProgress) {
    // The text must be stored first, as the other overload draws at once.
    defaultTextProgress_ = std::move(defaultTextProgress);
    Initialize(minValue, maxValue, count);
}

// The count stays a whole number: as a float, a score of eight digits would be rounded, and could seem to be complete.
void SliderGuage::Show(int count) const {
    // In a range of 0 to 10, a count of 12 becomes 10, and the text reads "10/10" because it uses
    // the limited value too.
    const int value = std::max(minValue_, std::min(count, maxValue_));
    const Ref<Slider> slider = GetComponent<Slider>();
    slider->SetRange(static_cast<float>(minValue_), static_cast<float>(maxValue_));
    slider->SetValue(static_cast<float>(value));

    if (const auto mark = GetObject()->Find("guageStart")) mark->SetActive(value > 0);
    if (const auto mark = GetObject()->Find("guageEnd")) mark->SetActive(value >= maxValue_);
    if (const auto text = GetObject()->Find("textProgress")) {
        text->GetComponent<Text>()->SetText(defaultTextProgress_.empty() ? Format("{0}/{1}", value, maxValue_)
                                                                         : defaultTextProgress_);
    }
}

}  // namespace Zd::UI
