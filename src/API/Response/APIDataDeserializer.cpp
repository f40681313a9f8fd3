/*
 * Walks the top-level map of an answer once, from front to back, and hands the one reader to the
 * handler of each known section. A ReadMap callback returns whether it has consumed the value
 * under its key. It must therefore read that value to its end, or leave the reader untouched and
 * return false.
 */
#include "API/Response/APIDataDeserializer.h"

#include "API/Table/Table.h"
#include "Common/DateTimeUtil.h"
#include "Common/Util.h"

namespace Zd::API::APIDataDeserializer {
namespace {

using Wire::Reader;

void InitializeTables(Reader& reader, Section section) {
    reader.ReadMap([&](const std::string& key) {
        Table* table = APIData::Find(section, key);
        if (table) table->Initialize(reader);
        return table != nullptr;
    });
}

// The payload is what follows the "event" entry; entries before it are texts and are dropped.
std::shared_ptr<APIResponseEvent> ReadEvent(Reader& reader) {
    // In a map of three pairs with "event" second, the first pair is dropped with pairsLeft at 2,
    // and the event is found with it at 1, the one pair left for the payload.
    for (int pairsLeft = reader.ReadMapHeader(); pairsLeft-- > 0;) {
        const std::optional<std::string> key = reader.ReadString();
        const std::optional<std::string> name = reader.ReadString();
        if (key != "event") continue;
        std::shared_ptr<APIResponseEvent> event = APIResponseEvent::Make(name.value_or(""));
        // The pairs of an unknown event must be passed over too, or the next event would be read
        // from the middle of this map.
        event ? event->ReadPairs(reader, pairsLeft) : reader.SkipPairs(pairsLeft);
        return event;
    }
    return nullptr;
}

// No event acts until the whole list has been read.
void InitializeEventsOnloads(Reader& reader, APIResponse& response) {
    response.eventsOnloads.clear();
    for (int left = reader.ReadArrayHeader(); left > 0; --left) {
        if (auto event = ReadEvent(reader)) response.eventsOnloads.push_back(std::move(event));
    }
    // They run in order of arrival, so of two messages the second stays on the board. Sections
    // that follow "events" in the answer have not been read yet.
    for (const auto& event : response.eventsOnloads) event->Exe();
}

void InitializeEvents(Reader& reader, APIResponse& response) {
    reader.ReadMap([&](const std::string& key) {
        if (key == "onloads") InitializeEventsOnloads(reader, response);
        return key == "onloads";
    });
}

bool InitializeSection(const std::string& key, Reader& reader, APIResponse& response) {
    if (key == "masters") {
        InitializeTables(reader, Section::Masters);
    } else if (key == "users") {
        InitializeTables(reader, Section::Users);
    } else if (key == "events") {
        InitializeEvents(reader, response);
    } else if (key == "values") {
        response.InitializeValues(reader);
    } else if (key == "server_datetime") {
        Common::Util::SetServerDateTime(DateTimeUtil::LongDateTime2DateTime(reader.ReadLong()));
    } else {
        return false;
    }
    return true;
}

}  // namespace

void Initialize(Runtime::ByteView answer, APIResponse& response) {
    Reader reader(answer);
    // Emptiness is tested first, since an empty answer has no byte for IsNull to look at.
    if (answer.empty() || reader.IsNull()) return;
    reader.ReadMap([&](const std::string& key) { return InitializeSection(key, reader, response); });
}

}  // namespace Zd::API::APIDataDeserializer
