/*
 * Plans one job for each score under sounds; when a job runs, it reads its score, renders the
 * clips, encodes them as WAV and adds them to the products. The instruments are shared: they are
 * read once while planning, and their text goes into every job along with the score's own.
 */
#include "Baker/Sound/SoundStep.h"

#include "Baker/Core/BakeError.h"
#include "Baker/Sound/Score.h"
#include "Baker/Sound/Wav.h"

namespace Baker {
namespace {

constexpr auto instrumentsPath = "sounds/instruments.txt";

void BakeClip(const Sound::Clip& clip, Products& products) {
    const Sound::Samples samples = clip.Render();
    const Package package = clip.builtIn ? Package::BuiltIn() : Package::Bundle(clip.name);
    const std::string name = clip.builtIn ? clip.folder + "/" + clip.name : clip.name;
    // The length goes along in seconds, worked out from the sample count: 44100 samples at 22050 a
    // second are 2.0.
    products.AddSound(package, name, Sound::EncodeWav(samples),
                      static_cast<double>(samples.size()) / Sound::sampleRate);
}

std::vector<Job> Plan(const Sources& sources) {
    const std::string instruments = sources.Has(instrumentsPath) ? sources.Read(instrumentsPath) : "";
    // Read alone first, so that a mistake in it is not blamed on a score.
    Blaming(instrumentsPath, [&] { Sound::ReadScore(instruments); });

    std::vector<Job> jobs;
    for (const std::string& source : sources.List("sounds", ".score")) {
        const std::string score = sources.Read(source);
        // Both texts are captured by value, because the job outlives this function's locals.
        jobs.push_back({source, {instruments, score}, [=](Products& products) {
                            for (const auto& clip : Sound::ReadScore(score, instruments)) BakeClip(clip, products);
                        }});
    }
    return jobs;
}

}  // namespace

Step SoundStep() {
    return {.name = "sound", .version = 1, .plan = Plan};
}

}  // namespace Baker
