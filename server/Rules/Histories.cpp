// The history endpoints, which are views of the ledger of item changes.

#include "server/Rules/Items.h"

namespace Server {
namespace {

bool Concerns(const Row& line, const std::string& target) {
    const Kind kind{line.Int("inventory_id")};
    if (target == "ball_free") return kind == Kind::BallFree;
    if (target == "ball_paid") return kind == Kind::BallPaid;
    if (target == "medal") return kind == Kind::Medal;
    // The wider targets are built from the narrow ones: "ball_medal" takes free balls, paid balls
    // and medals.
    if (target == "ball") return Concerns(line, "ball_free") || Concerns(line, "ball_paid");
    if (target == "ball_medal") return Concerns(line, "ball") || Concerns(line, "medal");
    // Any other target is compared with the source, such as "gacha". An empty one must match
    // nothing, or it would list every line without a source.
    return !target.empty() && line.Text("source") == target;
}

Table Lines(Call& call, const std::string& target) {
    call.isReplayable = false;
    // A copy, so the filter and the removal of "source" below leave the ledger itself whole.
    Table lines = call.player["ledger"];
    lines.remove_if([&](const Row& line) { return !Concerns(line, target); });
    for (Row& line : lines) line.Erase("source");
    return lines;
}

void ListLines(Call& call) {
    call.answer.users["user_event_inventorys"] = Lines(call, call.request.Text("target"));
}

void ListEvents(Call& call, const std::string& target) {
    // Creates the table even if no line matches, so the client gets an empty list.
    Table& events = call.answer.users["user_events"];
    for (const Row& line : Lines(call, target)) {
        Row& event = events.emplace_back(Row{
            {"id", line.Int("user_event_id")}, {"comment", line.Text("comment")}, {"created", line.Int("created")}});
        for (const char* currency : {"ball_free", "ball_paid", "medal"}) {
            // Each line concerns one kind, so at most one currency is not 0. A payment of 30
            // medals gives 0, 0 and -30, and a line about tickets gives three zeros.
            event.Set(currency, Concerns(line, currency) ? line.Int("inventory_count_behavior") : 0);
        }
    }
}

const Endpoints endpoints{
    {"user_event_inventory_history", ListLines},
    {"user_event_history", [](Call& call) { ListEvents(call, call.request.Text("target")); }},
    {"user_activity_history", [](Call& call) { ListEvents(call, "ball_medal"); }},
};

}  // namespace
}  // namespace Server
