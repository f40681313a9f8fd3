/*
 * Reads a MessagePack request into a Row and writes an Answer as MessagePack. Answers are made in
 * two stages: PackSections writes the sections behind a byte with their count, and PackAnswer
 * turns that byte into the head of a map that begins with the time. The same sections can
 * therefore go out again under a new time. Writer collects the bytes in both stages.
 */
#include "server/Wire/Packing.h"

#define MSGPACK_NO_BOOST
#include <algorithm>
#include <array>
#include <span>

#include <msgpack/pack.hpp>
#include <msgpack/unpack.hpp>

#include "Runtime/Strings.h"

namespace Server {
namespace {

// Requests are held to numbers whose sums and small multiples cannot overflow.
constexpr Number largestNumber = 1'000'000'000'000'000;

// Calls itself for the elements of a list. A map inside the request ends in the default branch and
// throws.
Json Unpacked(const msgpack::object& value) {
    switch (value.type) {
        case msgpack::type::NIL: return nullptr;
        case msgpack::type::BOOLEAN: return value.via.boolean;
        case msgpack::type::POSITIVE_INTEGER:
            // Compared as unsigned before the cast, so that 2^64 - 1 becomes the largest number
            // and not -1.
            return static_cast<Number>(std::min<std::uint64_t>(value.via.u64, largestNumber));
        case msgpack::type::NEGATIVE_INTEGER: return std::max(value.via.i64, -largestNumber);
        case msgpack::type::FLOAT32:
        case msgpack::type::FLOAT64: return value.via.f64;
        case msgpack::type::STR:
            return Runtime::EncodeUtf8(Runtime::DecodeUtf8({value.via.str.ptr, value.via.str.size}));
        case msgpack::type::ARRAY: {
            Json list = Json::array();
            for (const auto& element : std::span(value.via.array.ptr, value.via.array.size)) {
                list.push_back(Unpacked(element));
            }
            return list;
        }
        default: throw std::runtime_error("No request holds a value of this type.");
    }
}

// The stream that its own packer writes to. MessagePack puts the number of elements first, so
// whoever calls Map or Array must then write exactly that many pairs or values.
class Writer {
public:
    std::string bytes;

    // The name that msgpack::packer calls.
    void write(const char* data, std::size_t size) { bytes.append(data, size); }

    void Map(std::size_t size) { packer_.pack_map(static_cast<std::uint32_t>(size)); }
    void Array(std::size_t size) { packer_.pack_array(static_cast<std::uint32_t>(size)); }

    void Text(std::string_view text) {
        const auto size = static_cast<std::uint32_t>(text.size());
        packer_.pack_str(size).pack_str_body(text.data(), size);
    }

    void Value(const Json& value) {
        if (value.is_object()) return Columns(value.get_ref<const Json::object_t&>());
        if (value.is_string()) return Text(value.get_ref<const std::string&>());
        if (value.is_array()) {
            Array(value.size());
            for (const Json& element : value) Value(element);
        } else if (value.is_boolean()) {
            value.get<bool>() ? packer_.pack_true() : packer_.pack_false();
        } else if (value.is_number_integer()) {
            packer_.pack_int64(value.get<Number>());
        } else {
            throw std::logic_error("An answer holds no nil and no fractions.");
        }
    }

    // A key made of digits, as in a ranking's "tops" and "borders", goes out as an integer.
    void Columns(const Json::object_t& columns) {
        Map(columns.size());
        for (const auto& [key, value] : columns) {
            // "12" goes out as the integer 12, while "-1", "12a" and an empty key stay text. Lists
            // in Standings.cpp makes such keys from class ids.
            const bool isNumber = !key.empty() && key.find_first_not_of("0123456789") == std::string::npos;
            isNumber ? Value(std::stoll(key)) : Text(key);
            Value(value);
        }
    }

    // Writes a name and, as its value, a map from table names to lists of rows, each row a map of
    // its columns.
    void TableSection(const char* name, const Tables& tables) {
        Text(name);
        Map(tables.size());
        for (const auto& [key, table] : tables) {
            Text(key);
            Array(table.size());
            for (const Row& row : table) Columns(row.Columns());
        }
    }

    void EventSection(const Table& events) {
        Text("events");
        // The events are wrapped in a map whose single key is "onloads".
        Map(1);
        Text("onloads");
        Array(events.size());
        for (const Row& event : events) Event(event);
    }

private:
    // The client drops whatever comes before "event".
    void Event(const Row& event) {
        // The size already includes "event", which is written first and skipped in the loop. An
        // event with one more column has a head of 2 and two pairs.
        Map(event.Columns().size());
        Text("event");
        Text(event.Text("event"));
        for (const auto& [key, value] : event.Columns()) {
            if (key == "event") continue;
            Text(key);
            Value(value);
        }
    }

    // Holds a reference to this Writer and calls its write, so the Writer must stay where it was
    // made.
    msgpack::packer<Writer> packer_{*this};
};

}  // namespace

Row UnpackRequest(std::string_view bytes) {
    // A depth of 2 leaves room for the map and for lists in it.
    const msgpack::unpack_limit limit(/*array=*/256, /*map=*/256, /*str=*/maxRequestBytes, /*bin=*/0, /*ext=*/0,
                                      /*depth=*/2);
    std::size_t end = 0;
    const auto handle = msgpack::unpack(bytes.data(), bytes.size(), end, nullptr, nullptr, limit);
    // unpack sets `end` to the offset behind the first object. For a map of 20 bytes in a request
    // of 32, bytes 20 to 31 must be zero.
    if (handle->type != msgpack::type::MAP || bytes.find_first_not_of('\0', end) != std::string_view::npos) {
        throw std::runtime_error("The request is not one padded map.");
    }

    Row request;
    for (const auto& [key, value] : std::span(handle->via.map.ptr, handle->via.map.size)) {
        // A key that is not text makes get throw.
        request.Set(Unpacked(key).get<std::string>(), Unpacked(value));
    }
    return request;
}

// The first byte counts the sections that follow it.
std::string PackSections(const Answer& answer) {
    // These conditions must match the ones below, or the map's head would announce a wrong number
    // of sections. With only users and values the count is 2, and PackAnswer opens a map of 3.
    const std::array present{answer.masters != nullptr, !answer.users.empty(), !answer.events.empty(),
                             answer.values.has_value()};
    Writer writer;
    writer.bytes.push_back(static_cast<char>(std::ranges::count(present, true)));
    if (answer.masters) writer.TableSection("masters", *answer.masters);
    if (!answer.users.empty()) writer.TableSection("users", answer.users);
    if (!answer.events.empty()) writer.EventSection(answer.events);
    if (answer.values) {
        writer.Text("values");
        writer.Columns(answer.values->Columns());
    }
    // A member of a local variable is not moved by a plain return, so the move is spelled out.
    return std::move(writer.bytes);
}

std::string PackAnswer(Stamp now, std::string_view sections) {
    Writer writer;
    // at throws for empty input, which lacks even the count byte. The extra pair is
    // "server_datetime".
    writer.Map(1 + static_cast<std::size_t>(sections.at(0)));
    writer.Text("server_datetime");
    writer.Value(now);
    return writer.bytes.append(sections.substr(1));
}

}  // namespace Server
