// A folder of assets/rigs: characters that share a skeleton, a set of motions and a list of outputs.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Baker/Core/Sources.h"
#include "Baker/Rigs/Motions.h"
#include "Baker/Rigs/Rig.h"

namespace Baker {

struct Character {
    std::string source;
    Rig rig;
    // The text of every file that its look depends on.
    std::vector<std::string> inputs;
};

class Family {
public:
    // The names of the folders that hold a skeleton.
    static std::vector<std::string> Names(const Sources& sources);

    Family(const Sources& sources, const std::string& name);

    std::string folder;
    Motions motions;
    std::map<std::string, Character> characters;  // by id
};

}  // namespace Baker
