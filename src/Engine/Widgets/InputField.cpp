/*
 * Turns a frame's text edits into a line on screen while the field has the focus. Focus()
 * subscribes ReadInput() to the input stage, and that live subscription is itself the focused
 * state. ReadInput() hands edits to Apply(), which updates editor_ or composition_ and goes on
 * through SetText() to Show(), where the label and the caret are placed. Blur() ends the
 * subscription, inserts what was still being composed and then reports the text.
 */
#include "Engine/Widgets/InputField.h"

#include "Engine/Core/Frame.h"
#include "Engine/Graphics/Text.h"
#include "Engine/Input/HitTest.h"
#include "Engine/Layout/LayoutNode.h"
#include "Engine/Layout/Registry.h"

namespace Engine {
namespace {

constexpr double blinkSeconds = 1;
constexpr float caretRoom = 6;

// Shared by all fields. Blur() leaves it set, so it may name a field that has already lost the
// focus; blurring that one again returns at once.
Ref<InputField> focused;

// Hangs it by its left edge, that far from its parent's.
void PutAt(Transform& transform, float x) {
    transform.SetAnchors({0, transform.AnchorMin().y}, {0, transform.AnchorMax().y});
    transform.SetPivot({0, transform.Pivot().y});
    transform.SetAnchoredPosition({x, transform.AnchoredPosition().y});
}

}  // namespace

REGISTER_COMPONENT(InputField);

void InputField::Configure(const LayoutNode& node) {
    Control::Configure(node);
    node.Read("contentType", editor_.contentType);
    node.Read("characterLimit", editor_.characterLimit);
    SetText(node.Get<std::string>("value"));
}

void InputField::Awake() {
    Control::Awake();
    label_ = GetObject()->Child("inputText")->GetComponent<Text>();
    label_->GetTransform().autoSize.x = true;
    label_->SetAlignment({0, 0.5F});
    label_->SetWrap(false);
    label_->typed = true;
    caret_ = GetObject()->Find("caret");
    placeholder_ = GetObject()->Find("placeholder");
    Show();
}

void InputField::SetText(const std::string& newText) {
    // Apply() passes the editor's own text back in here, and typing must not reset the editor.
    if (newText != editor_.Text()) editor_.Reset(newText);
    Show();
    text_ = newText;
}

void InputField::Focus() {
    if (IsFocused() || !IsUsable()) return;
    if (focused) focused->Blur();
    focused = this;
    focus_ = Frame::On(Stage::Input).Subscribe([this] { ReadInput(); });
    InputQueue::SetTextFocus(HitTest::WindowRect(*GetObject()));
    Apply({TextEdit::Kind::Key, {}, EditKey::End});
}

void InputField::Blur() {
    if (!IsFocused()) return;
    // Comes first, so that IsFocused() is already false when Apply() redraws: the caret hides and
    // the line slides back to its start.
    focus_.Dispose();
    InputQueue::SetTextFocus(std::nullopt);
    Apply({TextEdit::Kind::Insert, composition_});
    onEndEdit.OnNext(text);
}

void InputField::Tapped(const PointerEvent& event) {
    if (!IsFocused()) return Focus();
    if (!composition_.empty()) return;
    editor_.PutCaret(label_->CaretAt(HitTest::ToLocal(*label_->GetObject(), event.position)));
    Show();
}

void InputField::ReadInput() {
    const InputFrame& input = InputQueue::Current();
    for (const TextEdit& edit : input.edits) {
        // Enter can blur the field midway through the list; the edits behind it are then dropped.
        if (IsFocused()) Apply(edit);
    }
    const bool pressedElsewhere = input.down && HitTest::PressHandler(HitTest::At(input.position)).Get() != this;
    if (pressedElsewhere || !IsUsable()) return Blur();
    // On for the first half of each second since the last edit: at 0.3 s it shows, at 0.7 s it
    // does not.
    if (caret_) caret_->SetActive(IsFocused() && std::fmod(Time::Real() - lastEdit_, blinkSeconds) < blinkSeconds / 2);
}

void InputField::Apply(const TextEdit& edit) {
    if (edit.kind == TextEdit::Kind::Key) {
        // While it composes, the keys are the input method's.
        if (!composition_.empty()) return;
        if (edit.key == EditKey::Enter) return Blur();
        editor_.Press(edit.key);
    } else {
        if (edit.kind == TextEdit::Kind::Insert) editor_.Insert(edit.text);
        composition_ = edit.kind == TextEdit::Kind::Compose ? edit.text : "";
    }
    lastEdit_ = Time::Real();
    SetText(editor_.Text());
}

void InputField::Show() {
    // The text can be set before Awake() has found the label; Awake() calls Show() again to catch
    // up.
    if (!label_) return;
    const std::string before = editor_.BeforeCaret() + composition_;
    const std::string line = before + editor_.AfterCaret();
    label_->SetText(line);
    const float caretX = label_->CaretRect(before.size()).min.x - label_->GetTransform().LocalRect().min.x;
    const float room = label_->GetObject()->Parent()->transform.Size().x - caretRoom;
    // In a parent 200 wide, room is 194: a caret at 250 gives a slide of -56 and ends up at 194. A
    // caret that fits leaves the line at 0.
    const float slide = IsFocused() ? std::min(0.0F, room - caretX) : 0;

    PutAt(label_->GetTransform(), slide);
    if (placeholder_) placeholder_->SetActive(line.empty());
    if (!caret_) return;
    PutAt(caret_->transform, slide + caretX);
    caret_->SetActive(IsFocused());
}

}  // namespace Engine
