// What the game has handed to the device's browser and clipboard.

#include "Platform/SystemShell.h"

#include "Driver/Journey.h"
#include "Runtime/Provided.h"

namespace Driver {
namespace {

using Platform::SystemShell;

const Value browser("browser", "", "The address last opened outside the game.",
                    [](Journey&, Words&) -> std::optional<std::string> {
                        const auto& opened = Runtime::Provided<SystemShell>().openedUrls;
                        return opened.empty() ? std::nullopt : std::optional(opened.back());
                    });

const Value clipboard("clipboard", "", "The text last copied.",
                      [](Journey&, Words&) { return Runtime::Provided<SystemShell>().clipboard; });

}  // namespace
}  // namespace Driver
