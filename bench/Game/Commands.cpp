// What the benchmark's journeys can say beyond the driver's commands. A figure is a remembered variable.

#include "Driver/Journey.h"
#include "Platform/Sound/MixerOutput.h"
#include "Platform/Window/Window.h"
#include "Runtime/Provided.h"
#include "bench/Game/RunMeter.h"

namespace Bench {
namespace {

using namespace Driver;

// The highest count since "draw calls" was last read. Only the frames that "draw every" draws feed
// it; MeasureFrames keeps a maximum of its own.
int mostDrawCalls = 0;

// std::to_string writes six decimals, so no finer precision leaves the game's process. A name
// noted twice keeps the later value.
void Note(Journey& journey, const Figures& figures) {
    for (const auto& [name, value] : figures) journey.state.variables[name] = std::to_string(value);
}

void DrawEvery(Journey& journey, Words& words) {
    journey.PowerOn();
    // The frame counter lives in the closure: with an interval of 3, steps 3, 6 and 9 are drawn.
    // The interval is a divisor and must not be 0. The measuring commands replace this hook, so
    // drawing ends with them.
    journey.afterEachStep = [&window = journey.GetWindow(), interval = words.TakeInt(), frame = 0]() mutable {
        if (++frame % interval != 0) return;
        window.Draw();
        mostDrawCalls = std::max(mostDrawCalls, window.DrawCalls());
    };
}

void SoundOn(Journey& /*journey*/, Words& /*words*/) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Static, so the output is provided once and stays until the process ends, however often the
    // command is given. The driver's name is set before, because SDL reads it when it opens its
    // audio.
    static const Runtime::Provision<Engine::AudioOutput> output(std::make_unique<Platform::MixerOutput>());
}

const Command drawEvery("draw every", "FRAMES", "From now on, draws that often.", DrawEvery);

const Command soundOn("sound on", "", "Loads and mixes the sounds, for a device that nobody hears.", SoundOn);

const Command measureLogic("measure logic", "METRES", "Times the run up to there without drawing it.",
                           [](Journey& journey, Words& words) {
                               Note(journey, MeasureLogic(journey, words.TakeInt()));
                           });

const Command measureFrames("measure frames", "METRES", "Times the run up to there, drawing every frame.",
                            [](Journey& journey, Words& words) {
                                Note(journey, MeasureFrames(journey, words.TakeInt()));
                            });

// Reading puts the maximum back to 0, so a second reading covers just the frames drawn after the
// first.
const Value drawCalls("draw calls", "", "The most in a frame since this was last read.",
                      [](Journey&, Words&) { return std::to_string(std::exchange(mostDrawCalls, 0)); });

const Value memory("memory", "", "Resident now, in MiB.",
                   [](Journey&, Words&) { return std::to_string(ResidentMebibytes()); });

// This peak covers the whole life of the process, and unlike "draw calls" it is not reset by
// reading.
const Value peakMemory("peak memory", "", "The most that was resident, in MiB.",
                       [](Journey&, Words&) { return std::to_string(PeakResidentMebibytes()); });

}  // namespace
}  // namespace Bench
