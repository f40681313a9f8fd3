/*
 * Defines the home holders and works out when the set of live banners next changes.
 */
#include "API/Master/HomeTables.h"

#include <algorithm>

namespace Zd::API {

BannerTopHolder APIData::bannerTopHolder;
LoadingTipHolder APIData::loadingTipHolder;
NewsTabHolder APIData::newsTabHolder;
PushHolder APIData::pushHolder;
OperatorHolder APIData::operatorHolder;

Runtime::DateTime BannerTopHolder::GetNextRefresh() const {
    const Runtime::DateTime now = Common::Util::DateTimeNow();
    Runtime::DateTime next = Runtime::DateTime::MaxValue();
    // Filters on the flag alone, not the window, since a banner yet to start also counts.
    for (const Row<BannerTopEntity>& banner : WhereIs(&BannerTopEntity::publish, true)) {
        for (const Runtime::DateTime moment : {banner->publishStart.Get(), banner->publishEnd.Get()}) {
            // At 12:00, a banner running from 10:00 to 15:00 offers only 15:00.
            if (moment > now) next = std::min(next, moment);
        }
    }
    return next;
}

}  // namespace Zd::API
