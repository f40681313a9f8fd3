#pragma once

// A fixture for the tables: it sets the server's clock, and leaves the store empty.

#include "Common/DateTimeUtil.h"
#include "Common/Util.h"
#include "Runtime/Clock.h"
#include "Runtime/Strings.h"
#include "Support/SchedulerTest.h"
#include "Support/Tables.h"

namespace Testing {

class StoreTest : public SchedulerTest {
protected:
    ~StoreTest() override {
        Zd::API::APIData::Refresh();
        Runtime::Clock::SetTimeZone("");
    }

    // In Japan time, as the rows have it.
    static void SetNow(std::int64_t yyyymmddhhmmss) {
        Zd::Common::Util::SetServerDateTime(Zd::DateTimeUtil::LongDateTime2DateTime(yyyymmddhhmmss));
    }
};

// 0 for an empty row.
template <class T>
std::int64_t IdOf(const Zd::API::Row<T>& row) {
    return row ? row->id.Get() : 0;
}

template <class T>
std::vector<std::int64_t> IdsOf(const Zd::API::Rows<T>& rows) {
    std::vector<std::int64_t> ids;
    for (const auto& row : rows) ids.push_back(IdOf(row));
    return ids;
}

// What a search gives, as text: one column of each row it finds ("none" for an empty row), or the message of what it
// throws. Found([] { return table.GetByPrimary(1); }, &Entity::name)
template <class Search, class Column>
std::string Found(Search search, Column column) {
    try {
        const auto found = search();
        if constexpr (requires { found.begin(); }) {
            std::vector<std::string> values;
            for (const auto& row : found) values.push_back(Runtime::ToString((*row).*column));
            return Runtime::Join(" ", values);
        } else {
            return found ? Runtime::ToString((*found).*column) : "none";
        }
    } catch (const Runtime::Error& error) {
        return error.what();
    }
}

}  // namespace Testing
