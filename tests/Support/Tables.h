#pragma once

// Fills tables from JSON text, by way of the real MessagePack reader.

#include <string_view>

#include "API/Table/Table.h"

namespace Testing {

Runtime::Bytes PackJson(std::string_view json);

// `rows` is an array of objects, such as R"([{"id": 1}])".
void LoadRows(Zd::API::Table& table, std::string_view rows);

// Fills the master tables from the baked catalogue. Its repeating windows are open in the first week of 2024.
void LoadCatalogue();

}  // namespace Testing
