#include "Support/Tables.h"

#include <nlohmann/json.hpp>

namespace Testing {

Runtime::Bytes PackJson(std::string_view json) {
    return nlohmann::ordered_json::to_msgpack(nlohmann::ordered_json::parse(json));
}

void LoadRows(Zd::API::Table& table, std::string_view rows) {
    const Runtime::Bytes bytes = PackJson(rows);
    Zd::API::APIResponseMessagePackBuffer reader(bytes);
    table.Initialize(reader);
}

}  // namespace Testing
