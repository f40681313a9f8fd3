#pragma once

// Decides which normal courses of a run get a row of boosters.

namespace Zd::Scenes::Main {

class BoosterController {
public:
    void StartUp();
    // To be asked once for each normal course.
    bool ShouldCreateBooster();

private:
    // Draws how many courses lie between two rows.
    int GetNextBoosterCourseCount();

    int boosterCount_ = 0;
    int normalCourseCount_ = 0;
    int nextCourseCount_ = 0;
    int afterNextcourseCount_ = 0;
};

}  // namespace Zd::Scenes::Main
