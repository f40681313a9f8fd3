/*
 * Sorts the live courses into the draw lists by mode, ride and speed level.
 */
#include "API/Master/CourseTable.h"

namespace Zd::API {

RunCourseHolder APIData::runCourseHolder;

void RunCourseHolder::SetUp() {
    // Without this reset, a second SetUp would append the same courses again.
    normalCourses = fireModeCourses = {};
    pastaelleRocketNormalCourses = pastaelleRocketFireModeCourses = {};
    for (const Row<RunCourseEntity>& course : Where(&RunCourseEntity::IsPublish)) {
        CourseList* list = ListOf(*course);
        // A course of another mode or ride belongs to no list and is left out.
        if (!list) continue;
        list->rates.push_back(course->ratio);
        list->names.push_back(course->templateName);
        list->indexes.push_back(course->settingIndex);
    }
}

CourseList* RunCourseHolder::ListOf(const RunCourseEntity& course) {
    const bool isFire = course.runModeId == FireMode;
    if (!isFire && course.runModeId != Normal) return nullptr;
    if (course.runRideId == Rocket) return isFire ? &pastaelleRocketFireModeCourses : &pastaelleRocketNormalCourses;
    if (course.runRideId != OnFoot) return nullptr;
    // Only courses on foot are split by speed: level 1 goes to slot 0, level 6 to slot 5.
    return &Runtime::At(isFire ? fireModeCourses : normalCourses, course.GetLevelFromZero());
}

}  // namespace Zd::API
