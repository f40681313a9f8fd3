#pragma once

// A table of one row type, with the searches that all tables share.

#include <algorithm>
#include <array>

#include "API/Table/Table.h"

namespace Zd::API {

// A table's list. The next answer replaces it, so copy it before a wait.
template <class T>
class Entities {
    Runtime::Property<Rows<T>> list_;

    template <class>
    friend class Holder;

public:
    const Rows<T>& entities = list_.Get();

    // The list now and after each answer that carries the table.
    Runtime::Stream<Rows<T>> RP() const { return list_.AsStream(); }
};

template <class T>
class Holder : public Table {
public:
    Holder() : Table(std::is_base_of_v<PlayerRow<T>, T> ? Section::Users : Section::Masters, T::table) {}

    Entities<T> all;

    // Takes the key columns in their declared order. With no such row a master table throws, and a player table
    // yields an empty row.
    template <class... Values>
    Row<T> GetByPrimary(const Values&... key) const {
        return Row<T>(std::static_pointer_cast<T>(FindByKey(std::array{ToKeyValue(key)...})));
    }

    template <class... Values>
    bool Contains(const Values&... key) const {
        return ContainsKey(std::array{ToKeyValue(key)...});
    }

    // The first row that passes a test of `const T&`, or an empty row.
    template <class Test>
    Row<T> First(Test passes) const {
        for (const Row<T>& row : all.entities) {
            if (std::invoke(passes, *row)) return row;
        }
        return {};
    }

    template <class Test>
    Rows<T> Where(Test passes) const {
        Rows<T> found;
        for (const Row<T>& row : all.entities) {
            if (std::invoke(passes, *row)) found.push_back(row);
        }
        return found;
    }

    // The same two by the value of one column: WhereIs(&Article::bargainId, 1).
    template <class Column, class Value>
    Row<T> FirstWith(Column column, const Value& value) const {
        return First([&](const T& row) { return (row.*column).Get() == value; });
    }

    template <class Column, class Value>
    Rows<T> WhereIs(Column column, const Value& value) const {
        return Where([&](const T& row) { return (row.*column).Get() == value; });
    }

    std::shared_ptr<Entity> MakeRow() const override { return std::make_shared<T>(); }

protected:
    // For what a table derives from its rows. Runs after each load and emptying, before subscribers hear of it.
    virtual void OnLoaded(const Rows<T>& /*rows*/) {}

private:
    void Publish(const AnyRows& rows) override {
        Rows<T> typed;
        for (const auto& row : rows) typed.emplace_back(std::static_pointer_cast<T>(row));
        OnLoaded(typed);
        all.list_.SetAndNotify(std::move(typed));
    }

    void EndSubscriptions() override { all.list_.Dispose(); }
};

template <class Self>
struct CodedRow : MasterRow<Self> {
    Int id{this, "id", Key};
    String code{this, "code"};
    String name{this, "name"};
};

// A master table whose "code" is a second key.
template <class T>
class CodedHolder : public Holder<T> {
public:
    Row<T> GetByUnique(const std::string& code) const {
        if (const Row<T> found = this->FirstWith(&T::code, code)) return found;
        this->ThrowNotFound(" code:" + code);
    }
};

enum class Order { Ascending, Descending };

// Rows that are equal in the column keep their order.
template <class T, class Column>
Rows<T> SortedBy(Rows<T> rows, Column column, Order order = Order::Ascending) {
    std::ranges::stable_sort(rows, [&](const Row<T>& first, const Row<T>& second) {
        const auto& a = ((*first).*column).Get();
        const auto& b = ((*second).*column).Get();
        return order == Order::Ascending ? a < b : b < a;
    });
    return rows;
}

}  // namespace Zd::API
