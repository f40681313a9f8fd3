#pragma once

// A form is what the caller gives a dialog: a plain struct of inputs and callbacks that names its view's layout.
//
//     struct ModalExampleForm {
//         static constexpr auto layout = "ModalExample";
//         static constexpr bool isErrorModal = true;      // only for those of the error layer
//         std::string message;
//         Action closeCallback;
//     };

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zd::Service {

// Holds a form of any type from its request until its dialog has gone for good. A dialog that steps aside comes back
// as a new view of the same form.
struct ModalFormBase {
    ModalFormBase(std::string layout, bool isError) : ResourcePath(std::move(layout)), isErrorModal(isError) {}
    virtual ~ModalFormBase() = default;

    const std::string ResourcePath;
    const bool isErrorModal;
};

using SharedForm = std::shared_ptr<ModalFormBase>;

template <class Form>
struct HeldForm : ModalFormBase {
    explicit HeldForm(Form form = {})
        : ModalFormBase(Form::layout, requires { requires Form::isErrorModal; }), value(std::move(form)) {}

    Form value;
};

// Dialogs by the name of their view, for those who open one that data names.
class ModalRegistry {
public:
    template <class Form>
    static bool Add() {
        return Add(Form::layout, []() -> SharedForm { return std::make_shared<HeldForm<Form>>(); });
    }

    // A form with no inputs, or null for an unknown name.
    static SharedForm MakeForm(std::string_view name);
    static std::vector<std::string> Names();

private:
    static bool Add(const char* name, SharedForm (*make)());
};

}  // namespace Zd::Service
