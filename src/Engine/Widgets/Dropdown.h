#pragma once

// One choice of many. Under it, the Text "caption" shows the choice, and the hidden "list" is what a tap opens: a
// ScrollView over a RecycleList whose item is a Button with a Text "label" and perhaps a "checkmark".

#include <map>

#include "Engine/Widgets/Control.h"
#include "Engine/Widgets/RecycleList.h"
#include "Runtime/Property.h"

namespace Engine {

class Dropdown : public Control {
    Property<int> value_;

public:
    // The index of the chosen option; it is kept within the options, and is 0 while there are none.
    const Property<int>& value = value_;
    void SetValue(int index);

    const std::vector<std::string>& Options() const { return options_; }
    // The chosen option's text, or the empty text.
    std::string Caption() const;
    void SetOptions(std::vector<std::string> options);
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions() { SetOptions({}); }

    bool IsOpen() const { return static_cast<bool>(popup_); }
    void Open();
    void Close();

protected:
    void Configure(const LayoutNode& node) override;
    void Awake() override;
    void OnDisable() override { Close(); }
    void Tapped(const PointerEvent& /*event*/) override { Open(); }

private:
    void ShowCaption() const;
    void ShowItem(const RecycleList::Item& item);
    void PlaceList(Transform& list, RecycleList& items) const;

    std::vector<std::string> options_;
    Ref<Object> popup_;
    Subscriptions whileOpen_;
    std::map<const Object*, Subscription> itemClicks_;
};

}  // namespace Engine
