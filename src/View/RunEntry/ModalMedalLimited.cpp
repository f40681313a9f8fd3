// Warns before a run that today's medals are nearly all taken. Its box turns the warning off for the day.

#include "API/Master/ConfigFilter.h"
#include "API/Player/AccountTable.h"
#include "Common/AppParmanentData.h"
#include "Engine/Widgets/Slider.h"
#include "Engine/Widgets/Toggle.h"
#include "Service/Manager/Audio.h"
#include "Service/Modal/Modal.h"
#include "View/RunEntry/RunEntryForms.h"
#include "View/RunEntry/RunStart.h"

namespace Zd::View {

ModalMedalLimitedForm::ModalMedalLimitedForm() {
    Manager::Audio::OneShotSE(SEList::se009);
}

class ModalMedalLimited : public Modal<ModalMedalLimitedForm> {
    Bound<ButtonOnClick> buttonGameStart{this, "buttonGameStart"};
    Bound<Toggle> modalCheckbox{this, "modalCheckbox"};
    Bound<Text> dailyMedalText{this, "dailyMedalText"};
    Bound<Slider> dailyMedalGauge{this, "dailyMedalGauge"};

    void OnAwake() override {
        // Both numbers are read once; with 80 medals of 100 the text is "80/100" and the gauge
        // runs from 0 to 100.
        const int medals = APIData::userHolder.GetLoginUser()->GetDailyRunMedal();
        const int max = APIData::configFilter.runMedalDailyMax();
        dailyMedalText->SetText(Format("{0}/{1}", medals, max));
        dailyMedalGauge->SetRange(0, static_cast<float>(max));
        dailyMedalGauge->SetValue(static_cast<float>(medals));

        Watch(modalCheckbox->isOn.Changes(), [] { Manager::Audio::OneShotSE(SEList::se001); });
        Watch(buttonGameStart->onClick, [this] {
            // Starting the run does not go through Close here, so the box has to be read before
            // the scene is changed.
            CheckSubscription();
            RunStart::GameStart();
        });
    }

    Task<> CloseAsyncTask() override {
        // Covers leaving without a run. If both paths are taken, the second only stores a slightly
        // later time.
        CheckSubscription();
        return Modal::CloseAsyncTask();
    }

    void CheckSubscription() const {
        // An unticked box leaves the stored time as it was. RunStart compares that time with
        // today's date, which is why the choice lasts for the day and needs no reset.
        if (modalCheckbox->isOn) AppParmanentData::medalLimitedCheck = Util::StringNow();
    }
};

REGISTER_MODAL(ModalMedalLimited);

}  // namespace Zd::View
