#pragma once

// Opens a dialog that has no inputs. It is made to be a callback: Watch(buttonHelp->onClick, ShowModal<ModalHelpForm>);

#include "Service/Manager/Modals.h"

namespace Zd::Service {

template <class Form>
void ShowModal() {
    Manager::Modal::Create(Form{});
}

}  // namespace Zd::Service
