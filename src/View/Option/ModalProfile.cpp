// The player's record, which it follows while it is open.

#include "API/Master/ConfigFilter.h"
#include "API/Master/RunSettingFilter.h"
#include "API/Player/AccountTable.h"
#include "Common/Assets/AssetManager.h"
#include "Common/Assets/ShowWhenLoaded.h"
#include "Config/Constants.h"
#include "Engine/Widgets/Slider.h"
#include "Platform/SystemShell.h"
#include "Service/Manager.h"
#include "Service/Manager/Social.h"
#include "Service/Modal/Modal.h"
#include "Service/Modal/ShowModal.h"
#include "View/Account/BirthDayDialogs.h"
#include "View/Option/OptionDialogs.h"

namespace Zd::View {

// Most texts hang on a watched field of the user's row, so a change made from a dialog opened on
// top, such as a new name, shows here without reopening.
class ModalProfile : public Modal<ModalProfileForm> {
    // The number of steps in the experience bar: the slider runs from 0 to 200 and is filled in
    // whole steps.
    static constexpr std::int64_t expFraction = 200;

    Bound<Text> textName{this, "textName"};
    Bound<Text> textUserLevel{this, "textUserLevel"};
    Bound<Slider> sliderExp{this, "sliderExp"};
    Bound<Text> textExp{this, "textExp"};
    Bound<Text> textLevelBonus{this, "textLevelBonus"};
    Bound<Text> textHighScore{this, "textHighScore"};
    Bound<Text> textHighDistance{this, "textHighDistance"};
    Bound<Text> textPlayCount{this, "textPlayCount"};
    Bound<Image> imageClassIcon{this, "imageClassIcon"};
    Bound<Text> textClass{this, "textClass"};
    Bound<Text> textPlayerID{this, "textPlayerID"};
    Bound<ButtonOnClick> buttonNameChange{this, "buttonNameChange"};
    Bound<ButtonOnClick> buttonPlayerIDCopy{this, "buttonPlayerIDCopy"};
    Bound<ButtonOnClick> buttonPlayerIDShare{this, "buttonPlayerIDShare"};
    Bound<ButtonOnClick> buttonBirthDayInfo{this, "buttonBirthDayInfo"};
    Row<UserEntity> user_;

    void OnAwake() override {
        // This has to come first, since all the watchers below and the later button clicks read
        // the row through user_.
        user_ = APIData::userHolder.GetLoginUser();
        Watch(user_->name, [this](const std::string& name) { textName->SetText(name); });
        Watch(user_->playerid,
              [this](std::int64_t id) { textPlayerID->SetText(Format("{0:#### #### #### ####}", id)); });
        Watch(user_->runClassId, [this](int id) { ShowClass(id); });
        FollowLevel();
        FollowFigure(user_->maxScore, APIData::runSettingFilter.maxScore(), textHighScore, "{0:#,0}");
        FollowFigure(user_->maxDistance, APIData::runSettingFilter.maxDistance(), textHighDistance, "{0:#,0}m");
        FollowFigure(user_->runEndCount, Config::Constants::maxPlaycountDisplay, textPlayCount, "{0:#,0}");
        WireButtons();
        Manager::Audio::PlayVOICE(VoiceList::pibbo_134);
    }

    // The level row is captured by value in both watchers, so it stays available after this method
    // returns. Both exp and totalExp are watched because ShowExp draws the text from the first and
    // the bar from the second.
    void FollowLevel() {
        const Row<LevelUserEntity> level = user_->GetLevelUserEntity();
        Watch(user_->level, [this](int number) { textUserLevel->SetText(std::to_string(number)); });
        textLevelBonus->SetText(Format("x{0}%", level->runScoreLevelBonusPercent));
        sliderExp->SetRange(0, expFraction);
        Watch(user_->exp, [this, level] { ShowExp(*level); });
        Watch(user_->totalExp, [this, level] { ShowExp(*level); });
    }

    void ShowExp(const LevelUserEntity& level) const {
        // A next total of zero or less marks the last level: the bar is shown full and no figures
        // are given.
        if (level.userLevelupTotalExpNext <= 0) {
            sliderExp->SetValue(expFraction);
            textExp->SetText("Lv.MAX");
            return;
        }
        // The bar shows progress within the level, not since the start. With a level from 1000 to
        // 1500 and a total of 1200, it gets 200 * 200 / 500 = 80 of 200 steps. Multiplying before
        // dividing keeps the fraction, and expFraction makes the product 64-bit. A span of 0 would
        // divide by zero, so it gives an empty bar.
        const int span = level.userLevelupTotalExpNext - level.userLevelupTotalExp;
        const std::int64_t filled = span == 0 ? 0 : (user_->totalExp - level.userLevelupTotalExp) * expFraction / span;
        sliderExp->SetValue(static_cast<float>(filled));
        textExp->SetText(Format("{0:#,0}/{1:#,0}", user_->exp, level.userLevelupExpNext));
    }

    // Caps only what is displayed; the record keeps its value. With a cap of 999999, a figure of
    // 1234567 reads 999,999. The lambda keeps the format pointer, so the format must outlive the
    // dialog, as a string literal does.
    template <class Figure>
    void FollowFigure(const Figure& figure, std::int64_t most, const Ref<Text>& text, const char* format) {
        Watch(figure, [=](std::int64_t value) { text->SetText(Format(format, std::min(value, most))); });
    }

    // The name appears at once, the icon when its picture has loaded.
    void ShowClass(int runClassId) const {
        textClass->SetText(APIData::runClassHolder.GetByPrimary(runClassId)->name);
        ShowWhenLoaded(imageClassIcon, AssetManager::LoadClassIcon(runClassId));
    }

    void WireButtons() {
        Watch(buttonNameChange->onClick, ShowModal<ModalNameChangeForm>);
        Watch(buttonBirthDayInfo->onClick, ShowModal<ModalBirthDayInfoForm>);
        // The copy has the bare digits, without the spaces that textPlayerID puts between groups
        // of four.
        Watch(buttonPlayerIDCopy->onClick,
              [this] { Provided<Platform::SystemShell>().SetClipboard(std::to_string(user_->playerid.Get())); });
        Watch(buttonPlayerIDShare->onClick,
              [this] { Manager::Social::ShareMessage(ShareMessage::SharePlayerId(user_)); });
        // Without a live setting the button keeps the state the layout gave it.
        if (APIData::configHolder.IsLive(ConfigData::friend_)) {
            buttonPlayerIDShare->SetActive(APIData::configFilter.friend_());
        }
    }
};

REGISTER_MODAL(ModalProfile);

}  // namespace Zd::View
