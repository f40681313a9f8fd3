/*
 * Finds and reads source files under one root, handing out paths that begin with the listed
 * folder, so that they can be passed straight back to Read.
 */
#include "Baker/Core/Sources.h"

#include "Baker/Core/Files.h"

namespace Baker {

std::vector<std::string> Sources::List(const std::string& folder, std::string_view suffix) const {
    std::vector<std::string> paths;
    for (const std::string& file : ListFiles(root_ / folder)) {
        const std::string path = folder + "/" + file;
        // Looking for "/." in the whole path also skips everything inside a hidden folder, as in
        // "art/.old/a.svg".
        if (path.ends_with(suffix) && path.find("/.") == std::string::npos) paths.push_back(path);
    }
    return paths;
}

bool Sources::Has(const std::string& path) const {
    return std::filesystem::is_regular_file(root_ / path);
}

std::string Sources::Read(const std::string& path) const {
    return ReadFile(root_ / path);
}

}  // namespace Baker
