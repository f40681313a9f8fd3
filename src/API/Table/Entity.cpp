/*
 * Reads, identifies and empties rows by walking their registered fields, whatever the row type.
 */
#include "API/Table/Entity.h"

namespace Zd::API {

void Entity::Initialized(APIResponseMessagePackBuffer& reader) {
    if (reader.IsNull()) {
        reader.SkipNull();
        throw Runtime::NullReferenceError("[Zd API Response] Record is null. " + std::string(TableName()));
    }
    Read(reader);
}

bool Entity::HasKey(std::span<const KeyValue> key) const {
    std::size_t column = 0;
    for (const FieldBase* field : Fields()) {
        // `column` advances only on key fields, so other columns may stand between them.
        if (field->GetRole() == Key && field->AsKey() != Runtime::At(key, static_cast<int>(column++))) return false;
    }
    // Reached only when each key column matched; a row that differs has already returned false,
    // whatever the number of values.
    if (column != key.size()) throw Runtime::ArgumentError("Too many key values for " + std::string(TableName()));
    return true;
}

std::string Entity::ToStringUnique() const {
    std::string key;
    for (const FieldBase* field : Fields()) {
        if (field->GetRole() == Key) key += Runtime::Format(" {0}:{1}", field->WireKey(), field->Printed());
    }
    return key.empty() ? ToString() : std::string(TableName()) + key;
}

void Entity::Dispose() {
    for (FieldBase* field : Fields()) field->Dispose();
}

}  // namespace Zd::API
