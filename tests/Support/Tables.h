#pragma once

// Fills tables from JSON text, by way of the real MessagePack reader.

#include <string_view>

#include "API/Table/Table.h"

namespace Testing {

Runtime::Bytes PackJson(std::string_view json);

// `rows` is an array of objects, such as R"([{"id": 1}])".
void LoadRows(Zd::API::Table& table, std::string_view rows);

}  // namespace Testing
