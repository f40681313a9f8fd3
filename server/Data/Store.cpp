/*
 * Keeps players, remembered answers and claimed purchases in SQLite, and appends reports to a
 * plain file. The SQL statements all pass through Run, which prepares, binds, steps once and hands
 * back at most one value. Players are stored whole, as the JSON text of their tables, so a change
 * means loading, altering and saving the full document. Calls that must succeed or fail together
 * belong inside one Transact.
 */
#include "server/Data/Store.h"

#include <fstream>

#include <fmt/format.h>
#include <sqlite3.h>

namespace Server {

Store::Store(const std::filesystem::path& folder)
    : reports_(folder / "reports.log"), database_(nullptr, sqlite3_close) {
    std::filesystem::create_directories(folder);
    sqlite3* opened = nullptr;
    const int outcome = sqlite3_open((folder / "pirorun.sqlite").c_str(), &opened);
    // SQLite usually gives a handle even when opening fails. Owning it before the check lets Check
    // read its message and still has it closed.
    database_.reset(opened);
    Check(outcome == SQLITE_OK);
    sqlite3_busy_timeout(opened, 5000);
    Run("PRAGMA journal_mode = WAL");
    Run("CREATE TABLE IF NOT EXISTS players (playerid INTEGER PRIMARY KEY, document BLOB NOT NULL)");
    Run("CREATE TABLE IF NOT EXISTS answers (playerid INTEGER PRIMARY KEY, request BLOB NOT NULL, answer BLOB)");
    Run("CREATE TABLE IF NOT EXISTS purchases (transaction_id BLOB PRIMARY KEY)");
}

void Store::Transact(const std::function<void()>& work) {
    // Taking the write lock at once means that what `work` reads cannot be changed by another
    // writer before it saves. This stands outside the try, since a failed BEGIN leaves nothing to
    // roll back; a nested Transact fails here.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Some errors make SQLite roll back by itself. A second ROLLBACK would then fail, and its
        // exception would replace the one being handled.
        if (!sqlite3_get_autocommit(database_.get())) Run("ROLLBACK");
        throw;
    }
}

Number Store::PlayerCount() {
    return std::stoll(Run("SELECT count(*) FROM players").value_or("0"));
}

std::optional<Player> Store::Load(Number playerId) {
    const auto document = Run("SELECT document FROM players WHERE playerid = ?", {playerId});
    if (!document) return std::nullopt;
    return Player{Json::parse(*document).get<Tables>()};
}

void Store::Save(Number playerId, const Player& player) {
    Run("REPLACE INTO players VALUES (?, ?)", {playerId, Json(player.tables).dump()});
}

std::optional<std::string> Store::Recall(Number playerId, const std::string& fingerprint) {
    return Run("SELECT answer FROM answers WHERE playerid = ? AND request = ?", {playerId, fingerprint});
}

void Store::Remember(Number playerId, const std::string& fingerprint, const std::string& answer) {
    // The player id is the primary key, so a new answer replaces the player's previous one.
    Run("REPLACE INTO answers VALUES (?, ?, ?)", {playerId, fingerprint, answer});
}

void Store::Forget(Number playerId) {
    Run("DELETE FROM answers WHERE playerid = ?", {playerId});
}

bool Store::ClaimPurchase(const std::string& transactionId) {
    Run("INSERT OR IGNORE INTO purchases VALUES (?)", {transactionId});
    // An ignored duplicate changes 0 rows and a new id changes 1. The count is that of the
    // connection's latest write, so no other may come between these two statements.
    return sqlite3_changes(database_.get()) == 1;
}

void Store::Report(const Row& report) {
    std::ofstream(reports_, std::ios::app) << Json(report).dump() << '\n';
}

std::optional<std::string> Store::Run(const char* sql, std::initializer_list<Argument> arguments) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int position = 0;
    for (const Argument& argument : arguments) {
        const auto* bytes = std::get_if<std::string_view>(&argument);
        // SQLITE_STATIC makes no copy, so the caller's strings must last until the statement is
        // finalized, which happens as Run returns.
        Check((bytes ? sqlite3_bind_blob64(statement, ++position, bytes->data(), bytes->size(), SQLITE_STATIC)
                     : sqlite3_bind_int64(statement, ++position, std::get<Number>(argument))) == SQLITE_OK);
    }

    const int outcome = sqlite3_step(statement);
    if (outcome == SQLITE_DONE) return std::nullopt;
    Check(outcome == SQLITE_ROW);
    // The blob must be fetched before its size, because fetching may convert the value: count(*)
    // arrives as decimal text, which PlayerCount parses. The bytes belong to the statement and are
    // copied before `owner` finalizes it.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
    return std::string(bytes, bytes + sqlite3_column_bytes(statement, 0));
}

void Store::Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error(fmt::format("The database failed: {}", sqlite3_errmsg(database_.get())));
}

}  // namespace Server
