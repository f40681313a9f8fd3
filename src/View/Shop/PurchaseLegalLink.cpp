// Beside a ButtonOnClick: opens the legal notices, which are on offer wherever balls are spent or sold.

#include "Service/Modal/ShowModal.h"
#include "UI/Buttons/ButtonOnClick.h"
#include "View/Shop/ShopForms.h"

namespace Zd::View {

class PurchaseLegalLink : public Component {
    void Start() override { Watch(GetComponent<ButtonOnClick>()->onClick, ShowModal<ModalPurchaseLegalForm>); }
};

REGISTER_COMPONENT(PurchaseLegalLink);

}  // namespace Zd::View
