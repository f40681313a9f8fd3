// How a figure stands in one picture: how far each joint is from rest, and which alternatives (eyes, view) are shown.
#pragma once

#include <map>
#include <string>

namespace Baker {

struct JointPose {
    // Reads words such as "x 4 y -10 turn 15 scale 0.9 wide 1.1 tall 0.8".
    static JointPose Parse(const std::string& text);

    JointPose& operator+=(const JointPose& other);
    std::string Transform(double pivotX, double pivotY) const;

    double x = 0;
    double y = 0;
    double turn = 0;
    double wide = 1;
    double tall = 1;
};

// Joints whose names end in L and R are a pair. Both are described as if they were the right one, so the same numbers
// raise either arm.
struct Pose {
    // Joints add up; the switches of `other` win.
    Pose& operator+=(const Pose& other);
    Pose Mirrored() const;
    // The switches stay as they are here.
    Pose Towards(const Pose& other, double fraction) const;

    JointPose Joint(const std::string& name) const;
    // Tests a condition such as "eyes=happy" or "eyes=open|wide".
    bool Meets(const std::string& condition) const;

    std::map<std::string, JointPose> joints;
    std::map<std::string, std::string> switches;
};

}  // namespace Baker
