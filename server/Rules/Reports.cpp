// The advertisement bonus, and the reports of advertisements and client failures, which go to reports.log.

#include "server/Rules/Items.h"

namespace Server {
namespace {

void TakeAdBonus(Call& call) {
    const Number override = call.develop ? call.request.Count("debug_max_count_per_day") : 0;
    const Number limit = override > 0 ? override : call.catalogue.Config("ad_bonus_max_count_per_day");
    // The request's own "count" is not compared: it is out of date when midnight passes during the advertisement.
    Require(call.Account().Int("ad_bonus_today_count") < limit, "今日のボーナスはもう受け取りました。");
    call.Account().Add("ad_bonus_today_count", 1);
    call.Account().Set("ad_bonus_last_taked", call.now);
    Grant(call, {Kind::BallFree, 0, call.catalogue.Config("ad_bonus_take_ball_free")}, {"動画ボーナス"});
}

void Keep(Call& call, const char* kind, std::initializer_list<const char*> fields) {
    Row report{{"report", kind}, {"time", call.now}, {"playerid", call.request.Int("playerid")}};
    for (const char* field : fields) report.Set(field, call.request.Value(field));
    call.store.Report(report);
    call.isReplayable = false;
}

void ReportAd(Call& call) {
    constexpr auto id = "user_ad_movie_history_id";
    if (call.request.Int(id) == 0) call.request.Set(id, call.player.NextId());
    Keep(call, "ad", {id, "place_code", "ad_type", "ad_movie_distributer_id", "status", "message"});
    call.answer.values = Row{{id, call.request.Int(id)}};
}

void ReportFailure(Call& call) {
    Keep(call, "client", {"category", "title", "message"});
}

const Endpoints endpoints{
    {"ad_bonus_take", TakeAdBonus},
    {"ad_movie_report", ReportAd},
    {"client_report", ReportFailure, Access::Open},
};

}  // namespace
}  // namespace Server
