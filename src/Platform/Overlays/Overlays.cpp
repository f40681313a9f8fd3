/*
 * Shows a sheet or a toast by instantiating its layout under the persistent world and handing the
 * content to the component on it. A sheet lives until its first answer. A toast lives until its
 * list of messages has been shown, and ShowToast adds to the one that is showing or makes a new
 * one.
 */
#include "Platform/Overlays/Overlays.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/Text.h"
#include "Engine/Input/InputShield.h"
#include "Engine/Widgets/Button.h"

namespace Platform {

using namespace Engine;

class DeviceSheet : public Component {
public:
    void Show(Sheet sheet) {
        textTitle->SetText(sheet.title);
        textMessage->SetText(sheet.message);
        textNote->SetText(sheet.note);
        textAccept->SetText(sheet.accept);
        textDecline->SetText(sheet.decline);
        // Without this button a sheet can still be declined, by the back key.
        buttonDecline->SetActive(!sheet.decline.empty());
        onAnswer_ = std::move(sheet.onAnswer);
    }

private:
    void Awake() override {
        Watch(buttonAccept->onClick, [this] { Answer(true); });
        Watch(buttonDecline->onClick, [this] { Answer(false); });
        Watch(GetComponent<InputShield>()->onBack, [this] { Answer(false); });
    }

    void Answer(bool accepted) {
        GetObject()->Destroy();
        // The callback is taken out before it is called, so a second click or back key finds none
        // and the sheet answers at most once.
        if (onAnswer_) std::exchange(onAnswer_, nullptr)(accepted);
    }

    Bound<Text> textTitle{this, "textTitle"};
    Bound<Text> textMessage{this, "textMessage"};
    Bound<Text> textNote{this, "textNote"};
    Bound<Text> textAccept{this, "textAccept"};
    Bound<Text> textDecline{this, "textDecline"};
    Bound<Button> buttonAccept{this, "buttonAccept"};
    Bound<Button> buttonDecline{this, "buttonDecline"};
    std::function<void(bool)> onAnswer_;
};

// One toast shows at a time; the others wait for their turn.
class DeviceToast : public Component {
public:
    void Add(const std::string& message) {
        messages_.push_back(message);
        // Only the first message starts the routine; later ones lengthen the list that it is
        // already walking.
        if (messages_.size() == 1) StartRoutine(ShowAll());
    }

    bool IsShowing() const { return !messages_.empty(); }

private:
    static constexpr double seconds = 4;

    Routine ShowAll() {
        // The size is read anew in each round, so a message added during a wait still gets its
        // turn. An index stays good when push_back moves the messages, as an iterator would not.
        for (std::size_t i = 0; i < messages_.size(); ++i) {
            textToast->SetText(messages_[i]);
            co_await DelayReal(seconds);
        }
        // The empty list tells ShowToast that this toast is finished, so a message that comes
        // before the object is gone gets a new toast instead of being lost.
        messages_.clear();
        GetObject()->Destroy();
    }

    Bound<Text> textToast{this, "textToast"};
    std::vector<std::string> messages_;
};

REGISTER_COMPONENT(DeviceSheet);
REGISTER_COMPONENT(DeviceToast);

void ShowSheet(Sheet sheet) {
    Instantiate("DeviceSheet", World::Persistent())->GetComponent<DeviceSheet>()->Show(std::move(sheet));
}

void ShowToast(const std::string& message) {
    Ref<DeviceToast> toast = World::Persistent()->FindComponentInChildren<DeviceToast>();
    if (!toast || !toast->IsShowing()) {
        toast = Instantiate("DeviceToast", World::Persistent())->GetComponent<DeviceToast>();
    }
    toast->Add(message);
}

}  // namespace Platform
