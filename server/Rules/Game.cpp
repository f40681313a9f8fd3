/*
 * Takes a request through one store transaction and packs the outcome. Serve first looks for a
 * kept answer to a retry; otherwise Run authenticates, does the upkeep, calls the rule, chooses
 * the tables to send and saves the player. A Refusal thrown on the way becomes a message event.
 * RunAs shares the upkeep and the saving, but checks no identity and builds no answer.
 */
#include "server/Rules/Game.h"

#include <ctime>

#include <fmt/format.h>

#include "server/Data/Secrets.h"
#include "server/Rules/Account.h"
#include "server/Rules/Top.h"
#include "server/Wire/Framing.h"
#include "server/Wire/Packing.h"

namespace Server {
namespace {

// Keeps an answer for the retry of its request. An answer can hold a token, so it is stored enciphered under a key
// that only the same request gives.
class Replay {
public:
    // The seal is made from request_, so request_ must stay declared before seal_: members are
    // initialised in the order of their declaration.
    Replay(Store& store, const Endpoint& endpoint, const Row& request)
        : store_(store),
          playerId_(request.Int(endpoint.playerKey)),
          request_(endpoint.name + Json(request).dump()),
          seal_(Digest("seal" + request_)) {}

    std::optional<std::string> Recall() const {
        // The store finds the answer by player and hash, while the key comes from the full text of
        // the request.
        const auto sealed = store_.Recall(playerId_, Hash(request_));
        return sealed ? std::optional(seal_.Decipher(*sealed)) : std::nullopt;
    }

    void Remember(const std::string& sections) const {
        store_.Remember(playerId_, Hash(request_), seal_.Encipher(sections));
    }

private:
    Store& store_;
    Number playerId_;
    std::string request_;
    Framing seal_;
};

Number PlayerIdOf(Call& call) {
    return call.Account().Int("playerid");
}

void ChooseTables(Call& call, Player& before) {
    for (const char* key : playerTableKeys) {
        // A table that the rule has already put in the answer stays as it is, since try_emplace
        // does not overwrite.
        if (call.sendsAllTables || call.player[key] != before[key])
            call.answer.users.try_emplace(key, call.player[key]);
    }
    for (auto& [key, table] : call.answer.users) {
        // This changes the answer's copies only, not the player's own tables.
        for (Row& row : table) row.Set("user_id", 0);
    }
    // Comes after the loop, so the account row keeps the "user_id" that AccountRow gave it. It is
    // sent even if nothing changed.
    call.answer.users["users"] = {AccountRow(call)};
}

std::string Refused(const Refusal& refusal) {
    Answer answer;
    answer.Announce(refusal.event, {{"message", refusal.what() + std::string("\nタイトル画面にもどります。")}});
    return PackSections(answer);
}

}  // namespace

Game::Game(const Options& options)
    : develop_(options.develop),
      clock_(options.clock ? options.clock : [] { return Number{std::time(nullptr)}; }),
      random_(options.seed.value_or(std::random_device()())),
      catalogue_(options.assetsFolder / "catalogue"),
      store_(options.dataFolder) {}

Reply Game::Serve(const Endpoint& endpoint, const Rule& rule, const Row& request, bool isRetry) {
    if (endpoint.name.starts_with("develop_") && !develop_) return {.status = 404};
    Call call = Begin(request);
    std::string sections;
    try {
        store_.Transact([&] {
            const Replay replay(store_, endpoint, request);
            // Leaves the transaction with the kept sections, so a retry neither runs the rule nor
            // pays a second time.
            if (auto earlier = isRetry ? replay.Recall() : std::nullopt) return sections.swap(*earlier);
            sections = Run(call, endpoint, rule);
            // Kept only if the account after the rule is the one the request names, because Replay
            // files the answer under that id.
            if (call.isReplayable && !call.isAnonymous && PlayerIdOf(call) != 0 &&
                PlayerIdOf(call) == request.Int(endpoint.playerKey)) {
                replay.Remember(sections);
            }
        });
    } catch (const Refusal& refusal) {
        // The exception has left the transaction before Save and Remember, so a retry of a refused
        // request runs the rule again.
        sections = Refused(refusal);
    }
    // Packed here with the present time, so a replayed answer carries a new time round its old
    // sections.
    return {call.answer.status, call.answer.stalls, PackAnswer(call.now, sections)};
}

std::string Game::Run(Call& call, const Endpoint& endpoint, const Rule& rule) {
    if (endpoint.access != Access::Open) Authenticate(call, endpoint.access);
    // Copied before the upkeep, so that ChooseTables also sends the tables which the upkeep
    // changed.
    Player before = call.player;
    if (endpoint.access != Access::Open) {
        call.sendsAllTables = call.player.Notes().Flag("client_is_behind");
        call.player.Notes().Erase("client_is_behind");
        KeepUp(call);
    }
    rule(call);
    // Asked again after the rule, which may have given the call an account or taken it away.
    if (PlayerIdOf(call) != 0) {
        if (!call.isAnonymous) ChooseTables(call, before);
        store_.Save(PlayerIdOf(call), call.player);
    }
    return PackSections(call.answer);
}

void Game::RunAs(Number playerId, const Rule& rule) {
    Call call = Begin({});
    store_.Transact([&] {
        if (playerId != 0) {
            auto player = store_.Load(playerId);
            if (!player) throw std::runtime_error(fmt::format("There is no player {}.", playerId));
            call.player = *player;
            KeepUp(call);
            // The next Run would start from tables that already hold this upkeep and find no
            // difference. The note makes it send all tables instead.
            if (call.player.tables != player->tables) call.player.Notes().Set("client_is_behind", true);
        }
        rule(call);
        if (PlayerIdOf(call) != 0) store_.Save(PlayerIdOf(call), call.player);
    });
}

Stamp Game::Now() const {
    return StampOfUnixTime(clock_() + clockOffset_);
}

Catalogue& Game::CurrentCatalogue() {
    catalogue_.MoveTo(Now());
    return catalogue_;
}

Call Game::Begin(const Row& request) {
    const Stamp now = Now();
    // The catalogue must stand at the same moment as the call, as rules ask it what is live.
    catalogue_.MoveTo(now);
    return {request, now, develop_, catalogue_, store_, random_};
}

}  // namespace Server
