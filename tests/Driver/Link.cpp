/*
 * Carries messages between the host and a game process over a stream socket, and maps the memory
 * that they share. A message travels as two texts, kind then text, each with its length in front,
 * since a stream keeps no borders of its own. The journey's state crosses as JSON in such a text.
 */
#include "Driver/Link.h"

#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace Driver {

// Parsing throws if a listed field is missing, and a field that is not listed here falls back to
// its default at each launch.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Line, place, text)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ErrandState, firstSpoiled, spoiled, framesToKill, interruptions, firstLine,
                                   interrupted, sealed)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(JourneyState, lines, nextLine, folder, shotsFolder, serverUrl, echo, dataName,
                                   timeZone, width, height, seed, launches, debug, stallsExpected, patience, variables,
                                   allowedFailures, shots, errand, monkeyFramesLeft, screensShot, nextTour)

std::string JourneyState::Serialize() const {
    return nlohmann::json(*this).dump();
}

JourneyState JourneyState::Parse(const std::string& text) {
    return nlohmann::json::parse(text);
}

Shared& Link::Map(int memory) {
    void* address = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED, memory, 0);
    if (address == MAP_FAILED) throw JourneyError("The journey's clock cannot be shared.");
    return *static_cast<Shared*>(address);
}

Link::~Link() {
    ::close(socket_);
}

void Link::Send(const Message& message) const {
    SendText(message.kind);
    SendText(message.text);
}

std::optional<Message> Link::Receive() const {
    Message message;
    return ReceiveText(message.kind) && ReceiveText(message.text) ? std::optional(message) : std::nullopt;
}

// A failure to send shows as the end of the other process at the next Receive.
void Link::SendText(const std::string& text) const {
    // The length goes as raw bytes, which works because both ends are the same program on one
    // machine. MSG_NOSIGNAL keeps a send to an ended process from raising SIGPIPE.
    const std::size_t size = text.size();
    ::send(socket_, &size, sizeof size, MSG_NOSIGNAL);
    ::send(socket_, text.data(), size, MSG_NOSIGNAL);
}

bool Link::ReceiveText(std::string& text) const {
    std::size_t size = 0;
    // MSG_WAITALL waits for all the bytes, so a short count means that the other end has closed or
    // failed.
    if (::recv(socket_, &size, sizeof size, MSG_WAITALL) != sizeof size) return false;
    text.resize(size);
    // An empty text has no bytes to wait for.
    return size == 0 || ::recv(socket_, text.data(), size, MSG_WAITALL) == std::ssize(text);
}

}  // namespace Driver
