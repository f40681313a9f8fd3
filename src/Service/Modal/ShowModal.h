#pragma once

// Opens a dialog that has no inputs. It is made to be a callback: Watch(buttonHelp->onClick, ShowModal<ModalHelpForm>);

#include "Service/Manager/Modals.h"

namespace Zd::Service {

template <class Form>
void ShowModal() {
    Manager::Modal::Create(Form{});
}

// The same by the view's name. An unknown one opens nothing.
inline void ShowModalNamed(std::string_view name) {
    if (const SharedForm form = ModalRegistry::MakeForm(name)) Manager::Modal::Create(form);
}

}  // namespace Zd::Service
