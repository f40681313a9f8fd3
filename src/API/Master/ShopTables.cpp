/*
 * Defines the shop holders and their lookups, which differ on a miss: a single article comes back
 * as an empty row, while an unknown product code throws.
 */
#include "API/Master/ShopTables.h"

namespace Zd::API {

BargainArticleHolder APIData::bargainArticleHolder;
BargainHolder APIData::bargainHolder;
PaymentHolder APIData::paymentHolder;
PaymentProductHolder APIData::paymentProductHolder;

Rows<BargainArticleEntity> BargainEntity::GetBargainArticleEntities() const {
    return APIData::bargainArticleHolder.GetBargainArticleEntities(id);
}

Rows<BargainArticleEntity> BargainArticleHolder::GetBargainArticleEntities(int bargainId) const {
    return WhereIs(&BargainArticleEntity::bargainId, bargainId);
}

Row<BargainArticleEntity> BargainArticleHolder::GetBargainArticleEntitie(int bargainId, int bargainSubno) const {
    // Contains comes first so that GetByPrimary is asked only for a key that exists.
    return Contains(bargainId, bargainSubno) ? GetByPrimary(bargainId, bargainSubno) : nullptr;
}

Row<PaymentProductEntity> PaymentProductHolder::GetByProductCode(const std::string& productCode) const {
    // The code is compared with the Google Play column alone.
    if (const auto found = FirstWith(&PaymentProductEntity::productCodeGooglePlayStore, productCode)) return found;
    ThrowNotFound(" productCode:" + productCode);
}

}  // namespace Zd::API
