/*
 * Keeps a list of options and a chosen index, and shows the list in a popup while it is open. Open
 * copies the hidden "list" into a new canvas, fills it through ShowItem as the RecycleList reports
 * items, and places it with PlaceList. Choosing an item closes the popup and sets the value, whose
 * change refreshes the caption. What lives only while the popup is open is held in `whileOpen_`,
 * `itemClicks_` and `popup_`, and Close clears all three.
 */
#include "Engine/Widgets/Dropdown.h"

#include "Engine/Core/World.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Text.h"
#include "Engine/Input/HitTest.h"
#include "Engine/Input/InputShield.h"
#include "Engine/Layout/Instantiate.h"
#include "Engine/Layout/LayoutNode.h"
#include "Engine/Layout/Registry.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/LayoutItem.h"

namespace Engine {
namespace {

constexpr float listGap = 8;

// A canvas over all others, out of reach of the clips round the drop-down.
Ref<Object> MakePopup() {
    Ref<Object> popup = Object::Create("DropdownPopup", World::Persistent());
    popup->AddComponent<Canvas>()->SetSortOrder(std::numeric_limits<int>::max());
    return popup;
}

}  // namespace

REGISTER_COMPONENT(Dropdown);

void Dropdown::Configure(const LayoutNode& node) {
    Control::Configure(node);
    for (const LayoutNode* option : node.Data("option")) options_.push_back(option->Require<std::string>("text"));
    // The options must be read by now, because SetValue limits the index to them.
    SetValue(node.Get("value", 0));
}

void Dropdown::Awake() {
    Control::Awake();
    GetObject()->Child("list")->SetActive(false);
    ShowCaption();
    Watch(value.Changes(), [this] { ShowCaption(); });
}

void Dropdown::SetValue(int index) {
    // With 3 options, 5 becomes 2. With none the upper limit is -1, and the outer max brings that
    // back to 0.
    value_ = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
}

std::string Dropdown::Caption() const {
    return value < std::ssize(options_) ? options_[value] : "";
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // An open list would still show the old options.
    Close();
    options_ = std::move(options);
    SetValue(value);
    // The value may stay the same while the text at that index differs, so the caption cannot wait
    // for a change of value.
    ShowCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    std::vector<std::string> all = options_;
    all.insert(all.end(), options.begin(), options.end());
    SetOptions(std::move(all));
}

void Dropdown::Open() {
    if (IsOpen() || options_.empty()) return;
    popup_ = MakePopup();
    // A tap that reaches the popup itself closes it.
    whileOpen_.Add(popup_->AddComponent<Button>()->onClick.Subscribe([this] { Close(); }));
    whileOpen_.Add(popup_->AddComponent<InputShield>()->onBack.Subscribe([this] { Close(); }));

    const Ref<Object> list = Instantiate(GetObject()->Child("list"), popup_);
    const Ref<RecycleList> items = list->GetComponentInChildren<RecycleList>();
    // Subscribed before PlaceList sets the length and offset, so that item changes caused there
    // reach ShowItem.
    whileOpen_.Add(items->onItemChange.Subscribe([this](const RecycleList::Item& item) { ShowItem(item); }));
    PlaceList(list->transform, *items);
}

void Dropdown::Close() {
    whileOpen_.Dispose();
    itemClicks_.clear();
    // `popup_` is emptied before the object is destroyed, so a nested call finds nothing to close.
    // Calling this while closed is allowed, as OnDisable and SetOptions do.
    if (const auto popup = std::exchange(popup_, nullptr)) {
        popup->SetActive(false);
        popup->Destroy();
    }
}

void Dropdown::ShowCaption() const {
    GetObject()->Child("caption")->GetComponent<Text>()->SetText(Caption());
}

void Dropdown::ShowItem(const RecycleList::Item& item) {
    item.view->SetActive(item.number < std::ssize(options_));
    // Numbers past the last option stop here, before they are used as an index.
    if (!item.view->IsActiveSelf()) return;
    item.view->Child("label")->GetComponent<Text>()->SetText(options_[item.number]);
    if (const auto mark = item.view->Find("checkmark")) mark->SetActive(item.number == value);
    // The key is the view, so when a view is reused for another number, the new subscription
    // replaces the one for the old number.
    itemClicks_[item.view.Get()] = item.view->GetComponent<Button>()->onClick.Subscribe([this, index = item.number] {
        Close();
        SetValue(index);
    });
}

// Under the drop-down if there is room and over it if not, no taller than its options, and with the choice in sight.
void Dropdown::PlaceList(Transform& list, RecycleList& items) const {
    const Rect onWindow = HitTest::WindowRect(*GetObject());
    // The popup is a canvas of its own, so the drop-down's rectangle goes through window
    // coordinates into the popup's.
    const Rect own{HitTest::ToLocal(*popup_, onWindow.min), HitTest::ToLocal(*popup_, onWindow.max)};
    const Rect canvas = popup_->transform.LocalRect();
    const Ref<ScrollView> scroll = items.GetScrollView();

    items.SetLengthInItems(static_cast<float>(options_.size()));
    // This is the height the view has beyond its items. A view of 300 over items of 200 makes the
    // list 100 shorter; a negative result leaves it alone.
    const float spare = scroll->GetTransform().Size().y - LayoutItem(*items.GetObject(), vertical).Outer();
    // A list stretched between two anchors has no width of its own, so it takes the drop-down's.
    const bool hasOwnWidth = list.AnchorMin().x == list.AnchorMax().x;
    const Vector2 size(std::max(own.Size().x, hasOwnWidth ? list.Size().x : 0), list.Size().y - std::max(spare, 0.0F));

    const float below = own.min.y - listGap - size.y;
    const Vector2 corner(own.Center().x - size.x / 2, below >= canvas.min.y ? below : own.max.y + listGap);
    list.autoSize = {false, false};
    list.SetAnchors(Vector2(0.5F), Vector2(0.5F));
    // With the pivot at 0, the position set below is that of the list's lower left corner.
    list.SetPivot(Vector2(0));
    list.SetSize(size);
    // The upper limit is applied last, so a list larger than the canvas sticks out at the left or
    // bottom.
    list.SetAnchoredPosition(glm::min(glm::max(corner, canvas.min), canvas.max - size));
    // Puts the middle of the choice in the middle of the view. For index 10, items of 40 and a
    // view of 200, that is 420 - 100 = 320.
    scroll->SetOffset((static_cast<float>(value) + 0.5F) * items.ItemLength() - scroll->GetTransform().Size().y / 2);
}

}  // namespace Engine
