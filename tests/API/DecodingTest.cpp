/*
 * Feeds hand-made MessagePack answers through the deserializer and checks the response, the global
 * tables and the global event objects that it fills. The order inside an answer matters: tables
 * merged before a failure stay merged, while events act only once all of them have been read.
 * Since the event objects outlive a decode, the tests reset some of them by hand.
 */
#include "API/Endpoints/FriendEndpoints.h"
#include "API/Endpoints/RunEndpoints.h"
#include "API/Master/CharacterTables.h"
#include "API/Player/CollectionTables.h"
#include "API/Response/APIDataDeserializer.h"
#include "Common/DateTimeUtil.h"
#include "Common/ResponseEvent.h"
#include "Common/Util.h"
#include "Support/Hex.h"
#include "Support/ProtocolTest.h"
#include "Support/Tables.h"

namespace Zd::API {
namespace {

using namespace Common::ResponseEvent;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::PackJson;
using testing::Pair;
using testing::SizeIs;
using testing::ThrowsMessage;

using DecodingTest = Testing::ProtocolTest;

// The registered name given to the response turns up in its error texts, such as run_save below.
template <class Endpoint = APIRunRestart>
auto Decode(const Runtime::Bytes& answer) {
    typename Endpoint::Response response(Endpoint::registeredName);
    APIDataDeserializer::Initialize(answer, response);
    return response;
}

// Takes the events as comma-separated JSON objects. The sibling key "other" is there to be
// ignored.
APIResponse DecodeEvents(const std::string& events) {
    return Decode(PackJson(R"({"events": {"other": [1], "onloads": [)" + events + "]}}"));
}

TEST_F(DecodingTest, WhatIsUnknownOrAbsentIsPassedOver) {
    EXPECT_FALSE(Decode<APIRunStart>({}).values);
    // c0 is MessagePack's nil, which is treated like an answer with no bytes.
    EXPECT_FALSE(Decode<APIRunStart>(Hex("c0")).values);
    const auto response = Decode<APIRunStart>(PackJson(R"({"new": {"a": [{}]}, "masters": {"news": [null]},
        "values": {"other": null, "booster_id": 4}, "server_datetime": 20200401120000})"));
    EXPECT_EQ(response.values->boosterId, 4);
    // The server's clock was set to 12:00:00 and 120 steps move it on by two seconds, which leaves
    // 8 of the 10 seconds until 12:00:10.
    Step(120);
    EXPECT_EQ(Common::Util::LastSeconds(DateTimeUtil::LongDateTime2DateTime(20200401120010)), 8);
    EXPECT_NO_THROW(Decode(PackJson(R"({"values": {"a": [1, 2]}})")));
}

TEST_F(DecodingTest, AFailureKeepsWhatCameBeforeIt) {
    // The masters come before the null values, so row 3 is already stored when the decode throws.
    const auto answer = PackJson(R"({"masters": {"charas": [{"id": 3}]}, "values": null})");
    EXPECT_THAT([&] { Decode<APIRunSave>(answer); },
                ThrowsMessage<Runtime::NullReferenceError>("[Zd API ResponseValues] ResponseValues is null. run_save"));
    EXPECT_NO_THROW(APIData::charaHolder.GetByPrimary(3));

    // A player table keeps its list, and the rows merged before the failure keep what they took.
    Testing::LoadRows(APIData::userCosplayHolder, R"([{"cosplay_id": 5}, {"cosplay_id": 7}])");
    EXPECT_THAT([] { Decode(PackJson(R"({"users": {"user_cosplays": [{"cosplay_id": 5, "level": 2}, null]}})")); },
                ThrowsMessage<Runtime::NullReferenceError>("[Zd API Response] Record is null. user_cosplay"));
    EXPECT_EQ(APIData::userCosplayHolder.GetByPrimary(ownUserId, 5)->level, 2);
    EXPECT_TRUE(APIData::userCosplayHolder.GetByPrimary(ownUserId, 7));
}

TEST_F(DecodingTest, AFloodOfEmptyRowsIsRefused) {
    // A one-key map holds a table whose array header (dd) announces 0x01000000 rows. Each row is
    // the single byte 80, an empty map, so a small answer would unfold into over 16 million rows.
    Runtime::Bytes answer = Hex("81 a7 'masters' 81 a6 'charas' dd 01000000");
    answer.resize(answer.size() + 0x01000000, 0x80);
    EXPECT_THROW(Decode(answer), Runtime::OutOfRangeError);
}

TEST_F(DecodingTest, EventsActInOrderAndUnknownOnesDisturbNothing) {
    const APIResponse response = DecodeEvents(R"(
        {"event": "login-bonus", "login_bonus_no": 2}, {"no": "name"}, {"event": "run-result", "a": {"b": [1]}},
        {"dropped": "text", "event": "login-bonus", "new": {"b": 1}, "login_bonus_no": 3},
        {"event": "gacha-single-result", "inventory_id": 5, "newable": false},
        {"event": "gacha-bundle-result", "newables": [true, false]},
        {"event": "terms", "terms_type": "pp"},
        {"event": "run-save", "supporter_3_skill_2_score": 5000000000, "booster_ids": [1, 4]})");
    // Eight objects go in and six are kept; the two dropped ones do not stop those after them.
    EXPECT_EQ(response.eventsOnloads.size(), 6u);
    // The exchange also clears the global flag, so that it does not leak into a later check.
    EXPECT_TRUE(std::exchange(LoginBonus.isLoginBonus, false));
    // Two login bonuses arrive, and the later one wins.
    EXPECT_EQ(LoginBonus.loginBonusNo, 3);
    EXPECT_TRUE(GachaSingleResult.possibleLevelup && !GachaSingleResult.newable);
    EXPECT_THAT(GachaBundleResult.newables, ElementsAre(true, false));
    EXPECT_EQ(std::exchange(Terms, {}).termsType, EnumTermsType::pp);
    // Keys count from 1 and the arrays from 0. The score is too big for 32 bits.
    EXPECT_EQ(RunSave.supporters[2].skills[1].score, 5000000000);
    EXPECT_THAT(RunSave.boosterIds.Get(), ElementsAre(1, 4));

    // An event without booster_ids empties the list, so the 1 and 4 from the previous decode do
    // not linger.
    DecodeEvents(R"({"event": "run-save"})");
    EXPECT_TRUE(std::exchange(RunSave.isRunSave, false));
    EXPECT_TRUE(RunSave.boosterIds->empty());
}

TEST_F(DecodingTest, NoEventActsWhenALaterOneCannotBeRead) {
    // The flag must start out unset, or one left by an earlier decode would look like the news
    // event having acted.
    NewsList = {};
    EXPECT_THROW(DecodeEvents(R"({"event": "news-list"}, {"event": "terms", "terms_type": "TOS"})"),
                 Runtime::ArgumentError);
    EXPECT_FALSE(NewsList.isNewList);
}

TEST_F(DecodingTest, ListsOfOtherPlayersMayBeAbsentButNeverNil) {
    // The map lists key 3 before key 1, yet the result is ordered by key.
    const auto ranking = Decode<APIRanking>(Hex("81 a6 'values' 81 a4 'tops' 82 03 92 80 80 01 90")).values;
    EXPECT_THAT(ranking->tops, ElementsAre(Pair(1, SizeIs(0)), Pair(3, SizeIs(2))));
    EXPECT_TRUE(ranking->friends.empty());

    // Key 1 comes twice, which is an error and not an overwrite.
    EXPECT_THROW(Decode<APIRanking>(Hex("81 a6 'values' 81 a4 'tops' 82 01 90 01 90")), Runtime::ArgumentError);
    EXPECT_THROW(Decode<APIFriendFollow>(PackJson(R"({"values": {"follow_result_type": "no"}})")),
                 Runtime::ArgumentError);
    EXPECT_THAT([] { Decode<APITop>(PackJson(R"({"values": {"friend_notices": null}})")); },
                ThrowsMessage<Runtime::NullReferenceError>(HasSubstr("[Zd API ResponseValuesFriend]")));
}

}  // namespace
}  // namespace Zd::API
