/*
 * Turns JSON into MessagePack and has each table read it as it would a response.
 */
#include "Support/Tables.h"

#include <nlohmann/json.hpp>

#include "Runtime/Files.h"

namespace Testing {

Runtime::Bytes PackJson(std::string_view json) {
    // The ordered type keeps the keys as written; plain json would sort them.
    return nlohmann::ordered_json::to_msgpack(nlohmann::ordered_json::parse(json));
}

void LoadRows(Zd::API::Table& table, std::string_view rows) {
    const Runtime::Bytes bytes = PackJson(rows);
    Zd::API::APIResponseMessagePackBuffer reader(bytes);
    table.Initialize(reader);
}

void LoadCatalogue() {
    using namespace Zd::API;
    for (const auto& file : std::filesystem::directory_iterator(Runtime::ProgramRoot() / "assets/catalogue")) {
        const auto masters = nlohmann::json::parse(Runtime::ReadFile(file));
        for (const auto& master : masters.items()) {
            // Sections without a table are skipped. Each master goes back to text so that it takes
            // LoadRows' path.
            if (Table* table = APIData::Find(Section::Masters, master.key())) LoadRows(*table, master.value().dump());
        }
    }
}

}  // namespace Testing
