/*
 * Fills the prize card at once or lets its numbers run up. Show sets a complete state with the
 * copies from before or after the result, and LvAnime then animates the count, the gauge and the
 * level-up sign from the first state to the second. Both use the same test for whether a result
 * has a gauge. The running animation is kept in counting_, so that the next Show can stop it.
 */
#include "Scenes/GachaDirection/GachaItemPanel.h"

#include "Engine/Tween/Tweens.h"
#include "Service/Manager/Audio.h"

namespace Zd::Scenes {
namespace {

constexpr auto limitItem = "上限数を超えたものはメダルに交換しました";
constexpr auto limitMedal = "上限数を超えたものはうけとれませんでした";

bool HasGauge(const GachaResultInfo& result) {
    return result.level > 0 && !result.isBarterMedal();
}

}  // namespace

REGISTER_COMPONENT(GachaItemPanel);

void GachaItemPanel::Show(const GachaResultInfo& result, bool isAfter) {
    // A count still running from the previous prize would go on writing over the new numbers.
    counting_.Kill();
    itemName->SetText(result.name);
    itemLv->SetText(Format("Lv.{0}", result.level));
    itemGetNum->SetText(Format("x{0}", result.count));
    newMark->SetActive(result.isNew);
    itemInfo->SetActive(HasGauge(result));
    itemLimit->SetActive(result.isBarterMedal());
    itemLimit->SetText(result.level == 0 ? limitMedal : limitItem);

    const int copies = isAfter ? result.sliderCounterAfter() : result.sliderCounterBefore;
    // The very first is the thing itself and no copy, so counting back from the table gives -1.
    minParam->SetText(std::to_string(std::max(copies, 0)));
    maxParam->SetText(Format("/{0}", result.sliderMax));
    slider->SetValue(result.GaugeAt(copies));
    upSign->SetEnabled(result.isLevelUp());
    // The sign's visibility lies in its alpha, because LvAnime fades it in at the end of the
    // count.
    upSign->color.a = result.GaugeAt(copies) >= 1 ? 1 : 0;
}

void GachaItemPanel::LvAnime(const GachaResultInfo& result) {
    if (!HasGauge(result)) return;
    constexpr float seconds = 0.3F;
    // A first copy starts at -1 and is counted from 0, as Show displays it.
    const int before = std::max(result.sliderCounterBefore, 0);
    const int after = result.sliderCounterAfter();
    // The cast drops the fraction, so a count from 2 to 5 shows 5 only when the tween reaches its
    // end.
    const auto count = [this](float copies) { minParam->SetText(std::to_string(static_cast<int>(copies))); };
    const auto fill = [this](float value) { slider->SetValue(value); };

    Manager::Audio::PlaySE(SEList::se056);
    // Number and gauge run together for 0.3 seconds, then the closing sound plays, then the sign
    // fades for 0.2 seconds.
    counting_ = Tweens::Sequence(this)
                    .Append(Tweens::Value(this, static_cast<float>(before), static_cast<float>(after), seconds, count))
                    .Join(Tweens::Value(this, result.GaugeAt(before), result.GaugeAt(after), seconds, fill))
                    .AppendCallback([] { Manager::Audio::PlaySE(SEList::se057); })
                    .Append(Tweens::Fade(upSign, result.isLevelUp() ? 1 : 0, 0.2F));
}

}  // namespace Zd::Scenes
