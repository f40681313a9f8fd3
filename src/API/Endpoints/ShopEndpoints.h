/*
 * Defines the requests that report purchases, take an advertisement bonus and follow the showing
 * of an advertisement. Both stores send their receipt through the same Receipt field, which pairs
 * raw bytes with the Base64 codec. A showing can take several reports, linked by the history id
 * from the first answer.
 */
#pragma once

// Purchase reports and advertisements.

#include "API/Request/APIBase.h"

namespace Zd::API {

namespace Wire {

// Encodes while the field is written, so a caller fills the payload with raw bytes. A receipt of
// 300 bytes goes out as 400 characters; encoded beforehand, it would be encoded twice and grow to
// 536.
struct Base64 {
    static Runtime::Bytes Read(Reader& reader);
    static void Write(Writer& writer, const Runtime::Bytes& bytes);
};

}  // namespace Wire

// The bytes of the store's receipt.
using Receipt = Field<Runtime::Bytes, Wire::Base64>;

// The outcome comes as an event.
struct APIPaymentGooglePlay : AbstractAPIBaseLogin<"payment_google_play"> {
    Receipt payload{this, "payload", Secret};
};

struct APIPaymentAppleAppStore : AbstractAPIBaseLogin<"payment_apple_app_store"> {
    Receipt payload{this, "payload", Secret};
};

struct APICalcTestClear : AbstractAPIBaseLogin<"calc_test_clear"> {};

struct APIAdBonusTake : AbstractAPIBaseLogin<"ad_bonus_take"> {
    // Today's bonuses, with this one.
    Int count{this, "count"};
    Int debugMaxCountPerDay{this, "debug_max_count_per_day"};
};

struct APIResponseValuesAdMovieReport : Record {
    Long userAdMovieHistoryId{this, "user_ad_movie_history_id"};
};

struct APIAdMovieReport : AbstractAPIBaseLogin<"ad_movie_report", APIResponseValuesAdMovieReport> {
    NAMED_MEMBER_ENUM(EnumAdType, reward, interstitial);
    NAMED_MEMBER_ENUM(EnumStatus, create, start, success, error, non_play_error, non_reward);
    NAMED_MEMBER_ENUM(EnumResume, unknown, exits, nothing);

    String placeCode{this, "place_code"};
    Long reportCreated{this, "report_created"};
    Choice<EnumAdType> adType{this, "ad_type"};
    Int adMovieDistributerId{this, "ad_movie_distributer_id"};
    Int adMovieNetworkNo{this, "ad_movie_network_no"};
    // Tells which stage or outcome a report is about, so one request type serves the whole
    // showing.
    Choice<EnumStatus> status{this, "status"};
    String deviceOs{this, "device_os"};
    String deviceType{this, "device_type"};
    Long movieStarted{this, "movie_started"};
    Long movieFailed{this, "movie_failed"};
    Long movieEnded{this, "movie_ended"};
    Long adClosed{this, "ad_closed"};
    Choice<EnumResume> resume{this, "resume"};
    OptionalString message{this, "message", std::string()};
    // 0 in a showing's first report, whose answer gives it.
    Long userAdMovieHistoryId{this, "user_ad_movie_history_id"};
};

}  // namespace Zd::API
