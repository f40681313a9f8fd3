#pragma once

// What the gacha's pages and its result dialogs both offer a pull with.

#include "Common/Prelude.h"
#include "Model/Gacha/ConsumeRule.h"

namespace Zd::View {

// Beside a ButtonOnClick: the pull of its `consumeType`. One that costs balls has a text "textPrice" under it.
class GachaButton : public Component {
public:
    void ShowPrice(const GachaEntity& gacha) const;
    Stream<Model::ConsumeType> OnChosen() const;

private:
    void Configure(const LayoutNode& node) override { consumeType_ = node.Require<Model::ConsumeType>("consumeType"); }

    Model::ConsumeType consumeType_{};
};

// The slots of the free tickets.
class GachaTickets : public Component {
public:
    int SlotCount() const { return tickets.Count(); }
    void Show(int count) const;

private:
    BoundList<Image> tickets{this, "ticket"};
};

}  // namespace Zd::View
