#pragma once

// What the player collects: the costumes (Cosplay) that the runner wears, the companions (Supporter), and the
// characters (Chara) that the companions are.

#include "API/Master/LevelTables.h"
#include "API/Master/SkillTables.h"
#include "API/Table/Published.h"

namespace Zd::API {

struct CharaEntity : MasterRow<CharaEntity> {
    static constexpr auto table = "chara";
    Int id{this, "id", Key};
    String name{this, "name"};
    Int cosplayMaxLevel{this, "cosplay_max_level"};
    Int supporterMaxLevel{this, "supporter_max_level"};
};

// The columns that costumes and companions share.
template <class Self>
struct CollectibleRow : PublishedRow<Self> {
    Int id{this, "id", Key};
    Int sort{this, "sort"};
    Int rearity{this, "rearity"};
    String name{this, "name"};
    String name1{this, "name1"};
    String name2{this, "name2"};
    String intro{this, "intro"};

    // The name on one line or two.
    std::string NameIndention() const { return name2->empty() ? name1.Get() : name1.Get() + "\n" + name2.Get(); }
    // Whether it has only just come out.
    bool IsNew() const;

    Row<RearityEntity> GetRearityEntity() const { return APIData::rearityHolder.GetByPrimary(rearity); }
};

struct CosplayEntity : CollectibleRow<CosplayEntity> {
    static constexpr auto table = "cosplay";

    int GetMaxLevel() const { return GetRearityEntity()->cosplayMaxLevel; }
    Rows<CosplaySkillEntity> GetCosplaySkillEntities() const {
        return APIData::cosplaySkillHolder.GetCosplaySkillEntities(id);
    }
};

struct SupporterEntity : CollectibleRow<SupporterEntity> {
    static constexpr auto table = "supporter";
    Int charaId{this, "chara_id"};

    Row<CharaEntity> GetCharaEntity() const;
    int GetMaxLevel() const { return GetRearityEntity()->supporterMaxLevel; }
    Rows<SupporterSkillEntity> GetSupporterSkillEntities() const {
        return APIData::supporterSkillHolder.GetSupporterSkillEntities(id);
    }
};

using CharaHolder = Holder<CharaEntity>;
using CosplayHolder = PublishedHolder<CosplayEntity>;
using SupporterHolder = PublishedHolder<SupporterEntity>;

namespace APIData {
extern CharaHolder charaHolder;
extern CosplayHolder cosplayHolder;
extern SupporterHolder supporterHolder;
}  // namespace APIData

}  // namespace Zd::API
