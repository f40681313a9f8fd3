// One physics step and one ground probe among as many boxes as a run holds.

#include <benchmark/benchmark.h>

#include "Engine/Core/Frame.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Physics.h"

namespace {

using namespace Engine;

void PhysicsStep(benchmark::State& state) {
    constexpr int boxes = 1500;
    const World world;
    for (int i = 0; i < boxes; ++i) {
        const Ref<Object> coin = Object::Create("coin");
        // Three lanes at x -2, 0 and 2, with rows one unit apart: box 4 lies at x 0 and z 1.
        coin->transform.SetLocalPosition({i % 3 * 2 - 2, 0, i / 3});
        coin->AddComponent<BoxCollider>();
    }
    const Ref<Object> runner = Object::Create("runner");
    runner->AddComponent<Rigidbody>();
    runner->AddComponent<BoxCollider>();
    // Keeps the first step with all the new objects out of the timed loop.
    Frame::Step();

    float z = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The boxes fill 500 rows, so the runner starts again near 0 before z reaches 500.
        z = std::fmod(z + 0.3F, boxes / 3.0F);
        runner->transform.SetLocalPosition({0, 0.5F, z});
        Frame::Step();
        benchmark::DoNotOptimize(Physics::BoxCastDown(runner->transform, Vector3(0.2F)));
    }
}
BENCHMARK(PhysicsStep);

}  // namespace
