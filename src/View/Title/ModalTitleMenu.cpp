#include "View/Title/ModalTitleMenu.h"

#include "Common/Support.h"
#include "Service/Manager.h"
#include "Service/Modal/Modal.h"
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
        Watch(buttonNews->onClick, [] { Forget(Manager::LoadSceneAdditive(Scene::News)); });
        Watch(buttonDeviceChange->onClick, Manager::Modal::Show<ModalDeviceChangeInputForm>);
        Watch(buttonCacheClear->onClick, Manager::Modal::Show<ModalCacheClearForm>);
        Watch(buttonQA->onClick, Support::OpenQuestionForm);
        Watch(buttonLegalTerms->onClick, Manager::Modal::Show<ModalLegalTermsForm>);
        Watch(buttonLegalPrivacy->onClick, Manager::Modal::Show<ModalLegalPrivacyForm>);
    }
};

REGISTER_MODAL(ModalTitleMenu);

}  // namespace Zd::View
