/*
 * Holds the ordered faults and applies them to responses. Order adds one to the end of the list,
 * and Take finds the first that strikes a path and uses up one of its times. Of the fault it
 * returns, Instead gives a response for the kinds that replace serving, and Spoil alters the
 * response of a request that was served.
 */
#include "server/Control/Faults.h"

#include "Runtime/Strings.h"

namespace Server {
namespace {

const std::map<std::string, Fault::Kind> kindsByName{
    {"drop", Fault::Kind::Drop}, {"stall", Fault::Kind::Stall},     {"lose", Fault::Kind::Lose},
    {"cut", Fault::Kind::Cut},   {"corrupt", Fault::Kind::Corrupt}, {"wrong-key", Fault::Kind::WrongKey},
};

// Inverts the bits from the middle to the end and leaves the first half readable: of four bytes
// the last two change, and a single byte changes too.
std::string Corrupted(std::string bytes) {
    for (std::size_t at = bytes.size() / 2; at < bytes.size(); ++at) bytes[at] = static_cast<char>(~bytes[at]);
    return bytes;
}

}  // namespace

std::optional<HttpResponse> Fault::Instead() const {
    switch (kind) {
        case Kind::Status: return HttpResponse{.status = status};
        case Kind::Drop: return HttpResponse{.delivery = Delivery::Dropped};
        case Kind::Stall: return HttpResponse{.delivery = Delivery::Stalled};
        default: return std::nullopt;
    }
}

void Fault::Spoil(HttpResponse& response, const Framing* framing) const {
    if (kind == Kind::Lose) {
        response.delivery = Delivery::Dropped;
    } else if (kind == Kind::Cut) {
        response.delivery = Delivery::Cut;
    } else if (!framing || response.body.empty()) {
        // Without a framing there is nothing to decipher, so Corrupt and WrongKey both end in
        // inverted raw bytes.
        response.body = Corrupted(response.body);
    } else if (kind == Kind::Corrupt) {
        // Deciphers first, so the damage lies in the content, while the body is still enciphered
        // with the right key.
        response.body = framing->Encipher(Corrupted(framing->Decipher(response.body)));
    } else {
        response.body = Framing("not the right key").Encipher(framing->Decipher(response.body));
    }
}

void Faults::Order(const std::string& kind, const Row& options) {
    // `nth` counts from 1: nth=3 gives a skip of 2, so two matching requests pass and the third is
    // struck.
    Fault fault{.status = static_cast<int>(options.Int("status")),
                .path = options.Has("path") ? ToText(options.Value("path")) : "",
                .skip = options.Int("nth", 1) - 1,
                .times = options.Int("times", 1)};
    // A status other than 0 settles the kind by itself, and the word is then not looked at.
    if (fault.status == 0) {
        if (!kindsByName.contains(kind)) throw std::invalid_argument("There is no such fault.");
        fault.kind = kindsByName.at(kind);
    }
    ordered_.push_back(fault);
}

std::optional<Fault> Faults::Take(const std::string& path) {
    // A used-up fault stays in the list until the next Take, which drops it here.
    std::erase_if(ordered_, [](const Fault& fault) { return fault.times <= 0; });
    for (Fault& fault : ordered_) {
        // The path is tested first, so only matching requests count towards the skip. The search
        // ends at the fault that strikes, so faults ordered after it do not count this request.
        if (!Runtime::Contains(path, fault.path) || fault.skip-- > 0) continue;
        --fault.times;
        return fault;
    }
    return std::nullopt;
}

}  // namespace Server
