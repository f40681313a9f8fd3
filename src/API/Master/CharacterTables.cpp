#include "API/Master/CharacterTables.h"

namespace Zd::API {

CharaHolder APIData::charaHolder;
CosplayHolder APIData::cosplayHolder;
SupporterHolder APIData::supporterHolder;

Row<CharaEntity> SupporterEntity::GetCharaEntity() const {
    return APIData::charaHolder.GetByPrimary(charaId);
}

}  // namespace Zd::API
