/*
 * Runs one frame as a fixed sequence of stages, with the scheduler, start hooks, destruction and
 * layout called in between. Subscribers choose their place in it by the Stage they pass to
 * Frame::On.
 */
#include "Engine/Core/Frame.h"

#include <array>

#include "Engine/Core/World.h"
#include "Engine/Input/InputQueue.h"
#include "Engine/Input/PointerDispatcher.h"
#include "Engine/Widgets/LayoutPass.h"
#include "Runtime/Wait.h"

namespace Engine {
namespace {

const Subject<>& SubjectOf(Stage stage) {
    // Allocated once and not freed, so it outlasts static objects that still hold subscriptions at
    // exit.
    static const auto* subjects = new std::array<Subject<>, static_cast<std::size_t>(Stage::Layout) + 1>;
    return (*subjects)[static_cast<std::size_t>(stage)];
}

void Run(Stage stage) {
    SubjectOf(stage).OnNext();
}

}  // namespace

const Stream<>& Frame::On(Stage stage) {
    return SubjectOf(stage);
}

void Frame::Step() {
    Time::Advance();
    Run(Stage::Devices);
    InputQueue::BeginFrame();
    Guarded(PointerDispatcher::Run);
    Run(Stage::Input);
    if (Time::Delta() > 0) {
        Run(Stage::Physics);
        Run(Stage::Contacts);
        Scheduler::Run(Phase::PhysicsEnd);
    }
    World::RunStartHooks();
    Run(Stage::Update);
    Scheduler::Run(Phase::Update);
    Run(Stage::Animation);
    Run(Stage::AfterUpdate);
    Scheduler::Run(Phase::FrameEnd);
    // Ending components stops their routines, so the unwinding follows, and layout then sees the
    // tree without the destroyed objects.
    World::RunDestruction();
    Scheduler::UnwindStopped();
    Guarded(LayoutPass::Run);
    Run(Stage::Layout);
}

}  // namespace Engine
