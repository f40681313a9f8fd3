// Feeds arbitrary answers to the unframing and the decoder. Our own errors are the right end for a bad answer; any
// other exception, a crash, a hang or runaway memory is a finding.
//
// The first byte of an input picks the endpoint, the second the layer at which the rest goes in.

#include <algorithm>

#include "API/Request/EndpointRegistry.h"
#include "API/Response/APIDataDeserializer.h"
#include "API/Table/Table.h"
#include "API/Wire/APICompressCryptFilter.h"
#include "Config/Settings.h"
#include "Corvane/Cipher/AES.h"
#include "Corvane/Cipher/GZip.h"
#include "Platform/Device.h"
#include "Platform/Preferences.h"
#include "Runtime/Provided.h"
#include "Runtime/Random.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using namespace Zd::API;
using Runtime::Bytes;
using Runtime::ByteView;

enum Layer : std::uint8_t { MessagePack, Gzip, Framed, LayerCount };
constexpr std::size_t headerSize = 2;

struct Client {
    Client() {
        for (const auto& [name, make] : RegisteredEndpoints()) endpoints.push_back(make());
    }

    Runtime::Provision<Zd::Config::Settings> settings;
    Runtime::Provision<Platform::Preferences> preferences;
    Runtime::Provision<Platform::Device> device;
    std::vector<std::unique_ptr<APIBase>> endpoints;
};

// What a server with the right key would send for these deciphered bytes.
Bytes Enciphered(ByteView gzip) {
    Bytes body(Corvane::Cryptography::AES::blockSize);
    const Bytes cipherText = Corvane::Cryptography::AES::Encode(APICompressCryptFilter::transCode(), body, gzip);
    body.insert(body.end(), cipherText.begin(), cipherText.end());
    return body;
}

Bytes Unframed(int layer, ByteView input) {
    if (layer == MessagePack) return {input.begin(), input.end()};
    return APICompressCryptFilter::DecodeResponseBody(layer == Gzip ? Enciphered(input) : input);
}

void OpenMap(APIRequestMessagePackBuffer& writer, std::string_view onlyKey) {
    writer.WriteMapHeader(1);
    writer.WriteString(onlyKey);
}

// An answer that ends with the key of some column, value or event field; the zeros behind it are the value.
Bytes Skeleton(Runtime::Random& random) {
    constexpr const char* values[] = {"friends", "friend_notices", "tops", "follow_result_type", "booster_ids"};
    constexpr const char* events[] = {"terms", "run-save", "gacha-bundle-result", "run-ranking-result", "maintenance"};
    APIRequestMessagePackBuffer writer;
    const int kind = random.Range(0, 4);
    if (kind == 0) {
        OpenMap(writer, "values");
        OpenMap(writer, random.Pick(values));
    } else if (kind == 1) {
        const char* name = random.Pick(events);
        OpenMap(writer, "events");
        OpenMap(writer, "onloads");
        writer.WriteArrayHeader(1);
        writer.WriteMapHeader(2);
        writer.WriteString("event");
        writer.WriteString(name);
        writer.WriteString(random.Pick(APIResponseEvent::Make(name)->Fields())->WireKey());
    } else {
        const Table& table = *random.Pick(APIData::Tables());
        OpenMap(writer, table.GetSection() == Section::Masters ? "masters" : "users");
        OpenMap(writer, table.WireKey());
        writer.WriteArrayHeader(1);
        OpenMap(writer, random.Pick(table.MakeRow()->Fields())->WireKey());
    }
    return writer.ToByteArray();
}

}  // namespace

// Blind mutation would take long to spell a table's name, so now and then an input starts afresh from a skeleton.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Runtime::Random random(seed);
    if (random.Range(0, 32) != 0) return LLVMFuzzerMutate(data, size, maxSize);

    const Layer layer = random.Range(0, 8) == 0 ? Gzip : MessagePack;
    Bytes input = layer == Gzip ? Corvane::Compression::GZip::Encode(Skeleton(random)) : Skeleton(random);
    input.insert(input.begin(), {static_cast<std::uint8_t>(seed), layer});
    input.resize(std::min(input.size(), maxSize));
    std::ranges::copy(input, data);
    return input.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Client client;
    if (size < headerSize) return 0;
    const APIBase& endpoint = *client.endpoints[data[0] % client.endpoints.size()];
    try {
        const Bytes answer = Unframed(data[1] % LayerCount, {data + headerSize, size - headerSize});
        // The second time, player rows are merged into rows that exist.
        for (int pass = 0; pass < 2; ++pass) APIDataDeserializer::Initialize(answer, *endpoint.MakeResponse());
    } catch (const Runtime::Error&) {
        // Refusing a damaged answer is right.
    }
    APIData::Refresh();
    return 0;
}
