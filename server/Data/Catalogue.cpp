/*
 * Loads the master tables from a folder of JSON files and keeps them in two forms: written_ as
 * they were read, and masters_ as they stand at now_. MoveTo and Amend rebuild tables of masters_
 * from written_, which is why an amendment outlasts later moves of the clock. Lookups read
 * masters_ only, and the getters for single values take the data column of the first live row.
 */
#include "server/Data/Catalogue.h"

#include <algorithm>
#include <array>
#include <set>

#include <fmt/format.h>

#include "Runtime/Strings.h"

namespace Server {
namespace {

// clang-format off
constexpr std::array<const char*, 52> masterKeys{
    "banner_tops", "bargains", "bargain_articles", "boosters", "booster_gachas", "booster_gacha_articles",
    "booster_groups", "booster_timings", "charas", "configs", "cosplays", "cosplay_skills", "gachas", "gacha_articles",
    "inventorys", "level_users", "loading_tips", "login_bonuss", "missions", "mission_charas", "mission_groups",
    "mission_group_missions", "mission_group_mission_inventorys", "news_tabs", "operators", "payments",
    "payment_products", "pushs", "rearitys", "rearity_level_cosplays", "rearity_level_supporters", "run_classs",
    "run_class_ranking_borders", "run_class_ranking_prize_inventorys", "run_courses", "run_effects", "run_items",
    "run_modes", "run_rankings", "run_settings", "run_speeds", "run_triggers", "skills", "supporters",
    "supporter_skills", "treasure_events", "treasure_event_dailys", "treasure_event_totals", "ufos", "ufo_articles",
    "ufo_intervals", "variables"};
// clang-format on

constexpr std::array windowColumns{"publish_start", "publish_end", "ranking_start", "ranking_result_start",
                                   "ranking_end",   "ranking_fix", "prize_end"};

// A row without repeat_days, or with 0, stands once. The division in AppendPeriods relies on this
// test having been made.
bool Repeats(const Row& row) {
    return row.Int("repeat_days") > 0;
}

Row InPeriod(Row row, Number period) {
    // Period 0 is the row as written; period 2 of a row with repeat_days 7 lies 14 days later, for
    // every window column that the row has.
    const Number shift = period * row.Int("repeat_days") * secondsPerDay;
    for (const char* column : windowColumns) {
        if (row.Has(column)) row.Set(column, AddSeconds(row.Int(column), shift));
    }
    // Here the id moves with the period as well: id 10 becomes 12 in period 2, and "{id}" in the
    // name becomes "12".
    if (row.Flag("repeat_ids")) {
        row.Add("id", period);
        row.Set("name", Runtime::Replace(row.Text("name"), "{id}", std::to_string(row.Int("id"))));
    }
    // The result is an ordinary row with a fixed window, so Repeats no longer holds for it.
    row.Erase("repeat_days");
    row.Erase("repeat_ids");
    return row;
}

// With "repeat_ids" every period has a row of its own: all past ones, the running one and the next.
void AppendPeriods(Table& table, const Row& row, Stamp now) {
    // Before the first start this would be negative; 0 keeps the row in its first period.
    const Number elapsed = std::max<Number>(0, SecondsBetween(row.Int("publish_start"), now));
    // Whole periods gone by: 15 days after the start, with repeat_days 7, the running period is 2.
    // With repeat_ids that makes four rows, for periods 0 to 3.
    const Number running = elapsed / (row.Int("repeat_days") * secondsPerDay);
    if (!row.Flag("repeat_ids")) return table.push_back(InPeriod(row, running));
    for (Number period = 0; period <= running + 1; ++period) table.push_back(InPeriod(row, period));
}

// Keeps the written order, on which FirstLive and any reader of the last row depend.
Table At(const Table& written, Stamp now) {
    Table table;
    for (const Row& row : written) Repeats(row) ? AppendPeriods(table, row, now) : table.push_back(row);
    return table;
}

Number NumberOf(const std::string& text) {
    return Runtime::TryParseLong(text).value_or(0);
}

}  // namespace

Catalogue::Catalogue(const std::filesystem::path& folder) {
    // Creates each known table empty, so that a table without a file can still be looked up and an
    // unknown key in a file can be told apart.
    for (const char* key : masterKeys) written_[key];
    // A directory is listed in no particular order. The set sorts the paths, so rows of one table
    // spread over several files are always joined in the same order.
    const std::set<std::filesystem::path> files{std::filesystem::directory_iterator(folder), {}};
    for (const auto& file : files) {
        if (file.extension() != ".json") continue;
        const Json content = ReadJson(file);
        for (const auto& [key, value] : content.items()) {
            if (key == "server") {
                settings_.Set(value.get<Row>());
            } else if (written_.contains(key)) {
                written_[key].splice(written_[key].end(), value.get<Table>());
            } else {
                throw std::runtime_error(fmt::format("{} holds the unknown table {}.", file.string(), key));
            }
        }
    }
    masters_ = written_;
}

void Catalogue::MoveTo(Stamp now) {
    // Stores the new moment and compares the old one, so a call with the same time does no work.
    if (std::exchange(now_, now) == now) return;
    for (const auto& [key, written] : written_) {
        // Tables without repeating rows are left alone. A rebuilt table gets new rows, so pointers
        // and references to its old ones must not be kept across a move.
        if (std::ranges::any_of(written, Repeats)) masters_[key] = At(written, now);
    }
}

const Table& Catalogue::operator[](std::string_view table) const {
    // Throws std::out_of_range for an unknown table.
    return masters_.at(std::string(table));
}

bool Catalogue::IsLive(const Row& row) const {
    // The start belongs to the window and the end does not, so of two windows that meet at one
    // moment only the later is live then. A row without publish or publish_end counts as published
    // and without end.
    return row.Flag("publish", true) && row.Int("publish_start") <= now_ && now_ < row.Int("publish_end", lastStamp);
}

Table Catalogue::Live(std::string_view table, const Row& key) const {
    Table rows = (*this)[table].Where(key);
    rows.remove_if([this](const Row& row) { return !IsLive(row); });
    return rows;
}

// The pointer leads into masters_ and holds only until MoveTo or Amend rebuilds that table.
const Row* Catalogue::FirstLive(std::string_view table, const Row& key) const {
    for (const Row& row : (*this)[table]) {
        if (row.Matches(key) && IsLive(row)) return &row;
    }
    return nullptr;
}

std::string Catalogue::Data(const char* table, const Row& key) const {
    const Row* row = FirstLive(table, key);
    return row ? row->Text("data") : "";
}

Number Catalogue::Config(const char* key) const {
    return NumberOf(Data("configs", {{"config", key}}));
}

// Only the word "true", in any case, counts; "1" reads as false.
bool Catalogue::ConfigFlag(const char* key) const {
    return Runtime::EqualsIgnoringCase(Data("configs", {{"config", key}}), "true");
}

Number Catalogue::Variable(const char* name) const {
    return NumberOf(Data("variables", {{"variable", name}}));
}

Number Catalogue::RunSetting(const char* property) const {
    return NumberOf(Data("run_settings", {{"property", property}}));
}

// A piece that is not a number becomes 0 and keeps its place: "10 x 30" gives 10, 0, 30.
std::vector<Number> Catalogue::RunSettingList(const char* property) const {
    std::vector<Number> numbers;
    for (const auto& piece : Runtime::Split(Data("run_settings", {{"property", property}}), " ")) {
        numbers.push_back(NumberOf(piece));
    }
    return numbers;
}

bool Catalogue::Amend(std::string_view table, const Row& key, const Row& columns) {
    const auto found = written_.find(table);
    // Leaves before anything is changed, which lets SetConfig try one table and then another.
    if (found == written_.end() || !found->second.Find(key)) return false;
    for (Row& row : found->second) {
        if (!row.Matches(key)) continue;
        // A window given by hand is meant as it stands, so the row stops where it is now.
        if (Repeats(row) && !row.Flag("repeat_ids")) row = At({row}, now_).front();
        // The key is compared with the rows as written, so a row with repeat_ids is found by its
        // first id, and the change then shows in all its periods.
        row.Set(columns);
    }
    // Rebuilds the table at once, as MoveTo would do so only when the time changes, and only for
    // tables with repeating rows.
    masters_[found->first] = At(found->second, now_);
    return true;
}

}  // namespace Server
