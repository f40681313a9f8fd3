/*
 * Builds the characters of one folder by stacking XML layers on a rig: the common one, the
 * skeleton and then the character's own file. Motions are read once for the folder and shared by
 * its characters.
 */
#include "Baker/Rigs/Family.h"

#include "Baker/Core/BakeError.h"
#include "Baker/Core/Xml.h"

namespace Baker {

namespace {

Motions LoadMotions(const Sources& sources, const std::string& path) {
    return Blaming(path, [&] { return Motions(ParseXml(path, sources.Read(path)).document_element()); });
}

// Takes the character by value, so the one it builds on stays as it was. `source` ends up as the
// last layer's path, while `inputs` gathers the text of each layer.
Character WithLayer(Character character, const std::string& path, const Sources& sources) {
    character.source = path;
    character.inputs.push_back(sources.Read(path));
    character.rig.AddLayer(ParseXml(path, character.inputs.back()).document_element());
    return character;
}

}  // namespace

std::vector<std::string> Family::Names(const Sources& sources) {
    std::vector<std::string> names;
    for (const std::filesystem::path path : sources.List("rigs", "/skeleton.xml"))
        names.push_back(path.parent_path().filename());
    return names;
}

// `folder` is declared before `motions`, so it is ready when the path of poses.xml is built from
// it.
Family::Family(const Sources& sources, const std::string& name)
    : folder("rigs/" + name), motions(LoadMotions(sources, folder + "/poses.xml")) {
    Character bare{.inputs = {sources.Read(folder + "/poses.xml")}};
    bare = WithLayer(WithLayer(bare, "rigs/common.xml", sources), folder + "/skeleton.xml", sources);
    for (const std::string& path : sources.List(folder, ".xml")) {
        const std::string stem = std::filesystem::path(path).stem();
        // The id is the digits that the file name begins with: "1009_cheer" gives "1009".
        // skeleton.xml and poses.xml give an empty one and are passed over.
        const std::string id = stem.substr(0, stem.find_first_not_of("0123456789"));
        if (id.empty()) continue;
        const std::string like = ParseXml(path, sources.Read(path)).document_element().attribute("like").value();
        // Characters are made in the order of the list, so `like` can name just those that came
        // before.
        if (!like.empty() && !characters.contains(like))
            throw BakeError(path, "no earlier character has the id " + like);
        characters[id] = WithLayer(like.empty() ? bare : characters.at(like), path, sources);
    }
}

}  // namespace Baker
