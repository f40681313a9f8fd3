/*
 * Decides by publish date whether a costume or companion still counts as new, and links companions
 * to their character rows.
 */
#include "API/Master/CharacterTables.h"

#include "API/Master/ConfigFilter.h"

namespace Zd::API {

CharaHolder APIData::charaHolder;
CosplayHolder APIData::cosplayHolder;
SupporterHolder APIData::supporterHolder;

template <class Self>
bool CollectibleRow<Self>::IsNew() const {
    // An earlier start only says "from the beginning".
    constexpr int firstYear = 2020;
    if (!this->publish || this->publishStart->Year() < firstYear) return false;
    // With a display period of 7 days, a start 6 days ago is new and one 8 days ago is not; a
    // future start passes too.
    return this->publishStart >= Common::Util::DateTimeNow().AddDays(-APIData::configFilter.characterNewDisplayDay());
}

// The body of IsNew exists only in this file, so each row type needs its line here to link.
template struct CollectibleRow<CosplayEntity>;
template struct CollectibleRow<SupporterEntity>;

Row<CharaEntity> SupporterEntity::GetCharaEntity() const {
    return APIData::charaHolder.GetByPrimary(charaId);
}

}  // namespace Zd::API
