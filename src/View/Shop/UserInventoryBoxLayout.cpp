// A box that shows one of the player's balances, chosen by its attribute "inventoryId", and follows it.

#include "API/Player/AccountTable.h"
#include "Common/Extensions.h"
#include "Common/Prelude.h"

namespace Zd::View {

// Configure takes the kind of balance from the layout, and Start then picks the label and the
// property to follow. The kind is read once there, so changing it later would not switch the box.
class UserInventoryBoxLayout : public Component {
    // Numbered from 1, so BallPaid is 2, BallFree 3 and Medal 4.
    NAMED_MEMBER_ENUM(InventoryDataType, Ball = 1, BallPaid, BallFree, Medal);

    Bound<Text> textLabel{this, "textLabel"};
    Bound<Text> textInventoryCount{this, "textInventoryCount"};
    Bound<Object> imageBall{this, "imageBall"};
    Bound<Object> imageMedal{this, "imageMedal"};
    InventoryDataType inventoryId_ = InventoryDataType::Ball;

    void Configure(const LayoutNode& node) override { node.Read("inventoryId", inventoryId_); }

    void Start() override {
        // A reference and not a copy, because Follow watches a property inside this entity and
        // must see its later changes.
        const UserEntity& user = *APIData::userHolder.GetLoginUser();
        switch (inventoryId_) {
            case InventoryDataType::Ball: return Follow("おべるーん所持数", user.ball);
            case InventoryDataType::BallPaid: return Follow("有償おべるーん所持数", user.ballPaid);
            case InventoryDataType::BallFree: return Follow("おべるーん所持数", user.ballFree);
            case InventoryDataType::Medal: return Follow("メダル所持数", user.medal);
        }
    }

    void Follow(const std::string& label, const Property<int>& balance) {
        textLabel->SetText(label);
        // The three kinds of ball share one picture, and exactly one of the two pictures is
        // active.
        imageBall->SetActive(inventoryId_ != InventoryDataType::Medal);
        imageMedal->SetActive(inventoryId_ == InventoryDataType::Medal);
        // The count is written nowhere else, so the first figure has to come through this watch as
        // well.
        Watch(balance, [this](int count) { textInventoryCount->SetText(ToStringComma(count)); });
    }
};

REGISTER_COMPONENT(UserInventoryBoxLayout);

}  // namespace Zd::View
