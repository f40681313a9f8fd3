/*
 * Keeps events asked for by name until an endpoint that can carry them is run, then puts them into
 * its answer. Queue checks the name and notes the carrying endpoint; Run picks the due events,
 * runs the endpoint's rule, and lets the staging of each kind adapt the player's rows and supply a
 * default payload. The rule has to come before the stagings, because some of them read the
 * request, rows and events that it leaves in the call. Keys given with the command override the
 * default payload.
 */
#include "server/Control/QueuedEvents.h"

#include <algorithm>
#include <vector>

#include "server/Rules/Collection.h"
#include "server/Rules/Gacha.h"
#include "server/Rules/Missions.h"
#include "server/Rules/Ranking.h"
#include "server/Rules/Run.h"
#include "server/Rules/Treasure.h"

namespace Server {
namespace {

// Makes the player's rows fit an event, and returns its default payload. `asked` holds what the command set.
using Staging = std::function<Row(Call&, const Row& asked)>;

// The payload is captured by value, since the staging lives on in the table of kinds long after
// this call.
Staging Fixed(const Row& payload = {}) {
    return [payload](Call&, const Row&) { return payload; };
}

Row NextMission(Call& call, const Row&) {
    const Row* current = CurrentMission(call);
    // With no current mission, one of the player's own mission rows stands in, so the payload
    // still names a mission.
    const Row& mission = current ? *current : call.player["user_mission_group_missions"].Get({});
    return {{"mission_group_id", mission.Int("mission_group_id")},
            {"mission_group_mission_subno", mission.Int("mission_group_mission_subno")}};
}

// Takes the place of the pull's own result.
template <bool isBundle>
Row GachaResult(Call& call, const Row& asked) {
    // A gacha named in the command wins over the one in the pull request.
    const Row& gacha = call.catalogue.ById("gachas", asked.Int("gacha_id", call.request.Int("gacha_id")));
    const Table articles = call.catalogue["gacha_articles"].Where({{"gacha_id", gacha.Int("id")}});
    std::vector<Item> prizes(isBundle ? call.catalogue.Settings().Int("gacha_bundle_count") : 1);
    std::ranges::generate(prizes, [&] {
        Row article = call.Draw(articles);
        // The asked keys are laid over each drawn article before it becomes an item, so a prize
        // fixed by the command holds for the whole bundle.
        article.Set(asked);
        return Item::Of(article);
    });
    AwardGachaPrizes(call, gacha, prizes, isBundle);
    // The award adds its result at the end of the answer's events. The list is emptied and only
    // that last row kept, which Run then announces.
    return std::exchange(call.answer.events, {}).back();
}

Row RunSave(Call& call, const Row& asked) {
    Row save{{"score", 3200},
             {"score_subtotal", 3200},
             {"distance", 480},
             {"munchel_normal_count", 120},
             {"munchel_silver_count", 12},
             {"munchel_gold_count", 3},
             {"jump_count", 14},
             {"roll_count", 6}};
    // Merged before the settlement, so the asked figures count in it and are not merely shown.
    save.Set(asked);
    return SettlePlay(call, save);
}

Row ClassUp(Call& call, const Row& asked) {
    const Number highest = call.catalogue["run_classs"].back().Int("id");
    // One class up, but not past the last row: with classes 1 to 5, a player in 4 gets 5, and one
    // already in 5 stays there and is shown as coming from 4. An asked class is taken without this
    // limit.
    const Number after = asked.Int("after_run_class_id", std::min(call.Account().Int("run_class_id") + 1, highest));
    call.Account().Set("run_class_id", after);
    return {{"before_run_class_id", after - 1}, {"after_run_class_id", after}};
}

Row ClassAndPeriod(Call& call, const Row&) {
    const Row* period = RunningPeriod(call);
    return {{"run_class_id", call.Account().Int("run_class_id")}, {"run_ranking_id", period ? period->Int("id") : 1}};
}

Row RankingOutcome(Call& call, const Row& asked) {
    Row entry = ClassAndPeriod(call, asked);
    // A result concerns the period before the running one: 7 becomes 6, while 1 stays 1. The asked
    // keys follow and can replace both values.
    entry.Set({{"run_ranking_id", std::max<Number>(1, entry.Int("run_ranking_id") - 1)}, {"hiscore", 4321}});
    entry.Set(asked);
    return RankingResult(call, entry, asked.Int("ranking", 3));
}

Row TreasureEvent(Call& call, const Row&) {
    return {{"treasure_event_id", call.player["user_treasure_events"].Get({}).Int("treasure_event_id")}};
}

Row TreasureExtra(Call& call, const Row& asked) {
    // The player's row is changed first, so that it agrees with the event being announced.
    call.player["user_treasure_events"].Get({}).Set("extra_status", "started");
    return TreasureEvent(call, asked);
}

Row PaymentSuccess(Call& call, const Row&) {
    // If the rule has already announced a success, its figures are kept. Otherwise before and
    // after are equal, as this staging grants nothing.
    const Row* own = call.answer.events.Find({{"event", "payment-success"}});
    const Number balls = Balance(call, Kind::Ball);
    const Number paid = Balance(call, Kind::BallPaid);
    const Row unchanged{
        {"before_ball", balls}, {"after_ball", balls}, {"before_ball_paid", paid}, {"after_ball_paid", paid}};
    // `own` points into this same list, but it is a row of another event and so survives the
    // removal.
    call.answer.events.Remove({{"event", "payment-failed"}});
    return own ? *own : unchanged;
}

struct EventKind {
    std::string endpoint;  // Empty for any whose answer the client reads.
    Staging stage;
};

const std::map<std::string, EventKind> kinds{
    {"maintenance", {"", Fixed({{"message", "ただいま メンテナンス中です。"}})}},
    {"force-reload", {"", Fixed({{"message", "データが更新されました。"}})}},
    {"force-reload-daily", {"", Fixed({{"message", "日付が変わりました。"}})}},
    {"force-app-update", {"", Fixed()}},
    {"device-change-complete-login-info-delete", {"", Fixed()}},
    {"message", {"", Fixed({{"message", "サーバーからの お知らせです。"}})}},
    {"terms", {"user_login", Fixed({{"terms_type", "tos"}})}},
    {"run-save", {"user_login", RunSave}},
    {"news-list", {"top", Fixed()}},
    {"login-bonus", {"top", Fixed({{"login_bonus_no", 3}})}},
    {"next-mission", {"top", NextMission}},
    {"run-class-up", {"top", ClassUp}},
    {"run-class-down", {"top", ClassAndPeriod}},
    {"run-ranking-start", {"top", ClassAndPeriod}},
    {"run-ranking-result", {"top", RankingOutcome}},
    {"treasure-event-start", {"top", TreasureEvent}},
    {"treasure-event-extra-start", {"top", TreasureExtra}},
    {"gacha-single-result", {"gacha_pull", GachaResult<false>}},
    {"gacha-bundle-result", {"gacha_pull", GachaResult<true>}},
    {"payment-success", {"payment_google_play", PaymentSuccess}},
    {"payment-failed", {"payment_google_play", Fixed()}},
};

// A named endpoint decides alone. Without one, any endpoint will do except client_report, and
// except a request that sets run_end to false; a request without run_end counts as true.
bool IsCarriedBy(const Row& event, const Endpoint& endpoint, const Row& request) {
    if (!event.Text("on").empty()) return event.Text("on") == endpoint.name;
    return endpoint.name != "client_report" && request.Flag("run_end", true);
}

}  // namespace

void QueuedEvents::Queue(const std::string& event, Row payload) {
    if (!kinds.contains(event)) throw std::invalid_argument("There is no such event.");
    // Only fills a gap, so an "on" given with the command moves the event to another endpoint.
    if (!payload.Has("on")) payload.Set("on", kinds.at(event).endpoint);
    payload.Set("event", event);
    waiting_.push_back(std::move(payload));
}

void QueuedEvents::Run(const Endpoint& endpoint, Call& call) {
    const auto isDue = [&](const Row& event) { return IsCarriedBy(event, endpoint, call.request); };
    Table due;
    std::ranges::copy_if(waiting_, std::back_inserter(due), isDue);
    // A purchase that is to fail must grant nothing.
    if (due.Find({{"event", "payment-failed"}})) call.request.Erase("payload");

    endpoint.rule(call);
    // Comes after the rule, so the events go on waiting if the rule throws. The test reads
    // call.request a second time, so the rule must leave run_end as it was.
    waiting_.remove_if(isDue);
    for (Row& asked : due) {
        const std::string name = asked.Text("event");
        // "on" only serves the choice of endpoint; it is dropped here so that it does not end up
        // in the payload.
        asked.Erase("on");
        Row payload = kinds.at(name).stage(call, asked);
        payload.Set(asked);
        // Clears the rule's own event of this name so that it is not announced twice. It has to
        // follow the staging, because PaymentSuccess still reads that event.
        call.answer.events.Remove({{"event", name}});
        call.answer.Announce(name, payload);
    }
}

}  // namespace Server
