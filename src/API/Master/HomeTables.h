#pragma once

// The home screen's banners, the loading screen's tips, and three small tables that are only held.

#include "API/Table/Published.h"

namespace Zd::API {

struct BannerTopEntity : WindowedRow<BannerTopEntity> {
    static constexpr auto table = "banner_top";
    Int id{this, "id", Key};
    String name{this, "name"};
    String abCode{this, "ab_code"};
    Int sort{this, "sort"};
    String link{this, "link"};  // the name of a scene or a dialog
    Int gachaId{this, "gacha_id"};
    Int newsId{this, "news_id"};
};

struct LoadingTipEntity : WindowedRow<LoadingTipEntity> {
    static constexpr auto table = "loading_tip";
    Int id{this, "id", Key};
    String name{this, "name"};
    String abCode{this, "ab_code"};
    Flag required{this, "required", true};  // shown before the others
};

struct NewsTabEntity : MasterRow<NewsTabEntity> {
    static constexpr auto table = "news_tab";
    Int id{this, "id", Key};
    String title{this, "title"};
    String cssClass{this, "css_class"};
};

namespace PushData {
enum : int { IdPushRemoteAllUser = 1 };
}  // namespace PushData

struct PushEntity : MasterRow<PushEntity> {
    static constexpr auto table = "push";
    Int id{this, "id", Key};
    String code{this, "code"};
    Flag defaultPush{this, "default_push", true};
};

struct OperatorEntity : MasterRow<OperatorEntity> {
    static constexpr auto table = "operator";
    Int id{this, "id", Key};
    String loginid{this, "loginid", Secret};
    String pwHash{this, "pw_hash", Secret};
    Timestamp expire{this, "expire", Runtime::DateTime::MaxValue()};
    String name{this, "name"};
    String remoteAddrs{this, "remote_addrs", Secret};
};

struct BannerTopHolder : PublishedHolder<BannerTopEntity> {
    // When a banner next starts or ends; the last date-time if none will.
    Runtime::DateTime GetNextRefresh() const;
};

using LoadingTipHolder = PublishedHolder<LoadingTipEntity>;
using NewsTabHolder = Holder<NewsTabEntity>;
using OperatorHolder = Holder<OperatorEntity>;
using PushHolder = CodedHolder<PushEntity>;

namespace APIData {
extern BannerTopHolder bannerTopHolder;
extern LoadingTipHolder loadingTipHolder;
extern NewsTabHolder newsTabHolder;
extern PushHolder pushHolder;
extern OperatorHolder operatorHolder;
}  // namespace APIData

}  // namespace Zd::API
