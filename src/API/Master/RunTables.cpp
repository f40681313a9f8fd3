/*
 * Defines the shared holders for the speed, mode, item, trigger and effect tables.
 */
#include "API/Master/RunTables.h"

namespace Zd::API {

RunSpeedHolder APIData::runSpeedHolder;
RunModeHolder APIData::runModeHolder;
RunItemHolder APIData::runItemHolder;
RunTriggerHolder APIData::runTriggerHolder;
RunEffectHolder APIData::runEffectHolder;

}  // namespace Zd::API
