/*
 * Hands a key that matched no field to the reader that AddList stored for it.
 */
#include "API/Response/ValuesWithLists.h"

namespace Zd::API {

bool ValuesWithLists::InitializedExtendProperty(std::string_view key, Wire::Reader& reader) {
    if (reader.IsNull()) {
        throw Runtime::NullReferenceError(
            Runtime::Format("[Zd API ResponseValues{0}] #InitializedExtendProperty() property is null.", family_));
    }
    const auto list = readers_.find(key);
    // False leaves the value unread, and Record::ReadPairs then skips it.
    if (list == readers_.end()) return false;
    list->second(reader);
    return true;
}

}  // namespace Zd::API
