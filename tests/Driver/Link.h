#pragma once

// What joins the driver's two kinds of process. The game has process-wide state, so each launch of it is a process of
// its own, which runs the journey's lines; the host starts those and holds the server.

#include <atomic>
#include <set>

#include "Driver/Script.h"
#include "Driver/Words.h"

namespace Driver {

// The one fault of a sweep's journey, and the errand that is under way; see Rough/Errands.h.
struct ErrandState {
    int firstSpoiled = 0;  // Requests count from 1.
    int spoiled = 0;
    int framesToKill = -1;  // After that request has been served; negative for no kill.
    int interruptions = 0;
    std::size_t firstLine = 0;
    bool interrupted = false;
    bool sealed = false;
};

// All that a journey carries from one launch to the next.
struct JourneyState {
    std::vector<Line> lines;
    std::size_t nextLine = 0;
    std::string folder;  // for the data folders; removed at the end
    std::string shotsFolder;
    std::string serverUrl;
    bool echo = false;

    std::string dataName = "first";
    std::string timeZone = "Asia/Tokyo";
    int width = 750;
    int height = 1334;
    int seed = 1;
    int launches = 0;
    bool debug = false;
    bool stallsExpected = false;
    float patience = 30;

    Variables variables;
    std::vector<std::string> allowedFailures;
    std::vector<std::string> shots;
    ErrandState errand;
    int monkeyFramesLeft = 0;
    std::set<std::string> screensShot;  // the names of the scenes and dialogs in them
    std::string nextTour;               // asks the host to start afresh

    std::string Serialize() const;
    static JourneyState Parse(const std::string& text);
};

// In memory that both processes see, so it also outlasts a crash.
struct Shared {
    // Unix time, for device and server alike. Journeys begin at noon in Japan on Wednesday, 15 January 2025.
    std::atomic<std::int64_t> microseconds = 1'736'910'000'000'000;
    std::atomic<std::size_t> runningLine = 0;
    // Set while a line runs that is to end the game as a crash does.
    std::atomic<bool> isCrashExpected = false;
};

// Lists `screensShot` in each folder of shots.
constexpr auto screensFile = "screens.txt";

struct Message {
    std::string kind;
    std::string text;
};

class Link {
public:
    // The descriptors that a game process inherits.
    static constexpr int socketNumber = 100;
    static constexpr int memoryNumber = 101;

    static Shared& Map(int memory);

    // Takes over the socket.
    explicit Link(int socket) : socket_(socket) {}
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    ~Link();

    void Send(const Message& message) const;
    // Empty when the other process has ended.
    std::optional<Message> Receive() const;

private:
    void SendText(const std::string& text) const;
    bool ReceiveText(std::string& text) const;

    int socket_;
};

}  // namespace Driver
