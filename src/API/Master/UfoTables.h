#pragma once

// The kinds of UFO that visit the home screen, and the weights by which the server schedules them.

#include "API/Master/ItemTables.h"

namespace Zd::API {

namespace UfoData {
enum : int { IdGreen = 1, IdBlue, IdGold, IdRainbow };
}  // namespace UfoData

struct UfoEntity : CodedRow<UfoEntity> {
    static constexpr auto table = "ufo";
};

struct UfoArticleEntity : WithItem<WindowedRow<UfoArticleEntity>> {
    static constexpr auto table = "ufo_article";
    Int ufoId{this, "ufo_id"};
    Int ratio{this, "ratio"};
    Int bonusRatio{this, "bonus_ratio"};
    Int bonusRate{this, "bonus_rate", 1};
};

struct UfoIntervalEntity : WindowedRow<UfoIntervalEntity> {
    static constexpr auto table = "ufo_interval";
    Int intervalSec{this, "interval_sec"};
    Int ratio{this, "ratio"};
};

using UfoHolder = CodedHolder<UfoEntity>;
using UfoArticleHolder = Holder<UfoArticleEntity>;
using UfoIntervalHolder = Holder<UfoIntervalEntity>;

namespace APIData {
extern UfoHolder ufoHolder;
extern UfoArticleHolder ufoArticleHolder;
extern UfoIntervalHolder ufoIntervalHolder;
}  // namespace APIData

}  // namespace Zd::API
