#pragma once

// Base of the values records that carry lists of rows beside their fields. A list that is not sent is empty; one sent
// as nil is an error, and so is nil under an unknown key.

#include <functional>
#include <map>

#include "API/Table/Entity.h"

namespace Zd::API {

class ValuesWithLists : public Record {
protected:
    // `family` names the record in that error.
    explicit ValuesWithLists(std::string_view family) : family_(family) {}

    template <class T>
    void AddList(std::string_view key, Rows<T>& list) {
        readers_[key] = [&list](Wire::Reader& reader) {
            const Rows<T> rows = Wire::RowArray<T>::Read(reader);
            list.insert(list.end(), rows.begin(), rows.end());
        };
    }

    // A map from whole numbers to lists.
    template <class T>
    void AddList(std::string_view key, std::map<int, Rows<T>>& lists) {
        readers_[key] = [&lists](Wire::Reader& reader) {
            for (int left = reader.ReadMapHeader(); left > 0; --left) {
                const int id = reader.ReadInt();
                if (!lists.emplace(id, Wire::RowArray<T>::Read(reader)).second) {
                    throw Runtime::ArgumentError(Runtime::Format("The key {0} comes twice.", id));
                }
            }
        };
    }

private:
    bool InitializedExtendProperty(std::string_view key, Wire::Reader& reader) override;

    std::string_view family_;
    std::map<std::string_view, std::function<void(Wire::Reader&)>> readers_;
};

}  // namespace Zd::API
