/*
 * Wires each button of the title's menu to a destination, and holds no state of its own. Most open
 * another dialog through ShowModal, where the form's type selects which one; the others open the
 * news scene or the support form. The handlers do not capture the menu, and none of them closes
 * it.
 */
#include "View/Title/ModalTitleMenu.h"

#include "Common/Support.h"
#include "Service/Manager.h"
#include "Service/Modal/Modal.h"
#include "Service/Modal/ShowModal.h"
#include "View/DeviceChange/DeviceChangeDialogs.h"
#include "View/System/ModalCacheClear.h"
#include "View/Web/WebPageDialogs.h"

namespace Zd::View {

class ModalTitleMenu : public Modal<ModalTitleMenuForm> {
    Bound<ButtonOnClick> buttonNews{this, "buttonNews"};
    Bound<ButtonOnClick> buttonDeviceChange{this, "buttonDeviceChange"};
    Bound<ButtonOnClick> buttonCacheClear{this, "buttonCacheClear"};
    Bound<ButtonOnClick> buttonQA{this, "buttonQA"};
    Bound<ButtonOnClick> buttonLegalTerms{this, "buttonLegalTerms"};
    Bound<ButtonOnClick> buttonLegalPrivacy{this, "buttonLegalPrivacy"};

    void OnAwake() override {
        // Loaded additively, so the title scene stays in place under the news.
        Watch(buttonNews->onClick, [] { Forget(Manager::LoadSceneAdditive(Scene::News)); });
        Watch(buttonDeviceChange->onClick, ShowModal<ModalDeviceChangeInputForm>);
        Watch(buttonCacheClear->onClick, ShowModal<ModalCacheClearForm>);
        Watch(buttonQA->onClick, Support::OpenQuestionForm);
        Watch(buttonLegalTerms->onClick, ShowModal<ModalLegalTermsForm>);
        Watch(buttonLegalPrivacy->onClick, ShowModal<ModalLegalPrivacyForm>);
    }
};

REGISTER_MODAL(ModalTitleMenu);

}  // namespace Zd::View
