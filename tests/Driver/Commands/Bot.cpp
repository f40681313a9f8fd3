/*
 * Registers the command that hands the current run to a bot or takes it back.
 */
#include "Bot/Bot.h"

#include "Driver/Journey.h"

namespace Driver {
namespace {

const Command bot("bot", "on [no items] | off", "Lets the bot play the run that is in the scene, or takes it off.",
                  [](Journey&, Words& words) {
                      const auto player = Testing::Bot::TakeOver();
                      const bool on = words.TakeIf("on");
                      if (!on && !words.TakeIf("off")) throw JourneyError("The bot is either on or off.");
                      player->SetEnabled(on);
                      // Read last, as it follows `on`; without these words the bot does take
                      // items.
                      player->takesItems = !words.TakeIf("no items");
                  });

}  // namespace
}  // namespace Driver
