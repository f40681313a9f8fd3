#pragma once

// The data folder: an SQLite database with one document for each player, and the log of reports.

#include <filesystem>
#include <memory>
#include <optional>
#include <variant>

#include "server/Data/Player.h"

struct sqlite3;

namespace Server {

class Store {
public:
    explicit Store(const std::filesystem::path& folder);

    // Commits what `work` wrote, or none of it if it throws.
    void Transact(const std::function<void()>& work);

    Number PlayerCount();
    std::optional<Player> Load(Number playerId);
    void Save(Number playerId, const Player& player);

    // The answer to the player's latest state-changing request, if that request had this fingerprint.
    std::optional<std::string> Recall(Number playerId, const std::string& fingerprint);
    void Remember(Number playerId, const std::string& fingerprint, const std::string& answer);
    void Forget(Number playerId);

    // True only the first time that a store's transaction is presented, by whomever.
    bool ClaimPurchase(const std::string& transactionId);

    // Appends one line of JSON to reports.log.
    void Report(const Row& report);

private:
    using Argument = std::variant<Number, std::string_view>;

    // Returns the first column of the first row, if there is one.
    std::optional<std::string> Run(const char* sql, std::initializer_list<Argument> arguments = {});
    void Check(bool succeeded);

    std::filesystem::path reports_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace Server
