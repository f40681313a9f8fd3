// The lines of MainResultData that tell how a score was made.

#include "API/Player/CollectionTables.h"
#include "Common/ResponseEvent.h"
#include "Model/MainResultData.h"
#include "Model/MainServerData.h"

namespace Zd::Model {

using Skill::SkillId;

namespace {

template <class Number>
std::string Caption(SkillId id, Number value) {
    return Format("{0} +{1}点", Skill::GetSkillName(id), value);
}

// One skill's line while it is summed over the costume and the companions that share it.
struct SentSkill {
    std::int64_t count = 0;
    std::int64_t score = 0;
    float effect = 0;
};

// Adds the score skills of a costume or a companion. If the player no longer owns it, the level that was sent serves.
template <class OwnedTable, class SkillTable>
void Gather(std::map<SkillId, SentSkill>& skills, const RunSaveMember& member, const OwnedTable& ownedTable,
            const SkillTable& skillTable) {
    const int ownerId = member.id;
    // An id of 0 or less stands for an empty place, with no costume or companion to look up.
    if (ownerId <= 0) return;
    const auto owned = ownedTable.GetByPrimary(ownUserId, ownerId);
    const int level = owned ? owned->level.Get() : member.level.Get();

    for (const RunSaveMember::Skill& sent : member.skills) {
        // Without a level or a skill id there is no effect to convert. Past this check the skill
        // table must hold a row for the owner and skill, because the result is dereferenced at
        // once.
        if (level == 0 || sent.id.Get() == 0) continue;
        const auto [id, effect] = SkillConverter::Convert(*skillTable.GetByPrimary(ownerId, sent.id.Get()), level);
        if (Skill::GetSkillCategoty(id) != Skill::SkillCategory::ScoreUp) continue;
        // Two owners of one skill saw the same events, so the first count stands.
        SentSkill& line = skills.try_emplace(id, SentSkill{.count = sent.count.Get()}).first->second;
        // Scores and effects add up while the count does not. If a costume brings 300 points at
        // effect 10 and a companion 150 at effect 5, both with a count of 30, the line shows 30
        // uses, 450 points and +15.
        line.score += sent.score.Get();
        line.effect += effect;
    }
}

}  // namespace

// Computes every line from the local counters, so it needs the skills and coin scores that
// MainServerData still holds for this run.
void MainResultData::MakeDetailInfo() {
    for (const MunchelKind kind : MembersOf<MunchelKind>()) {
        const std::int64_t count = Munchel(kind);
        ByKind(kind, normalMunchelDetail, silverMunchelDetail, goldMunchelDetail, rainbowMunchelDetail) = {
            count, count * MainServerData::instance()->GetMunchelScore(kind)};
    }

    using enum SkillId;
    // Several skills share one counter, yet each has its own trigger parameter, so the same number
    // of jumps can give different counts. The order here is the order of the lines.
    const std::pair<SkillId, std::int64_t> events[] = {
        {ID_001, totalMunchel()}, {ID_002, normalMunchel}, {ID_003, silverMunchel}, {ID_004, goldMunchel},
        {ID_005, rainbowMunchel}, {ID_006, normalJump},    {ID_007, normalJump},    {ID_008, normalJump},
        {ID_009, rolling},        {ID_010, rolling},       {ID_011, rolling},       {ID_012, distance},
        {ID_013, distance},       {ID_014, distance},      {ID_015, distance},      {ID_016, distance},
        {ID_024, goThrough},      {ID_025, jumpOver},      {ID_026, sideCollide},   {ID_027, sideCollideFlomPa},
    };
    skillUpdetailInfo.clear();
    for (const auto& [id, count] : events) {
        // The count is how often the skill took effect, with the remainder dropped: 7 jumps at one
        // effect per 3 make 2. The parameter must not be 0 even for a skill the run lacks, as the
        // division comes before that check.
        SetSkillDetailInfo(id, count / SkillConverter::GetMasterDataRunTriggerParam(id));
    }
}

void MainResultData::SetSkillDetailInfo(SkillId id, std::int64_t count) {
    MainServerData& run = *MainServerData::instance();
    if (!run.ContainsSkillId(id)) return;
    // The fraction is cut before use, so a value of 12.5 is both shown and multiplied as 12.
    const auto value = static_cast<std::int64_t>(run.GetSkillValue(id));
    skillUpdetailInfo.push_back({Caption(id, value), count, count * value});
}

// Takes counts and scores as the saved run reports them instead of working them out, since the
// local counters do not describe that run.
void MainResultData::MakeDetailInfoContinue() {
    const auto& sent = ResponseEvent::RunSave;
    normalMunchelDetail = {sent.munchelNormalCount.Get(), sent.munchelNormalScore.Get()};
    silverMunchelDetail = {sent.munchelSilverCount.Get(), sent.munchelSilverScore.Get()};
    goldMunchelDetail = {sent.munchelGoldCount.Get(), sent.munchelGoldScore.Get()};
    rainbowMunchelDetail = {sent.munchelRainbowCount.Get(), sent.munchelRainbowScore.Get()};

    skillUpdetailInfo.clear();
    // Keyed by skill, so shared skills merge into one line, and the lines come out ordered by id.
    // The costume goes first, so its count is the one kept for a skill it shares with a companion.
    std::map<SkillId, SentSkill> skills;
    Gather(skills, sent.cosplay, APIData::userCosplayHolder, APIData::cosplaySkillHolder);
    for (const RunSaveMember& companion : sent.supporters) {
        Gather(skills, companion, APIData::userSupporterHolder, APIData::supporterSkillHolder);
    }
    for (const auto& [id, line] : skills)
        skillUpdetailInfo.push_back({Caption(id, line.effect), line.count, line.score});
}

}  // namespace Zd::Model
