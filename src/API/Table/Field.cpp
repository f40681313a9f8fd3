/*
 * Stores wire keys that are put together, and instantiates five field types.
 */
#include "API/Table/Field.h"

#include <set>

namespace Zd::API {

const char* LastingKey(std::string key) {
    static std::set<std::string> keys;
    // Nodes of a set never move, so earlier pointers stay valid as keys are added.
    return keys.insert(std::move(key)).first->c_str();
}

template class Field<int>;
template class Field<std::int64_t>;
template class Field<bool>;
template class Field<std::string>;
template class Field<Runtime::DateTime, Wire::DateAndTime>;

}  // namespace Zd::API
