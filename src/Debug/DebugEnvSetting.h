#pragma once

// The preset server environments, and the store of what belongs to each. The store is inert: it keeps nothing, so the
// server is always that of the settings or the command line.

#include <map>

#include "API/Table/Record.h"
#include "Runtime/Enum.h"

namespace Zd::Debug::DebugEnvSetting {

// Each hundred is one group.
NAMED_ENUM(DebugEnv, None, Develop, Develop_01, Develop_02, Develop_03, Develop_04, Develop_05, Develop_06, Develop_07,
           Develop_08, Develop_09, STG_00_01 = 100, STG_00_02, STG_01_01, STG_01_02, STG_02_01, STG_02_02, STG_03_01,
           STG_03_02, PreProd_01 = 200, PreProd_02, PreProd_03, PreProd_04, PreProd_05, Prod_01 = 300, Prod_02, Prod_03,
           Prod_04, Prod_05, Feature = 400, Feature_01, Feature_02, Feature_03, Feature_04, Feature_05, Feature_06,
           Feature_07, Feature_08, Feature_09);

// By the keys "url", "player_id" and "token".
using EnvSettings = std::map<std::string, std::string>;

inline void SaveEvnSetting() {}
inline void LoadEnvSetting(DebugEnv /*env*/) {}
inline void DeleteEnvSetting(DebugEnv /*env*/) {}
inline EnvSettings ReadEnvSetting(DebugEnv /*env*/) {
    return {};
}

// A record as Base64 text, and back. The text can only fill the declared fields of the record that the caller gives;
// one that was made from another type throws.
std::string Serialize(const API::Record& value);
void Deserialize(std::string_view text, API::Record& value);

}  // namespace Zd::Debug::DebugEnvSetting
