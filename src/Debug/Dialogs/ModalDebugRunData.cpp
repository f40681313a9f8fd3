// The switches and start values that the next runs read. They last as long as the process.

#include "API/Master/BoosterTables.h"
#include "API/Master/CourseTable.h"
#include "Common/AppParmanentData.h"
#include "Common/Skill.h"
#include "Debug/Dialogs/DebugDialog.h"

namespace Zd::Debug {
namespace {

using namespace AppParmanentData;
using Courses = RunCourseHolder;

// The id behind a list's heading, and also the stored speed while none is forced.
constexpr int nothingForced = -1;

// A list of rows that forces one of them by its id. Its first entry forces nothing.
struct ForcedChoice {
    // Replaces the rows but keeps the earlier choice if it is still among them. With rows 12 and
    // 15 the ids become -1, 12, 15, so an earlier 15 selects position 2. An id that is not found
    // leaves the list unselected by this method, and the last Store writes whatever the list then
    // shows.
    template <class T, class Name>
    void Offer(const char* heading, const Rows<T>& rows, Name name) {
        // Has to be read before Clear, whose Store overwrites `id`.
        const int earlier = id;
        Clear();
        // `ids` runs parallel to the options: the heading has the -1 that Clear left at index 0,
        // and each row follows in the order in which it is listed below.
        for (const Row<T>& row : rows) ids.push_back(row->id);
        list->SetOptions(
            Listed({heading}, rows, [name](const Row<T>& row) { return Format("[{0}]{1}", row->id, (*row).*name); }));
        const auto found = std::ranges::find(ids, earlier);
        if (found != ids.end()) list->SetValue(static_cast<int>(found - ids.begin()));
        Store();
    }

    void Clear() {
        list->ClearOptions();
        // Reset before Store, so that no id of the old rows can be stored again.
        ids = {nothingForced};
        Store();
    }

    // Turns the position in the list into an id and writes it straight into the setting.
    void Store() const { id = At(ids, list->value.Get()); }

    // Refers to the setting itself, so what was forced when the dialog was last open serves as the
    // earlier choice in Offer.
    int& id;
    Ref<Dropdown> list;
    std::vector<int> ids{nothingForced};
};

// Speed 0 means all speeds.
void OfferCourses(ForcedChoice& choice, const char* heading, int mode, int ride, int speed = 0) {
    // The rocket lists leave out the speed and so get the courses of every level.
    const auto fits = [=](const RunCourseEntity& course) {
        return course.runModeId == mode && course.runRideId == ride && (speed == 0 || course.runSpeedLevel == speed);
    };
    choice.Offer(heading, APIData::runCourseHolder.Where(fits), &RunCourseEntity::templateName);
}

}  // namespace

class ModalDebugRunData : public DebugDialog<ModalDebugRunDataForm> {
    void OnAwake() override {
        WireCosplaySkill();
        WireStartValues();
        Switch("buttonTamberloSoulEndlessOn", "buttonTamberloSoulEndlessOff", debugTambeloSoulEndless);
        Switch("buttonTreasureAllTreasureItemOn", "buttonTreasureAllTreasureItemOff", debugAllTreasureItemActive);
        WireCourses();
        WireRocketsAndBooster();
    }

    void WireCosplaySkill() {
        Options labels;
        std::vector<int> ids;
        // Stays 0, the first skill, if the stored id is not among the skills.
        int position = 0;
        for (const auto& [skill, label] : Skill::GetSkills()) {
            // The size before the push is the index that this skill is about to get.
            if (static_cast<int>(skill) == debugDataUpdateCosplaySkillSkillId) position = static_cast<int>(ids.size());
            ids.push_back(static_cast<int>(skill));
            labels.push_back(Format("{0}_{1}", NameOf(skill), label));
        }
        const auto list = Fill("dropdownCosplaySkill", labels, position);
        // The ids are copied into the handler, as the local vector ends with this method.
        Watch(list->value, [ids](int chosen) { debugDataUpdateCosplaySkillSkillId = At(ids, chosen); });
        const auto effect = Edit("inputCosplaySkillEffectParam", debugDataUpdateCosplaySkillEffectParam, TryParseFloat);
        // The skill list and its parameter can only be edited while the switch is on.
        Switch("buttonCosplaySkillON", "buttonCosplaySkillOFF", debugDataUpdateCosplaySkill, [list, effect](bool isOn) {
            list->SetInteractable(isOn);
            effect->SetInteractable(isOn);
        });
    }

    void WireStartValues() {
        Edit("inputMunchelNumInFireMode", debugMunchelNumInFireMode, TryParseFloat);
        Edit("inputFireModeTimer", debugFireModeTimer, TryParseFloat);
        Edit("inputGameStartScore", debugGameStartScore, TryParseLong);

        // A cleared field counts as 0 here, whereas a text such as "abc" is left to TryParseInt.
        const auto parseCount = [](std::string_view text) { return text.empty() ? 0 : TryParseInt(text); };
        Edit("inputFieldMunchelNormal", debugMunchelNormal, parseCount);
        Edit("inputFieldMunchelSilver", debugMunchelSilver, parseCount);
        Edit("inputFieldMunchelGold", debugMunchelGold, parseCount);
        Edit("inputFieldMunchelRainbow", debugMunchelRainbow, parseCount);
        Edit("inputAddTreasureItem", debugAddTreasureItem, parseCount);
    }

    // A text that does not parse leaves the value as it was.
    template <class Number, class Parse>
    Ref<InputField> Edit(const std::string& name, Number& value, Parse parse) {
        const auto input = Named<InputField>(name);
        input->SetText(ToString(value));
        // `value` is held by reference after this method returns, so it must outlive the dialog,
        // as the settings passed here do.
        Watch(input->text, [&value, parse](const std::string& text) { value = parse(text).value_or(value); });
        return input;
    }

    // The speed is only stored together with a course.
    void WireCourses() {
        // The position equals the level: a stored 3 selects "Lv. 3". The -1 for no forced speed is
        // raised to 0, the heading.
        const auto speed =
            Fill("dropdownTreasureCourseSpeed", {"スピード選択", "Lv. 1", "Lv. 2", "Lv. 3", "Lv. 4", "Lv. 5", "Lv. 6"},
                 std::max(debugCourseSpeed, 0));
        const auto storeSpeed = [speed](int position) {
            // Going back to a course list's heading leaves the stored speed alone. With "Lv. 3"
            // selected, picking a course stores 3.
            if (position > 0) debugCourseSpeed = speed->value;
        };
        // Follow gives each choice its list, which OfferCoursesAt relies on, so both calls come
        // before the watch on the speed.
        Watch(Follow("dropdownTreasureCourse", normal_)->value, storeSpeed);
        Watch(Follow("dropdownTreasureCourseFireMode", fire_)->value, storeSpeed);
        Watch(speed->value, [this](int level) { OfferCoursesAt(level); });
        // Resets by way of the speed list alone; its watcher then clears the courses and the
        // stored speed.
        OnClick("buttonCourseReset", [speed] { speed->SetValue(0); });
    }

    void OfferCoursesAt(int speed) {
        // Without a speed no course can be picked, so both lists are emptied and nothing stays
        // forced.
        if (speed == 0) {
            normal_.Clear();
            fire_.Clear();
            debugCourseSpeed = nothingForced;
            return;
        }
        // A course that was forced before stays so only if it also fits the new speed.
        OfferCourses(normal_, "コース選択", Courses::Normal, Courses::OnFoot, speed);
        OfferCourses(fire_, "ファイヤー選択", Courses::FireMode, Courses::OnFoot, speed);
    }

    // These lists do not depend on the speed, so they are filled just once. Follow again comes
    // first, because Offer needs the list that it sets.
    void WireRocketsAndBooster() {
        Follow("dropdownTreasureCourseRocket", rocket_);
        Follow("dropdownTreasureCourseFireModeRocket", fireRocket_);
        Follow("dropdownBoosterRunStart", booster_);
        OfferCourses(rocket_, "コース選択", Courses::Normal, Courses::Rocket);
        OfferCourses(fireRocket_, "コース選択", Courses::FireMode, Courses::Rocket);
        booster_.Offer("ブースター選択", APIData::boosterHolder.all.entities, &BoosterEntity::name);
    }

    Ref<Dropdown> Follow(const std::string& name, ForcedChoice& choice) {
        choice.list = Named<Dropdown>(name);
        // The handler refers to the choice, which therefore has to be a member of the dialog and
        // not a local.
        Watch(choice.list->value.Changes(), [&choice] { choice.Store(); });
        return choice.list;
    }

    // Each choice writes to its own setting, so a course on foot and one by rocket can be forced
    // side by side.
    ForcedChoice normal_{debugCourseId};
    ForcedChoice fire_{debugFireCourseId};
    ForcedChoice rocket_{debugRocketCourseId};
    ForcedChoice fireRocket_{debugFireRocketCourseId};
    ForcedChoice booster_{debugBoosterRunStartId};
};

REGISTER_MODAL(ModalDebugRunData);

}  // namespace Zd::Debug
