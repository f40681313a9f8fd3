#pragma once

// What every table does whatever its rows are, and the store that knows them all.

#include "API/Table/Entity.h"

namespace Zd::API {

// The section of an answer that a table comes in. Masters are replaced; the player's tables are merged.
enum class Section { Masters, Users };

class Table {
public:
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    Section GetSection() const { return section_; }
    // The table's name and an "s".
    std::string WireKey() const { return std::string(name_) + "s"; }
    int RowCount() const { return static_cast<int>(rows_.size()); }

    // Reads an array of rows. After a failure the table keeps its list, though rows merged so far stay updated.
    void Initialize(APIResponseMessagePackBuffer& reader);
    // Empties the table and ends the subscriptions to its list.
    void Dispose();

    virtual std::shared_ptr<Entity> MakeRow() const = 0;

protected:
    using AnyRows = std::vector<std::shared_ptr<Entity>>;

    Table(Section section, std::string_view name);
    virtual ~Table();

    // The first row with that key. If there is none, a master table throws and a player table yields null.
    std::shared_ptr<Entity> FindByKey(std::span<const KeyValue> key) const;
    bool ContainsKey(std::span<const KeyValue> key) const;
    // `search` is such as " code:ball".
    [[noreturn]] void ThrowNotFound(const std::string& search) const;

    virtual void Publish(const AnyRows& rows) = 0;
    virtual void EndSubscriptions() = 0;

private:
    std::shared_ptr<Entity> ReadRow(APIResponseMessagePackBuffer& reader) const;
    AnyRows ReadReplacing(APIResponseMessagePackBuffer& reader) const;
    AnyRows ReadMerging(APIResponseMessagePackBuffer& reader) const;

    Section section_;
    std::string_view name_;
    AnyRows rows_;
};

// The process-wide store. Each table adds its holder to this namespace, beside its declaration.
namespace APIData {

const std::vector<Table*>& Tables();
// Null for an unknown key.
Table* Find(Section section, std::string_view wireKey);
// Empties every table.
void Refresh();

}  // namespace APIData
}  // namespace Zd::API
