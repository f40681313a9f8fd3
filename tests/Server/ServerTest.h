#pragma once

// A server on a fixed clock with one logged-in player, and a bare client that speaks to it over real HTTP.

#include <gmock/gmock.h>

#include "Support/TemporaryFolder.h"
#include "server/Data/Row.h"
#include "server/LocalServer.h"

namespace Server::Tests {

struct Raw {
    int status = 0;  // 0: the transfer failed.
    std::string body;
};

struct Said {
    int status = 0;
    std::vector<std::string> sections;  // In wire order.
    Json map;                           // Integer keys appear as "#5".

    const Json& Value(const char* key) const { return map.at("values").at(key); }
    const Json& Rows(const char* table) const { return map.at("users").at(table); }
    std::vector<std::string> Events() const;
    Row Event(const char* name) const;
    bool IsRefused() const { return Events() == std::vector<std::string>{"force-reload"}; }
};

class ServerTest : public testing::Test {
protected:
    // Wednesday 2025-03-05 12:00 in Japan.
    static constexpr std::int64_t startTime = 1741143600;

    ServerTest();

    void Launch(bool develop);
    virtual std::string Url() const { return server->Url(); }
    Said Login();

    // Adds the player's id and tokens unless `fields` has its own.
    Said Send(const std::string& endpoint, const Row& fields = {}, int retry = 0);
    Raw Post(const std::string& path, const std::string& body);
    Raw Get(const std::string& path);
    static std::string Framed(std::string_view content);
    static Said Decode(const Raw& raw);

    void Do(const std::string& command) { server->Command(command); }
    Number Figure(const std::string& command) { return std::stoll(server->Command(command)); }

    Number StartRun() { return Send("run_start").Value("user_run_play_id"); }
    Said FinishRun(Number playId, Row counters);

    Testing::TemporaryFolder folder;
    std::optional<LocalServer> server;
    Identity identity;
    std::string session;
};

}  // namespace Server::Tests
