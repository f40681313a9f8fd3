#pragma once

// The rows of the server's tables. A row type names its table in `static constexpr auto table`.

#include <span>

#include "API/Table/Field.h"
#include "API/Table/Row.h"

namespace Zd::API {

class Entity : public Record, public std::enable_shared_from_this<Entity> {
public:
    Timestamp created{this, "created"};
    Timestamp updated{this, "updated"};

    virtual std::string_view TableName() const = 0;

    // Reads one row; nil is an error.
    void Initialized(APIResponseMessagePackBuffer& reader);

    // Whether the key columns, in declared order, hold these values.
    bool HasKey(std::span<const KeyValue> key) const;

    std::string ToString() const { return std::string(TableName()) + PrintFields(); }
    // "chara id:1". Two rows are the same row when these are equal; without key columns it is the whole row's text.
    std::string ToStringUnique() const;

    // What the merge of a player table does to a row that comes again, and to one that does not.
    virtual void Update(const Entity& sent) { CopyFrom(sent); }
    virtual void Dispose();
};

// A row that never changes: of a master table, or of a list in an answer.
template <class Self>
struct MasterRow : Entity {
    std::string_view TableName() const override { return Self::table; }
};

// The "user_id" of the player's own rows.
inline constexpr std::int64_t ownUserId = 0;

// A row of the player's own data, updated in place by each answer that carries it.
template <class Self>
class PlayerRow : public Entity {
public:
    std::string_view TableName() const override { return Self::table; }

    // The row now and after each update; an empty row when the table drops it.
    Runtime::Stream<Row<Self>> RP() {
        return Runtime::Stream<Row<Self>>::Create([weak = weak_from_this(), updates = updates_](auto sink) {
            const auto deliver = [weak, sink](bool present) {
                sink.OnNext(present ? Row<Self>(std::static_pointer_cast<Self>(weak.lock())) : nullptr);
            };
            Runtime::Subscription subscription = updates.Subscribe(deliver, [sink] { sink.OnCompleted(); });
            deliver(true);
            return subscription;
        });
    }

    void Update(const Entity& sent) override {
        Entity::Update(sent);
        updates_.OnNext(true);
    }

    void Dispose() override {
        updates_.OnNext(false);
        updates_.OnCompleted();
        Entity::Dispose();
    }

private:
    Runtime::Subject<bool> updates_;
};

namespace Wire {

template <class T>
struct RowArray : ReadOnly {
    static Rows<T> Read(Reader& reader) {
        Rows<T> rows;
        for (int left = reader.ReadArrayHeader(); left > 0; --left)
            rows.emplace_back(Row<T>::Make())->Initialized(reader);
        return rows;
    }
};

}  // namespace Wire

// A field that holds an array of rows.
template <class T>
using RowList = Field<Rows<T>, Wire::RowArray<T>>;

}  // namespace Zd::API
