/*
 * Loads tables from answers and searches their rows. Each table registers itself on construction,
 * which lets APIData reach it by section and key. Initialize first builds a complete new list, by
 * replacing or merging, then stores it and passes it to Publish, where Holder gives the rows their
 * type and notifies subscribers.
 */
#include "API/Table/Table.h"

#include <algorithm>
#include <map>

namespace Zd::API {
namespace {

std::vector<Table*>& Registered() {
    // A local static is ready even for tables constructed during static initialisation, and
    // outlives them because it is finished before the first of them.
    static std::vector<Table*> tables;
    return tables;
}

std::string DescribeKey(const Entity& row, std::span<const KeyValue> key) {
    std::string text;
    int column = 0;
    for (const FieldBase* field : row.Fields()) {
        if (field->GetRole() != Key) continue;
        const auto print = [field](const auto& value) { return Runtime::Format(" {0}:{1}", field->WireKey(), value); };
        // With key columns "id" and "level" and the values 1 and 2, the text is " id:1 level:2".
        text += std::visit(print, Runtime::At(key, column++));
    }
    return text;
}

}  // namespace

Table::Table(Section section, std::string_view name) : section_(section), name_(name) {
    Registered().push_back(this);
}

Table::~Table() {
    std::erase(Registered(), this);
}

void Table::Initialize(APIResponseMessagePackBuffer& reader) {
    rows_ = section_ == Section::Masters ? ReadReplacing(reader) : ReadMerging(reader);
    Publish(rows_);
}

void Table::Dispose() {
    rows_.clear();
    // The empty list goes out before the subscriptions end, so subscribers still hear of the
    // emptying.
    Publish(rows_);
    EndSubscriptions();
}

std::shared_ptr<Entity> Table::ReadRow(APIResponseMessagePackBuffer& reader) const {
    std::shared_ptr<Entity> row = MakeRow();
    row->Initialized(reader);
    return row;
}

Table::AnyRows Table::ReadReplacing(APIResponseMessagePackBuffer& reader) const {
    AnyRows rows;
    for (int left = reader.ReadArrayHeader(); left > 0; --left) rows.push_back(ReadRow(reader));
    return rows;
}

// A row that comes again keeps its object, so that screens can hold and watch it.
Table::AnyRows Table::ReadMerging(APIResponseMessagePackBuffer& reader) const {
    std::map<std::string, std::shared_ptr<Entity>> unclaimed;
    for (const auto& row : rows_) unclaimed.emplace(row->ToStringUnique(), row);

    AnyRows rows;
    for (int left = reader.ReadArrayHeader(); left > 0; --left) {
        const std::shared_ptr<Entity> sent = ReadRow(reader);
        // Extracting claims the row, so whatever remains after the loop was not sent. If the table
        // holds ids 1 and 2 and the answer brings 2 and 3, row 2 is updated, 3 is added and 1 is
        // disposed.
        const auto existing = unclaimed.extract(sent->ToStringUnique());
        if (existing) existing.mapped()->Update(*sent);
        rows.push_back(existing ? existing.mapped() : sent);
    }
    // Waits until the whole array is read, so a failure halfway disposes no row.
    for (const auto& [key, dropped] : unclaimed) dropped->Dispose();
    return rows;
}

std::shared_ptr<Entity> Table::FindByKey(std::span<const KeyValue> key) const {
    for (const auto& row : rows_) {
        if (row->HasKey(key)) return row;
    }
    // The blank row serves only to name the key columns in the message.
    if (section_ == Section::Masters) ThrowNotFound(DescribeKey(*MakeRow(), key));
    return nullptr;
}

bool Table::ContainsKey(std::span<const KeyValue> key) const {
    return std::ranges::any_of(rows_, [key](const auto& row) { return row->HasKey(key); });
}

void Table::ThrowNotFound(const std::string& search) const {
    throw Runtime::NullReferenceError("[Zd API] Data Not Found. " + std::string(name_) + search);
}

const std::vector<Table*>& APIData::Tables() {
    return Registered();
}

Table* APIData::Find(Section section, std::string_view wireKey) {
    for (Table* table : Tables()) {
        if (table->GetSection() == section && table->WireKey() == wireKey) return table;
    }
    return nullptr;
}

void APIData::Refresh() {
    for (Table* table : Tables()) table->Dispose();
}

}  // namespace Zd::API
