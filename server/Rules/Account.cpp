/*
 * Registers players, logs them in and checks who sent a request. Register builds the account row,
 * hands out the first belongings and answers with a token; Login, reached with that token, answers
 * with a session token, which the endpoints listed without an access level also ask for. The
 * player's notes keep only the hashes of both, so the plain tokens exist just in the answers.
 * Authenticate compares requests with those hashes. IssueToken replaces the token and ends the
 * session, so a new login has to follow it.
 */
#include "server/Rules/Account.h"

#include <algorithm>
#include <array>

#include "Runtime/DateTime.h"
#include "Runtime/Strings.h"
#include "server/Data/Secrets.h"
#include "server/Rules/Collection.h"
#include "server/Rules/Friends.h"
#include "server/Rules/Presents.h"
#include "server/Rules/Run.h"
#include "server/Rules/Top.h"

namespace Server {
namespace {

constexpr Number firstUserId = 1001;  // The invented players come before.
constexpr Number firstPlayerId = 100'000'001;
constexpr std::size_t longestName = 32;  // In code points; the client's field is shorter.

struct Terms {
    const char* type;
    const char* version;  // Both the config key and the account's column.
};
// The order matters to Login, which announces only the first outdated entry.
constexpr std::array allTerms{Terms{"tos", "terms_tos_version"}, Terms{"pp", "terms_pp_version"}};

// The "ng_name" value: why the name is refused, or nothing.
std::string Objection(const Call& call, const std::string& name) {
    // Trimming only serves to refuse a name of nothing but spaces. The length is that of the
    // untrimmed name, so 32 code points pass and 33 do not, surrounding spaces included.
    if (Runtime::Trim(name).empty() || Runtime::DecodeUtf8(name).size() > longestName) return "length";
    // The byte must be unsigned: where char is signed, the bytes of Japanese text are negative and
    // would count as control characters.
    if (std::ranges::any_of(name, [](unsigned char byte) { return byte < ' '; })) return "character";
    // Only the name is put in lower case, so a listed word has to be in lower case to match. The
    // first word found is itself the answer.
    for (const Json& word : call.catalogue.Settings().Value("refused_names")) {
        if (Runtime::Contains(Runtime::ToLower(name), word.get<std::string>())) return word;
    }
    return "";
}

// Dates are decimal year, month and day: 20010203 splits into 2001, 2 and 3. The digits are read
// only after the range check, so a number too large for int is refused before its narrowed value
// matters.
bool IsBirthday(Number date, Number today) {
    const int digits = static_cast<int>(date);
    return date > 0 && date <= today &&
           Runtime::DateTime::IsValidDate(digits / 10000, digits / 100 % 100, digits % 100);
}

// Copies the current versions to the account. It serves both registration and the "terms_agree"
// endpoint, and agrees to both terms at once.
void AgreeToTerms(Call& call) {
    for (const Terms& terms : allTerms) call.Account().Set(terms.version, call.catalogue.Config(terms.version));
}

void GiveFirstBelongings(Call& call) {
    const Row& settings = call.catalogue.Settings();
    for (const Kind kind : {Kind::BallFree, Kind::BallPaid, Kind::Medal, Kind::Ticket}) {
        const Number count = call.catalogue.ById("inventorys", IdOf(kind)).Int("first_count");
        Grant(call, {kind, 0, count}, {"はじめてのプレゼント"});
    }
    Grant(call, {Kind::Cosplay, settings.Int("first_cosplay_id"), 1}, {"はじめてのプレゼント"});
    // Has to follow the grant, because Wear refuses a costume that the player does not own.
    Wear(call, settings.Int("first_cosplay_id"));
    for (const Row& present : settings.Value("welcome_presents").get<Table>()) {
        SendPresent(call, Item::Of(present), present.Text("comment"));
    }
}

void Register(Call& call) {
    const std::string objection = Objection(call, call.request.Text("name"));
    // Set before the checks, so that a refused name is still a normal answer, with the reason and
    // an empty token. A bad birthday refuses the whole request instead.
    call.answer.values = Row{{"ng_name", objection}, {"token", ""}};
    if (!objection.empty()) return;
    Require(IsBirthday(call.request.Int("birthday"), call.Today()), "生年月日が正しくありません。");

    // Both ids are offset by the number of players stored so far: with 2 stored, the new player
    // gets 1003 and 100'000'003. The ids stay unique only as long as that count does not fall.
    const Number earlier = call.store.PlayerCount();
    // This replaces the whole row, so whatever else writes to the account must come after it.
    call.Account() = {{"id", firstUserId + earlier},
                      {"playerid", firstPlayerId + earlier},
                      {"name", call.request.Text("name")},
                      {"birthday", call.request.Int("birthday")},
                      {"calc_test_status", "yet"},
                      {"level", 1},
                      {"run_class_id", call.catalogue.Settings().Int("first_run_class_id")},
                      {"last_news_showed", call.now},
                      {"created", call.now}};
    AgreeToTerms(call);
    GiveFirstBelongings(call);
    MeetFirstFollowers(call);
    KeepUp(call);
    call.answer.values->Set("token", IssueToken(call));
}

void Login(Call& call) {
    const std::string session = NewToken();
    // Overwrites the hash of the previous login, whose session token stops matching from here on.
    call.player.Notes().Set("session_hash", Hash(session));
    call.Account().Set("last_logined", call.now);
    for (const char* version : {"app_version", "master_version", "ab_version"}) {
        call.Account().Set(version, call.request.Int(version));
    }

    // Terms are due when the account's version is lower than the configured one, say 1 against 2.
    // If both are due, only "tos" is announced, but agreeing brings both up to date.
    const auto due = std::ranges::find_if(allTerms, [&](const Terms& terms) {
        return call.Account().Int(terms.version) < call.catalogue.Config(terms.version);
    });
    if (due != allTerms.end()) call.answer.Announce("terms", {{"terms_type", due->type}});
    SettleAbandonedPlay(call);
    call.sendsAllTables = true;
    call.answer.values = Row{{"session_token", session}};
}

void ChangeName(Call& call) {
    const std::string objection = Objection(call, call.request.Text("name"));
    // A refused name leaves the old one in place; an empty "ng_name" tells the client that the
    // change was made.
    if (objection.empty()) call.Account().Set("name", call.request.Text("name"));
    call.answer.values = Row{{"ng_name", objection}};
}

void SaveOptions(Call& call) {
    for (const char* volume : {"bgm", "se", "voice"}) {
        // Volumes stop at 10, so a request for 25 stores 10.
        call.Account().Set(volume, std::min<Number>(call.request.Count(volume), 10));
    }
    call.Own("user_pushs", {{"push_id", 1}}).Set("push", call.request.Flag("push_remote_all_user"));
}

void Init(Call& call) {
    // The answer gets a pointer to the catalogue's own tables, so the catalogue must outlive the
    // answer.
    call.answer.masters = &call.catalogue.Masters();
    call.answer.values = Row{{"master_version", call.catalogue.Variable("master_version")},
                             {"ab_version", call.catalogue.Variable("ab_version")}};
}

// Every answer carries the time.
void TellTime(Call&) {}

// Entries without an access level take the default, Session. Login asks only for the token, since
// it is what creates the session.
const Endpoints endpoints{
    {"init", Init, Access::Open},
    {"server_datetime", TellTime, Access::Open},
    {"server_unixtime", TellTime, Access::Open},
    {"user_register", Register, Access::Open},
    {"user_login", Login, Access::Token},
    {"user_name_change", ChangeName},
    {"user_option_save", SaveOptions},
    {"terms_agree", AgreeToTerms},
};

}  // namespace

void Authenticate(Call& call, Access access) {
    const char* const unknown = "このサーバーにはプレイヤーのデータが見つかりません。";
    auto player = call.store.Load(call.request.Int("playerid"));
    if (!player) throw Refusal(unknown);
    call.player = std::move(*player);

    const std::string token = call.request.Text("token");
    // Retired tokens are looked at before the current one, so that a device whose data has moved
    // elsewhere is told so. Below, a wrong token gets the same message as an unknown player.
    for (const Row& retired : call.player["retired_tokens"]) {
        if (MatchesHash(token, retired.Text("hash"))) {
            throw Refusal("データは引き継がれました。", "device-change-complete-login-info-delete");
        }
    }
    Require(MatchesHash(token, call.player.Notes().Text("token_hash")), unknown);
    if (access == Access::Session) {
        Require(MatchesHash(call.request.Text("session_token"), call.player.Notes().Text("session_hash")),
                "ログインの有効期限が切れました。");
    }
}

std::string IssueToken(Call& call) {
    Row& notes = call.player.Notes();
    // The old hash must be filed before it is overwritten, or Authenticate could not recognise the
    // old device. At registration there is none yet, and nothing is filed.
    if (notes.Has("token_hash")) call.Record("retired_tokens", {{"hash", notes.Text("token_hash")}});
    std::string token = NewToken();
    notes.Set("token_hash", Hash(token));
    notes.Erase("session_hash");
    return token;
}

Row AccountRow(Call& call) {
    // A copy, so the keys added below do not end up in the stored account.
    Row row = call.Account();
    // Dividing the difference of two such dates by 10000 gives full years: 20240510 - 20000511 =
    // 239999 gives 23, and a day later 240000 gives 24.
    row.Set({{"age", (call.Today() - row.Int("birthday")) / 10000},
             {"ball", Balance(call, Kind::Ball)},
             {"ball_free", Balance(call, Kind::BallFree)},
             {"ball_paid", Balance(call, Kind::BallPaid)},
             {"medal", Balance(call, Kind::Medal)},
             {"gacha_ticket", Balance(call, Kind::Ticket)},
             {"daily_run_medal", call.player["user_run_daily_medals"].Sum("medal")},
             {"total_paid_this_month", call.player.Notes().Int("paid_this_month")},
             {"develop", call.develop}});
    return row;
}

}  // namespace Server
