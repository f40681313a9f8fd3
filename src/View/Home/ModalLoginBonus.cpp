// The week's login bonuses: the days gone by are stamped, and today's gets its stamp now.

#include "API/Master/MissionTables.h"
#include "Common/Assets/AssetManager.h"
#include "Common/DateTimeExtension.h"
#include "Common/Extensions.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Tween/Tweens.h"
#include "Service/Modal/Modal.h"
#include "View/Home/Announcement.h"
#include "View/Home/LoginEventForms.h"

namespace Zd::View {

class LoginBonusItem : public Component {
public:
    // Splits the days around today. With today at 3, days 1 and 2 get shadow and stamp at once,
    // day 3 starts the stamping routine, and later days keep both hidden. The routine does not
    // hold up this method, so the dialog goes on filling the other days.
    void UpdateLoginBonusItem(const LoginBonusEntity& bonus, int today) {
        imageNo->SetSprite(OfDay(spriteNos_, bonus.no));
        imageBackground->SetSprite(OfDay(spriteBackgrounds_, bonus.no));
        textCount->SetText(CountText(bonus.inventoryCount));
        ShowWhenLoaded(imageReward, AssetManager::LoadIconReward(bonus.inventoryId, bonus.inventoryForeignId));
        imageShadow->SetActive(bonus.no < today);
        imageStamp->SetActive(bonus.no < today);
        if (bonus.no == today) StartRoutine(LoginBonusGet());
    }

private:
    void Configure(const LayoutNode& node) override {
        node.Read("spriteNos", spriteNos_);
        node.Read("spriteBackgrounds", spriteBackgrounds_);
        stampSeconds_ = node.Require<double>("stampSeconds");
    }

    // Days count from 1 and the list from 0, so day 3 takes index 2. A number outside the list
    // falls back to the first picture: day 8 of seven pictures takes index 0.
    static Sprite OfDay(const std::vector<Sprite>& sprites, int no) {
        return At(sprites, no >= 1 && no <= std::ssize(sprites) ? no - 1 : 0);
    }

    Routine LoginBonusGet() {
        // On a canvas of its own, its light lies over its neighbours.
        canvas->SetEnabled(true);
        canvas->SetSortOrder(canvas->SortOrder() + 1);
        imageLight->SetActive(true);
        // Linear easing keeps the speed even, so the jump from the end of one turn to the start of
        // the next does not show as a pause.
        Tweens::Rotate(imageLight, {0, 0, 360}, 3).SetEase(Ease::Linear).SetLoops(Tween::forever);
        animation->Play("LoginBonusGet");
        // Play does not wait for the animation. The delay, read from the layout, makes the sound
        // fall together with the stamp, so it has to change whenever the animation's timing does.
        co_await Delay(stampSeconds_);
        Manager::Audio::PlaySE(SEList::se013);
    }

    Bound<Canvas> canvas{this, "day"};
    Bound<Animator> animation{this, "day"};
    Bound<Image> imageNo{this, "imageNo"};
    Bound<Image> imageBackground{this, "imageBackground"};
    Bound<Image> imageReward{this, "imageReward"};
    Bound<Text> textCount{this, "textCount"};
    Bound<Object> imageLight{this, "imageLight"};
    Bound<Object> imageShadow{this, "imageShadow"};
    Bound<Object> imageStamp{this, "imageStamp"};

    std::vector<Sprite> spriteNos_;
    std::vector<Sprite> spriteBackgrounds_;
    // When the animation's stamp lands.
    double stampSeconds_ = 0;
};

class ModalLoginBonus : public Modal<ModalLoginBonusForm> {
    // Days 1 to 4 go under bonus1, and from day 5 on under bonus2.
    static constexpr int daysInFirstRow = 4;

    Bound<Object> loginBonusItemBase{this, "day"};
    Bound<Object> bonus1{this, "bonus1"};
    Bound<Object> bonus2{this, "bonus2"};
    Bound<Text> textPeriod{this, "textPeriod"};

    void OnInit() override {
        for (const Row<LoginBonusEntity>& bonus : APIData::loginBonusHolder.GetAll()) {
            // The layout's day serves as the pattern: each bonus row gets a copy, whose own
            // LoginBonusItem then fills it. The form's loginBonusNo is today's number for all of
            // them.
            const Ref<Object> day = Instantiate(loginBonusItemBase, bonus->no > daysInFirstRow ? bonus2 : bonus1);
            day->GetComponent<LoginBonusItem>()->UpdateLoginBonusItem(*bonus, form->loginBonusNo);
        }
        // Date() drops the time of day, so the period is counted from the start of Monday. Its
        // other end lies seven days later: a Monday the 8th gives the 15th.
        const DateTime monday = DateTimeExtension::LastMonday(Util::DateTimeNow()).Date();
        textPeriod->SetText(Format("開催期間：{0}〜{1}まで", DateTimeExtension::FormatPtPeriodAndWeek(monday),
                                   DateTimeExtension::FormatPtPeriodAndWeek(monday.AddDays(7), true)));
        Announce(VoiceList::pibbo_168);
    }
};

REGISTER_COMPONENT(LoginBonusItem);
REGISTER_MODAL(ModalLoginBonus);

}  // namespace Zd::View
