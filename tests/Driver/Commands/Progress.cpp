// Progress without playing: a run that is only reported to the server.

#include "API/Endpoints/RunEndpoints.h"
#include "Driver/Commands/Shell.h"
#include "Runtime/Strings.h"

namespace Driver {
namespace {

using namespace Zd::API;

void ReportRun(Journey& journey, Words& words) {
    APIRunSave save;
    // The words are taken in the order of this list, so it must match METRES JUMPS TREASURES in
    // the usage text.
    for (Int* figure : {&save.distance, &save.jumpCount, &save.treasureItemCount}) {
        *figure = static_cast<int>(Runtime::ParseLong(words.Take()));
    }
    save.score = Runtime::ParseLong(words.Take());
    APIRunStart start;
    // The start has to be answered before the save is sent, because the save carries the play's id
    // from that answer.
    save.userRunPlayId = Finish(journey, start.SendRequest()).values->userRunPlayId;
    Finish(journey, save.SendRequest());
}

const Command reportRun("report run", "METRES JUMPS TREASURES SCORE", "Starts and saves a run without playing it.",
                        ReportRun);

}  // namespace
}  // namespace Driver
