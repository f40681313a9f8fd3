/*
 * Defines the single inventoryHolder through which item ids are resolved.
 */
#include "API/Master/ItemTables.h"

namespace Zd::API {

InventoryHolder APIData::inventoryHolder;

}  // namespace Zd::API
