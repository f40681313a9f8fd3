#pragma once

// A line of text that a tap opens for typing. Under it, the Text "inputText" shows the line and slides in its parent to
// keep "caret" in sight; "placeholder" shows while there is nothing else.

#include "Engine/Widgets/Control.h"
#include "Engine/Widgets/TextEditor.h"
#include "Runtime/Property.h"

namespace Engine {

class Text;

class InputField : public Control {
    Property<std::string> text_;

public:
    // Without what the input method is still composing.
    const Property<std::string>& text = text_;
    // The limit and the filters are for typing only.
    void SetText(const std::string& newText);

    void SetFilter(TextEditor::Filter filter) { editor_.filter = std::move(filter); }
    void SetCharacterLimit(int limit) { editor_.characterLimit = limit; }

    bool IsFocused() const { return focus_.IsActive(); }
    void Focus();
    void Blur();

    // When the focus leaves: on Enter, the back key or a press elsewhere.
    Subject<std::string> onEndEdit;

protected:
    void Configure(const LayoutNode& node) override;
    void Awake() override;
    void OnDisable() override { Blur(); }
    void Tapped(const PointerEvent& event) override;

private:
    void ReadInput();
    void Apply(const TextEdit& edit);
    void Show();

    TextEditor editor_;
    std::string composition_;
    Ref<Text> label_;
    Ref<Object> caret_;
    Ref<Object> placeholder_;
    double lastEdit_ = 0;
    Subscription focus_;
};

}  // namespace Engine
