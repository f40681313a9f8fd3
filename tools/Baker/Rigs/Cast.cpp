/*
 * Loads the families of characters and draws a figure when its id is first asked for. The drawing
 * is kept in figures_ under that id, so a later Find returns the same node.
 */
#include "Baker/Rigs/Cast.h"

namespace Baker {

Cast::Cast(const Sources& sources) {
    for (const std::string& name : Family::Names(sources)) families_.try_emplace(name, sources, name);
}

pugi::xml_node Cast::Find(const std::string& id) {
    if (const pugi::xml_node drawn = figures_.find_child_by_attribute("id", id.c_str())) return drawn;
    for (const auto& [name, family] : families_) {
        for (const auto& [number, character] : family.characters) {
            // The slash ends the number, so character 100 does not answer for 1009.
            const std::string prefix = "rig:" + name + number + "/";
            if (!id.starts_with(prefix)) continue;
            pugi::xml_node figure =
                character.rig.Draw(family.motions.Frames(id.substr(prefix.size())).front(), figures_);
            figure.append_attribute("id") = id.c_str();
            return figure;
        }
    }
    return {};
}

}  // namespace Baker
