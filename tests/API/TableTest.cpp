/*
 * Loads JSON rows into table holders and checks which row objects survive, what they then hold and
 * who is told. Master tables swap their list for new rows, while player tables merge an answer
 * into the row objects they already have, matched by primary key. The holders in APIData are
 * static, so the tests share them and the fixture refreshes them afterwards. Many checks compare
 * row handles and not values, because code elsewhere may hold on to a row or subscribe to it.
 */
#include "API/Player/CollectionTables.h"
#include "Runtime/Strings.h"
#include "Support/SchedulerTest.h"
#include "Support/Tables.h"

namespace Zd::API {
namespace {

using testing::ElementsAre;
using Testing::LoadRows;
using testing::StrEq;
using testing::ThrowsMessage;

struct TableTest : Testing::SchedulerTest {
    // Runs after a failed ASSERT or an exception too, so no rows are left for the next test.
    ~TableTest() override { APIData::Refresh(); }
};

TEST_F(TableTest, AMasterTableIsReplacedWholeOrNotAtAll) {
    CharaHolder& charas = APIData::charaHolder;
    // The unknown key is skipped along with its nested value. Two rows share id 1, and the lookup
    // gives the first of them, as the name checked below shows.
    LoadRows(charas, R"([{"unknown": [1, {"a": 2}], "id": 1, "name": "first"}, {"id": 1, "name": null}])");
    const Row<CharaEntity> held = charas.GetByPrimary(1);
    // The good row with id 2 comes before the null, yet it must not get into the table either.
    EXPECT_THAT([&] { LoadRows(charas, R"([{"id": 2}, null])"); },
                ThrowsMessage<Runtime::NullReferenceError>(StrEq("[Zd API Response] Record is null. chara")));
    EXPECT_EQ(charas.GetByPrimary(1), held);

    LoadRows(charas, R"([{"id": 2}])");
    // Replacing the table leaves the old row's values alone for whoever still holds it, unlike a
    // player row, which is cleared when it is dropped.
    EXPECT_TRUE(held->name == "first");
    EXPECT_THAT([&] { charas.GetByPrimary(1); },
                ThrowsMessage<Runtime::NullReferenceError>(StrEq("[Zd API] Data Not Found. chara id:1")));
}

TEST_F(TableTest, APlayerTableKeepsItsRowsAndNotifiesInOrder) {
    UserCosplayHolder& owned = APIData::userCosplayHolder;
    LoadRows(owned, R"([{"cosplay_id": 5, "count": 3}, {"cosplay_id": 7, "level": 4}])");
    // The key is the user id and the costume id. The rows give no user id, so it is 0.
    const auto kept = owned.GetByPrimary(0, 5), dropped = owned.GetByPrimary(0, 7);

    std::vector<std::string> log;
    Runtime::Subscriptions watching;
    watching.Add(kept->level.Subscribe([&](int level) { log.push_back("level " + std::to_string(level)); }));
    watching.Add(kept->equipment.Subscribe([&] { log.emplace_back("equipment"); }));
    watching.Add(kept->RP().Subscribe([&] { log.emplace_back("kept"); }));
    // A dropped row notifies its watchers with an empty handle.
    watching.Add(dropped->RP().Subscribe([&](const auto& row) { log.emplace_back(row ? "there" : "dropped"); }));
    watching.Add(owned.all.RP().Subscribe([&] { log.emplace_back("table"); }));
    // Discards anything logged while subscribing, so that the merge alone is checked.
    log.clear();

    // Costume 5 is updated in place, 7 is missing and gets dropped, and 9 is new. The watchers
    // hear of the member first, then the row, then the dropped row, and last the table. Equipment
    // has not changed and stays silent.
    LoadRows(owned, R"([{"cosplay_id": 9}, {"cosplay_id": 5, "level": 2}])");
    EXPECT_THAT(log, ElementsAre("level 2", "kept", "dropped", "table"));
    EXPECT_EQ(owned.all.entities[1], kept);
    // The second answer does not mention count, so it goes from 3 back to its default instead of
    // keeping its value.
    EXPECT_EQ(kept->count, 0);
    EXPECT_EQ(dropped->level, 0);
    // A miss in this table gives an empty row, where the master table throws.
    EXPECT_FALSE(owned.GetByPrimary(0, 7));
}

// An old object can be taken once: for an answer of 5 and 5 the first row reuses it and the second
// is new. User 1 with costume 7 is a different key from user 0 with costume 7, so that row is new
// and the old one is disposed.
TEST_F(TableTest, AMergeTakesTheAnswersRowsInItsOrderAndKeepsTheObjectsThatComeAgain) {
    // Each row of the table afterwards by its costume, "+" for a new object; then the old rows that were disposed.
    const struct {
        const char* answer;
        const char* rows;
        const char* dropped;
    } cases[] = {
        {R"([{"cosplay_id": 7}, {"cosplay_id": 5}])", "7 5", ""},
        {R"([{"cosplay_id": 5}, {"cosplay_id": 5}])", "5 5+", "7"},
        {R"([{"cosplay_id": 9}, {"user_id": 1, "cosplay_id": 7}])", "9+ 7+", "5 7"},
        {"[]", "", "5 7"},
    };
    UserCosplayHolder& owned = APIData::userCosplayHolder;
    for (const auto& [answer, rows, dropped] : cases) {
        SCOPED_TRACE(answer);
        APIData::Refresh();
        LoadRows(owned, R"([{"cosplay_id": 5, "level": 3}, {"cosplay_id": 7, "level": 2}])");
        // A copy of the list, which keeps the old rows alive to be compared after the merge.
        const Rows<UserCosplayEntity> before = owned.all.entities;  // costumes 5 and 7
        LoadRows(owned, answer);

        std::vector<std::string> after, disposed;
        for (const auto& row : owned.all.entities) {
            after.push_back(std::to_string(row->cosplayId) + (std::ranges::count(before, row) ? "" : "+"));
        }
        // The answers give no level, so a row that survives falls back to the default of 1; a
        // level of 0 therefore marks a disposed row.
        for (const int i : {0, 1}) {
            // A disposed row has lost its values.
            if (before[i]->level == 0) disposed.emplace_back(i == 0 ? "5" : "7");
        }
        EXPECT_EQ(Runtime::Join(" ", after), rows);
        EXPECT_EQ(Runtime::Join(" ", disposed), dropped);
    }
}

// The null stops the merge after costume 5 was updated in place. The new list has not been put in
// yet and nothing has been disposed, so 7 keeps its default level and 9 does not appear.
TEST_F(TableTest, AMergeThatFailsHalfwayKeepsItsListAndWhatItHasUpdated) {
    UserCosplayHolder& owned = APIData::userCosplayHolder;
    LoadRows(owned, R"([{"cosplay_id": 5}, {"cosplay_id": 7}])");
    const Rows<UserCosplayEntity> before = owned.all.entities;
    EXPECT_THROW(LoadRows(owned, R"([{"cosplay_id": 5, "level": 4}, null, {"cosplay_id": 9}])"),
                 Runtime::NullReferenceError);
    EXPECT_EQ(owned.all.entities, before);
    EXPECT_EQ(before[0]->level, 4);
    EXPECT_EQ(before[1]->level, 1);
}

// A small table of its own, with a key, an enum and a secret, so that the test does not depend on
// a real one.
struct SampleEntity : WindowedRow<SampleEntity> {
    NAMED_MEMBER_ENUM(Kind, Free, OnceDaily);

    static constexpr auto table = "sample";
    Int id{this, "id", Key};
    Choice<Kind> kind{this, "kind"};
    String token{this, "token", Secret};
};

TEST_F(TableTest, MembersAreReadInSnakeCaseAndSecretsAreNotPrinted) {
    Holder<SampleEntity> samples;
    LoadRows(samples, R"([{"id": 1, "kind": "once_daily", "token": "hush"}, {"id": 2, "kind": "OnceDaily"}])");
    EXPECT_EQ(samples.GetByPrimary(1)->kind, SampleEntity::Kind::OnceDaily);
    // The wire spelling is snake case. OnceDaily as written in the code is not recognised and
    // falls back to Free, the first enumerator.
    EXPECT_EQ(samples.GetByPrimary(2)->kind, SampleEntity::Kind::Free);
    EXPECT_THAT(samples.GetByPrimary(1)->ToString(), testing::EndsWith("id:1 kind:OnceDaily token:***"));
}

}  // namespace
}  // namespace Zd::API
