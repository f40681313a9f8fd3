/*
 * Handles a record through the list of its fields, without knowing its type. Incoming pairs may
 * come in any order, since each key is looked up by name.
 */
#include "API/Table/Record.h"

#include <algorithm>

#include "API/Wire/APIRequestMessagePackBuffer.h"
#include "API/Wire/APIResponseMessagePackBuffer.h"

namespace Zd::API {

FieldBase::FieldBase(Record* owner, const char* wireKey, Role role) : wireKey_(wireKey), role_(role) {
    // The record keeps this address, so a field must stay where it was constructed.
    owner->fields_.push_back(this);
}

FieldBase* Record::FindField(std::string_view wireKey) const {
    const auto found = std::ranges::find(fields_, wireKey, &FieldBase::WireKey);
    return found != fields_.end() ? *found : nullptr;
}

void Record::Read(APIResponseMessagePackBuffer& reader) {
    ReadPairs(reader, reader.ReadMapHeader());
}

void Record::ReadPairs(APIResponseMessagePackBuffer& reader, int pairs) {
    for (; pairs > 0; --pairs) {
        const std::string key = reader.ReadString().value_or("");
        if (FieldBase* field = FindField(key)) {
            field->Read(reader);
        } else if (!InitializedExtendProperty(key, reader)) {
            // The value must be consumed even when nobody wants it, or the next round would take
            // it for a key.
            reader.SkipNextBlock();
        }
    }
}

void Record::WritePairs(APIRequestMessagePackBuffer& writer) const {
    for (const FieldBase* field : fields_) {
        writer.WriteString(field->WireKey());
        field->Write(writer);
    }
}

void Record::CopyFrom(const Record& other) {
    for (FieldBase* field : fields_) {
        // Fields are matched by key, not position. A shared key with another field type makes the
        // dynamic_cast in Field::CopyFrom throw std::bad_cast.
        if (const FieldBase* source = other.FindField(field->WireKey())) field->CopyFrom(*source);
    }
}

std::string Record::PrintFields() const {
    std::string text;
    for (const FieldBase* field : fields_) {
        if (field->GetRole() == Unlisted) continue;
        text.append(" ").append(field->WireKey()).append(":");
        text += field->GetRole() == Secret ? "***" : field->Printed();
    }
    return text;
}

}  // namespace Zd::API
