#pragma once

// The endpoints that open and keep the player's session and account. The login is in APIUserLogin.h.

#include "API/Request/APIBase.h"

namespace Zd::API {

struct APIResponseValuesInit : Record {
    Long masterVersion{this, "master_version"};
    Long abVersion{this, "ab_version"};
};

// Brings every master table.
struct APIInit : AbstractAPIBaseNoLoginCache<"init", APIResponseValuesInit> {
    std::string endPoint() const override { return Runtime::Format("api/init/{0}/{1}", appVersion, masterVersion); }
};

struct APIResponseValuesUserRegister : Record {
    // Empty when the name was accepted.
    String ngName{this, "ng_name"};
    String token{this, "token", Secret};
};

struct APIUserRegister : AbstractAPIBaseNoLogin<"user_register", APIResponseValuesUserRegister> {
    String name{this, "name"};
    // yyyymmdd
    Int birthday{this, "birthday"};
};

struct APIUserOptionSave : AbstractAPIBaseLogin<"user_option_save"> {
    Int bgm{this, "bgm", 5};
    Int se{this, "se", 5};
    Int voice{this, "voice", 5};
    Flag pushRemoteAllUser{this, "push_remote_all_user", true};
};

struct APIResponseValuesUserNameChange : Record {
    // Empty when the name was accepted.
    String ngName{this, "ng_name"};
};

struct APIUserNameChange : AbstractAPIBaseLogin<"user_name_change", APIResponseValuesUserNameChange> {
    String name{this, "name"};
};

// The transfer code comes back in the player's record.
struct APIUserDeviceChangeStart : AbstractAPIBaseLogin<"user_device_change_start"> {};

struct APIResponseValuesUserDeviceChangeEnd : Record {
    String token{this, "token", Secret};
};

// A refused transfer is answered without values.
struct APIUserDeviceChangeEnd : AbstractAPIBaseNoLogin<"user_device_change_end", APIResponseValuesUserDeviceChangeEnd> {
    Long inputPlayerid{this, "input_playerid"};
    Int deviceChangePw{this, "device_change_pw", Secret};
};

struct APITermsAgree : AbstractAPIBaseLogin<"terms_agree"> {};

struct APIServerDatetime : AbstractAPIBaseNoLogin<"server_datetime"> {};

struct APIServerUnixtime : AbstractAPIBaseNoLogin<"server_unixtime"> {};

struct APIClientReport : AbstractAPIBaseNoLogin<"client_report"> {
    String category{this, "category"};
    String title{this, "title"};
    String message{this, "message"};
};

}  // namespace Zd::API
