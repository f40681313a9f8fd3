#pragma once

// Base of the debug dialogs. They are long lists of rows, so they wire their controls by name as they open; a name
// that the layout lacks fails the opening. What fails in a click, such as a text that is no number, sends nothing and
// becomes a client report.

#include "Debug/Dialogs/DebugForms.h"
#include "Engine/Widgets/Dropdown.h"
#include "Engine/Widgets/InputField.h"
#include "Runtime/Strings.h"
#include "Service/Modal/Modal.h"

namespace Zd::Debug {

using Options = std::vector<std::string>;

// `options`, followed by a text for each item.
template <class Items, class Describe>
Options Listed(Options options, const Items& items, Describe describe) {
    for (const auto& item : items) options.emplace_back(describe(item));
    return options;
}

inline constexpr auto NameOfRow = [](const auto& row) { return row->name.Get(); };

class DebugDialogBase : public ModalBase {
protected:
    template <class T>
    Ref<T> Named(const std::string& name) const {
        return GetObject()->Child(name)->GetComponent<T>();
    }

    void Show(const std::string& text, const std::string& value) const { Named<Text>(text)->SetText(value); }
    std::string Typed(const std::string& input) const { return Named<InputField>(input)->text; }
    Ref<Dropdown> Fill(const std::string& list, Options options, int position = 0) const;
    Ref<ButtonOnClick> OnClick(const std::string& button, Action action);

    // Two buttons in one place, of which the one that names the state shows. `state` must outlive the dialog.
    template <class State>
    void Switch(const std::string& on, const std::string& off, State& state, std::function<void(bool)> follow = {}) {
        WireSwitch(on, off, state, [&state, follow](bool isOn) {
            state = isOn;
            Call(follow, isOn);
        });
    }

    // Each click fills and sends a new request. `afterwards` follows the answer, even if the dialog has gone.
    template <class Endpoint>
    void SendOn(const std::string& button, std::function<void(Endpoint&)> fill = {}, Action afterwards = {}) {
        OnClick(button, [fill, afterwards] {
            Endpoint api;
            Call(fill, api);
            Forget(Then(api.Send(), afterwards));
        });
    }

    static Task<> Then(Task<> sending, Action afterwards);
    // Past the scene service, so that it works in whatever state that is.
    static void Restart();

private:
    void WireSwitch(const std::string& on, const std::string& off, bool isOn, std::function<void(bool)> store);
};

template <class FormType>
class DebugDialog : public DebugDialogBase {
public:
    using Form = FormType;
};

}  // namespace Zd::Debug
