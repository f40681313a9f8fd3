#pragma once

// The courses of a run, and the lists that the next course is drawn from.

#include <array>

#include "API/Table/Published.h"

namespace Zd::API {

struct RunCourseEntity : WindowedRow<RunCourseEntity> {
    static constexpr auto table = "run_course";
    Int id{this, "id", Key};
    Int runModeId{this, "run_mode_id"};
    Int runRideId{this, "run_ride_id"};
    Int runSpeedLevel{this, "run_speed_level"};  // from 1
    Int settingIndex{this, "setting_index"};     // the course file's number, from 0
    Int ratio{this, "ratio"};
    String templateName{this, "prefab_name"};
    Int priority{this, "priority"};

    int GetLevelFromZero() const { return runSpeedLevel - 1; }
};

// The courses of one draw. One position in the three lists describes one course.
struct CourseList {
    std::vector<int> rates;
    std::vector<std::string> names;
    std::vector<int> indexes;
};

class RunCourseHolder : public Holder<RunCourseEntity> {
public:
    enum runMode { Normal = 1, FireMode };
    enum runRide { OnFoot = 1, Rocket };
    static constexpr int speedLevels = 6;

    std::array<CourseList, speedLevels> normalCourses;
    std::array<CourseList, speedLevels> fireModeCourses;
    CourseList pastaelleRocketNormalCourses;
    CourseList pastaelleRocketFireModeCourses;

    // Rebuilds the lists from the rows that are live now. The run's configuration takes its rates from them afterwards.
    void SetUp();

private:
    CourseList* ListOf(const RunCourseEntity& course);
};

namespace APIData {
extern RunCourseHolder runCourseHolder;
}  // namespace APIData

}  // namespace Zd::API
