/*
 * Ties a pull button to its kind of payment and draws the ticket slots. The dialogs call ShowPrice
 * to label a button and watch OnChosen to learn which payment was clicked.
 */
#include "View/Gacha/GachaControls.h"

#include "Common/Extensions.h"
#include "Engine/Assets/Resources.h"
#include "UI/Buttons/ButtonOnClick.h"

namespace Zd::View {

REGISTER_COMPONENT(GachaButton);
REGISTER_COMPONENT(GachaTickets);

void GachaButton::ShowPrice(const GachaEntity& gacha) const {
    const Model::ConsumeRule& rule = Model::ConsumeRule::Of(consumeType_);
    // The lookup of the text is skipped for other payments, whose buttons need not have one.
    if (rule.CostsBalls()) GetObject()->Child("textPrice")->GetComponent<Text>()->SetText(CountText(rule.Price(gacha)));
}

Stream<Model::ConsumeType> GachaButton::OnChosen() const {
    // The type is captured by value, so the stream doesn't refer back to this component.
    return GetComponent<ButtonOnClick>()->onClick.Select([type = consumeType_] { return type; });
}

void GachaTickets::Show(int count) const {
    for (int i = 0; i < tickets.Count(); ++i) {
        // A count of 2 lights slots 0 and 1; a count above the number of slots lights them all.
        tickets[i]->SetSprite(Resources::GetSprite(i < count ? "gacha/ticket_on" : "gacha/ticket_off"));
    }
}

}  // namespace Zd::View
