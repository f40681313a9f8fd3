#pragma once

// What the features' commands need of the game's shell.

#include "Driver/Journey.h"
#include "Runtime/Task.h"
#include "Service/Modal/ModalForm.h"

namespace Driver {

// Waits for the services. If the game has not been launched, it starts only them, in an empty scene.
void StartServices(Journey& journey);

// Waits until the dialog has opened.
void OpenDialog(Journey& journey, const Zd::Service::SharedForm& form);

template <class Form>
    requires requires { Form::layout; }
void OpenDialog(Journey& journey, Form form) {
    OpenDialog(journey, std::make_shared<Zd::Service::HeldForm<Form>>(std::move(form)));
}

// Steps until the task has ended, and gives its result.
template <class T>
T Finish(Journey& journey, Runtime::Task<T> task) {
    journey.Await([&] { return task.IsDone(); }, [] { return "The game has not finished what was asked of it."; });
    return task.Result();
}

}  // namespace Driver
