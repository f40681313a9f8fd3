/*
 * Defines the setting holders and their searches by name. The searches for the present pass the
 * current time to the timed ones, so both follow the same rule.
 */
#include "API/Master/SettingTables.h"

namespace Zd::API {

ConfigHolder APIData::configHolder;
VariableHolder APIData::variableHolder;
RunSettingHolder APIData::runSettingHolder;

Row<ConfigEntity> ConfigHolder::GetPublishByConfig(std::string_view config, Runtime::DateTime time) const {
    // Name and window are tested together, so an expired row does not hide a live one of the same
    // name. If several are live, the first found wins, whatever its priority.
    return First([&](const ConfigEntity& row) { return row.config == config && row.IsPublishAt(time); });
}

Row<ConfigEntity> ConfigHolder::GetPublishNowByConfig(std::string_view config) const {
    return GetPublishByConfig(config, Common::Util::DateTimeNow());
}

Row<RunSettingEntity> RunSettingHolder::GetPublishByProperty(std::string_view property, Runtime::DateTime time) const {
    return First([&](const RunSettingEntity& row) { return row.property == property && row.IsPublishAt(time); });
}

Row<RunSettingEntity> RunSettingHolder::GetPublishNowByProperty(std::string_view property) const {
    return GetPublishByProperty(property, Common::Util::DateTimeNow());
}

bool ConfigHolder::ContainsConfig(std::string_view config) const {
    return static_cast<bool>(FirstWith(&ConfigEntity::config, config));
}

}  // namespace Zd::API
