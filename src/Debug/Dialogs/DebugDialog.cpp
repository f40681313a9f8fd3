/*
 * Finds controls by name, fills them and ties actions to their clicks.
 */
#include "Debug/Dialogs/DebugDialog.h"

#include "Service/Scene/Scene.h"

namespace Zd::Debug {

Ref<Dropdown> DebugDialogBase::Fill(const std::string& list, Options options, int position) const {
    const auto dropdown = Named<Dropdown>(list);
    dropdown->SetOptions(std::move(options));
    dropdown->SetValue(position);
    return dropdown;
}

Ref<ButtonOnClick> DebugDialogBase::OnClick(const std::string& button, Action action) {
    const auto found = Named<ButtonOnClick>(button);
    Watch(found->onClick, std::move(action));
    return found;
}

void DebugDialogBase::WireSwitch(const std::string& on, const std::string& off, bool isOn,
                                 std::function<void(bool)> store) {
    const auto set = [store, buttonOn = Named<ButtonOnClick>(on), buttonOff = Named<ButtonOnClick>(off)](bool state) {
        buttonOn->SetActive(state);
        buttonOff->SetActive(!state);
        // Runs at wiring too, so the `follow` of a Switch is called once while the dialog opens,
        // with the value the state already has.
        store(state);
    };
    // The visible button names the present state, so clicking "on" switches off.
    OnClick(on, [set] { set(false); });
    OnClick(off, [set] { set(true); });
    set(isOn);
}

Task<> DebugDialogBase::Then(Task<> sending, Action afterwards) {
    // An exception from the awaited sending leaves here, and `afterwards` is then not called.
    co_await std::move(sending);
    Call(afterwards);
}

void DebugDialogBase::Restart() {
    Forget(World::LoadScene(NameOf(Scene::SplashDummy)));
}

}  // namespace Zd::Debug
