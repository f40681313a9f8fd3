/*
 * Wraps each curl transfer in one that holds back its answer for a random number of polls, up to
 * the bound that `latency` sets. The real transfer starts at once.
 */
#include "Driver/Rough/SlowHttp.h"

#include "Driver/Journey.h"
#include "Runtime/Provided.h"

namespace Driver {
namespace {

using namespace Platform;

class LateTransfer : public Http::Transfer {
public:
    LateTransfer(std::unique_ptr<Transfer> transfer, int frames) : transfer_(std::move(transfer)), frames_(frames) {}

    // With 2 frames the first two polls yield nothing and the third asks the real transfer.
    std::optional<HttpResponse> Poll() override { return frames_-- > 0 ? std::nullopt : transfer_->Poll(); }

private:
    std::unique_ptr<Transfer> transfer_;
    int frames_;
};

const Command latency("latency", "FRAMES", "Answers and downloads come up to that late, in this launch.",
                      [](Journey& journey, Words& words) {
                          journey.PowerOn();
                          // The cast throws if the client provided is not a SlowHttp.
                          dynamic_cast<SlowHttp&>(Runtime::Provided<Http>()).mostFrames = words.TakeInt();
                      });

}  // namespace

std::unique_ptr<Http::Transfer> SlowHttp::Start(HttpRequest request) {
    return std::make_unique<LateTransfer>(CurlHttp::Start(std::move(request)), random_.Range(0, mostFrames + 1));
}

}  // namespace Driver
