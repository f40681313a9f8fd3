#pragma once

// A set of named fields: a table row, a request, an answer's values or an event. Each field is declared once, with its
// wire key and default (Field.h); reading, writing, copying and printing are written here for all of them.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Zd::API {

class APIRequestMessagePackBuffer;
class APIResponseMessagePackBuffer;
class Record;

// A value that a table is searched by.
using KeyValue = std::variant<std::int64_t, std::string_view>;

// What a field is besides a value: part of its row's unique key, something whose value is never printed, or
// something left out of the row's text altogether, and so out of the identity of a row without key columns.
enum class Role { Plain, Key, Secret, Unlisted };
inline constexpr Role Key = Role::Key;
inline constexpr Role Secret = Role::Secret;
inline constexpr Role Unlisted = Role::Unlisted;

class FieldBase {
public:
    FieldBase(Record* owner, const char* wireKey, Role role);
    // A copy is a snapshot that belongs to no record.
    FieldBase(const FieldBase&) = default;
    FieldBase& operator=(const FieldBase&) = delete;
    virtual ~FieldBase() = default;

    std::string_view WireKey() const { return wireKey_; }
    Role GetRole() const { return role_; }

    virtual void Read(APIResponseMessagePackBuffer& reader) = 0;
    virtual void Write(APIRequestMessagePackBuffer& writer) const = 0;
    // `other` must be a field of the same type.
    virtual void CopyFrom(const FieldBase& other) = 0;
    // Ends its subscriptions and empties it.
    virtual void Dispose() = 0;
    virtual KeyValue AsKey() const = 0;
    virtual std::string Printed() const = 0;

private:
    const char* wireKey_;
    Role role_;
};

class Record {
public:
    Record() = default;
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    virtual ~Record() = default;

    // In declared order.
    const std::vector<FieldBase*>& Fields() const { return fields_; }
    FieldBase* FindField(std::string_view wireKey) const;

    // Reads a map. Fields that it does not name keep their values; keys that name no field are passed over.
    void Read(APIResponseMessagePackBuffer& reader);
    // The same for the last `pairs` entries of a map that is already open.
    void ReadPairs(APIResponseMessagePackBuffer& reader, int pairs);

    // Writes each key and value, without a map header.
    void WritePairs(APIRequestMessagePackBuffer& writer) const;

    // Takes the value of every field that `other` has too.
    void CopyFrom(const Record& other);

    // " id:1 name:ピボ"
    std::string PrintFields() const;

protected:
    // For what is no plain field. Reads the value and returns true, or returns false to have it passed over.
    virtual bool InitializedExtendProperty(std::string_view /*key*/, APIResponseMessagePackBuffer& /*reader*/) {
        return false;
    }

private:
    friend class FieldBase;

    std::vector<FieldBase*> fields_;
};

}  // namespace Zd::API
