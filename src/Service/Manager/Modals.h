#pragma once

// Dialogs, as screens ask for them: Manager::Modal::Create(ModalExampleForm{.message = "..."});

#include "Common/Prelude.h"
#include "Service/Modal/ModalForm.h"

namespace Zd::Service::Manager::Modal {

// Whether an ordinary form would be shown. One asked for while the services are stopped or a scene switch runs is
// dropped, and its callbacks never run. Error forms are shown during a switch too.
bool IsCreate();

void Create(SharedForm form);

template <class Form>
    requires requires { Form::layout; }
void Create(Form form) {
    Create(SharedForm(std::make_shared<HeldForm<Form>>(std::move(form))));
}

void Close(bool isErrorModal = false);
void CloseAll();
// The ordinary dialog steps aside, and comes back.
void Evacuation();
void Open();

// Of the ordinary dialogs; the first three carry the layout's name.
Stream<std::string> onCreate();
Stream<std::string> onOpen();
Stream<std::string> onClose();
Stream<> onCloseAll();

}  // namespace Zd::Service::Manager::Modal
