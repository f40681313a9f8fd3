/*
 * Builds a table of invented players from a list of names, without storing anything. A player's id
 * is its position in that list, and each trait is a hash of the id and a topic, so repeated
 * requests agree. The class is chosen first, and level, best score and distance are then drawn
 * from ranges that depend on it.
 */
#include "server/Rules/Rivals.h"

namespace Server {
namespace {

// A fixed but arbitrary number in [0, bound) for each rival and topic.
Number Trait(Number rival, Number topic, Number bound) {
    // A hash, since seeding a generator for each trait would slow every request.
    auto bits = static_cast<std::uint64_t>(rival * 7919 + topic);
    for (int round = 0; round < 3; ++round) bits = (bits ^ (bits >> 31)) * 0x9E3779B97F4A7C15U;
    // Leaves a 40-bit value, which stays positive after the cast. A bound of zero or less is
    // treated as 1 and gives 0.
    return static_cast<Number>((bits >> 24) % static_cast<std::uint64_t>(std::max<Number>(1, bound)));
}

// The values feed the hash, so reordering them changes every rival. FirstPeriod stays last because
// period ids are added to it: period 1 uses topic 6, clear of the others.
enum Topic : Number { Best, Level, Costume, Companion, Login, FirstPeriod };

Number PickId(const Table& rows, Number rival, Topic topic) {
    return rows.empty() ? 0 : std::next(rows.begin(), Trait(rival, topic, rows.Size()))->Int("id");
}

Number LowestScore(const Call& call, Number classId) {
    return call.catalogue.ById("run_classs", classId).Int("min_score");
}

// Leaves the lowest quarter of the class unused: between minimums of 1000 and 5000 the result is
// 2000 to 4999. The top class has no upper neighbour, so its own minimum serves as the span.
Number BestScore(const Call& call, Number rival, Number classId) {
    const Number lowest = LowestScore(call, classId);
    const Row* above = call.catalogue["run_classs"].Find({{"id", classId + 1}});
    const Number span = above ? above->Int("min_score") - lowest : lowest;
    return lowest + span / 4 + Trait(rival, Best, span * 3 / 4);
}

Row Invent(const Call& call, Number id, const std::string& name) {
    const Table& classes = call.catalogue["run_classs"];
    // Rivals are dealt to the classes in turn: with five classes, id 7 gets the second.
    const Number classId = std::next(classes.begin(), (id - 1) % classes.Size())->Int("id");
    const Number best = BestScore(call, id, classId);
    const Stamp lastLogin = AddSeconds(call.now, -Trait(id, Login, secondsPerDay));
    return {{"friend_user_id", id},
            {"name", name},
            {"level", classId * 8 - Trait(id, Level, 7)},
            {"run_class_id", classId},
            {"max_score", best},
            {"max_score_updated", lastLogin},
            {"max_distance", classId * 900 + Trait(id, Best, 900)},
            {"last_logined", lastLogin},
            {"cosplay_id", PickId(call.catalogue["cosplays"], id, Costume)},
            {"supporter_id_1", PickId(call.catalogue["supporters"], id, Companion)},
            {"follow", false},
            {"follower", false}};
}

}  // namespace

Table Rivals(const Call& call) {
    Table rivals;
    for (const Json& name : call.catalogue.Settings().Value("invented_names")) {
        // The id is the row's position, so inserting a name in the middle changes the traits of
        // all later ones.
        rivals.push_back(Invent(call, rivals.Size() + 1, name.get<std::string>()));
    }
    return rivals;
}

Number RivalScore(const Call& call, const Row& rival, Number runRankingId) {
    const Number span = rival.Int("max_score") - LowestScore(call, rival.Int("run_class_id"));
    // Takes off less than half the distance to the class minimum: a best of 4000 over a minimum of
    // 1000 gives 2501 to 4000.
    return rival.Int("max_score") - Trait(rival.Int("friend_user_id"), FirstPeriod + runRankingId, span / 2);
}

}  // namespace Server
