/*
 * Offers the download and then plays its progress. Accepting the offer loads the Download scene;
 * the progress dialog fills its bar from a timed routine and, when that ends, lets the player go
 * on to Home.
 */
#include "View/Download/DownloadDialogs.h"

#include "Engine/Widgets/Slider.h"
#include "Service/Manager.h"
#include "Service/Modal/Modal.h"

namespace Zd::View {

class ModalDownloadStart : public Modal<ModalDownloadStartForm> {
    static constexpr int megabytes = 12345;

    Bound<Text> textDownloadSize{this, "textDownloadSize"};
    Bound<ButtonOnClick> buttonOK{this, "buttonOK"};

    void OnAwake() override {
        CloseOn(buttonOK);
        Watch(buttonOK->onClick, [] { Forget(Manager::LoadScene(Scene::Download)); });
    }

    void OnInit() override { textDownloadSize->SetText(Format("およそ {0:#,#} MB", megabytes)); }
};

class ModalDownloadExecution : public Modal<ModalDownloadExecutionForm> {
    static constexpr int maxSize = 1954;
    // 65 steps reach only 1950, so it takes 66 to pass maxSize, about 20 seconds at 0.3 seconds
    // each.
    static constexpr int stepSize = 30;
    static constexpr double stepSeconds = 0.3;

    Bound<Slider> slider{this, "slider"};
    Bound<Text> textPercent{this, "textPercent"};
    Bound<ButtonOnClick> buttonOK{this, "buttonOK"};

    void OnAwake() override {
        CloseOn(buttonOK);
        Watch(buttonOK->onClick, [] { Forget(Manager::LoadScene(Scene::Home)); });
        // Stays disabled until Progress has finished, so the player cannot leave through OK
        // halfway.
        buttonOK->bInteractable = false;
        slider->SetRange(0, maxSize);
        // The percentage follows the slider and is cut, not rounded: 960 of 1954 shows as 49%.
        Watch(slider->value,
              [this](float size) { textPercent->SetText(Format("{0}%", static_cast<int>(size * 100 / maxSize))); });
    }

    void OnInit() override { StartRoutine(Progress()); }

    Routine Progress() {
        for (int dlSize = 0; dlSize < maxSize;) {
            dlSize += stepSize;
            slider->SetValue(static_cast<float>(dlSize));
            co_await Delay(stepSeconds);
        }
        buttonOK->bInteractable = true;
    }
};

REGISTER_MODAL(ModalDownloadStart);
REGISTER_MODAL(ModalDownloadExecution);

}  // namespace Zd::View
