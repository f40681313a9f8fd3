#pragma once

// The boosters of a run: which three stand in a row, and how many courses lie between two rows.

#include <array>
#include <map>

#include "API/Table/Published.h"

namespace Zd::API {

// The kinds of booster. A kind's number is its row's id.
namespace Booster {
NAMED_ENUM(type, Munchel = 1, Hip, Firegauge, Jump, Rolling, DoubleJump, Magnet, PastelleRocket);
inline constexpr int count = 8;

constexpr int typeInt(type kind) {
    return static_cast<int>(kind);
}
constexpr type GetType(int id) {
    return static_cast<type>(id);
}
}  // namespace Booster

struct BoosterEntity : WindowedRow<BoosterEntity> {
    static constexpr auto table = "booster";
    Int id{this, "id", Key};
    Int boosterGroupId{this, "booster_group_id"};
    String name{this, "name"};
    Int ratio{this, "ratio"};
    Int hundredthSecond{this, "hundredth_second"};
    Int runTriggerId{this, "run_trigger_id"};
    Int runEffectId{this, "run_effect_id"};
    Int runEffectParam{this, "run_effect_param"};
    String effectCode{this, "effect_code"};

    // In seconds.
    float buffTime() const { return static_cast<float>(hundredthSecond) / 100; }
};

struct BoosterGroupEntity : WindowedRow<BoosterGroupEntity> {
    static constexpr auto table = "booster_group";
    Int id{this, "id", Key};
    String placeCode{this, "place_code"};
    Int ratio{this, "ratio"};
};

struct BoosterTimingEntity : WindowedRow<BoosterTimingEntity> {
    static constexpr auto table = "booster_timing";
    Int count{this, "count"};  // from which row of boosters on it applies
    Int courseCount{this, "course_count"};
    Int ratio{this, "ratio"};
};

// The draws use every row, live or not.
class BoosterHolder : public Holder<BoosterEntity> {
public:
    // Groups the boosters for the coming run.
    void SetRandomList();
    // Three different boosters of one group, by weight; 0 where the group has run out.
    std::array<int, 3> GetRandomThreeBoostersId() const;
    // What stands in for a course's random booster.
    int GetRandomBoosterId() const { return Booster::typeInt(Booster::type::Munchel); }

private:
    std::map<int, Rows<BoosterEntity>> groups_;
    int groupCount_ = 0;
};

class BoosterTimingHolder : public Holder<BoosterTimingEntity> {
public:
    // The count whose rows apply to that row of boosters, or 0.
    int GetNextCount(int current) const;
    // These throw for a count that no row has. `rand` is drawn below the total ratio.
    int GetTotalRatio(int count) const;
    int GetNextCourseCount(int count, int rand) const;

private:
    Rows<BoosterTimingEntity> RowsOf(int count) const;
};

using BoosterGroupHolder = Holder<BoosterGroupEntity>;

namespace APIData {
extern BoosterHolder boosterHolder;
extern BoosterGroupHolder boosterGroupHolder;
extern BoosterTimingHolder boosterTimingHolder;
}  // namespace APIData

}  // namespace Zd::API
