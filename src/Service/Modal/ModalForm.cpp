/*
 * Keeps a table from layout names to functions that make empty forms, so that a dialog can be
 * opened by name.
 */
#include "Service/Modal/ModalForm.h"

#include <map>

namespace Zd::Service {
namespace {

// A function-local static exists by the first Add, whatever order the static initialisers run in.
auto& Makers() {
    static std::map<std::string_view, SharedForm (*)()> makers;
    return makers;
}

}  // namespace

bool ModalRegistry::Add(const char* name, SharedForm (*make)()) {
    return Makers().emplace(name, make).second;
}

SharedForm ModalRegistry::MakeForm(std::string_view name) {
    const auto found = Makers().find(name);
    return found != Makers().end() ? found->second() : nullptr;
}

std::vector<std::string> ModalRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, make] : Makers()) names.emplace_back(name);
    return names;
}

}  // namespace Zd::Service
