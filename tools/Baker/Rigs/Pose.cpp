/*
 * The arithmetic of poses: reading, adding, mirroring and blending them, and writing a joint as an
 * SVG transform. A default JointPose changes nothing, with offsets of 0 and scales of 1, so a
 * joint missing from a pose can be treated as one at rest. Adding, blending and Joint rely on
 * that.
 */
#include "Baker/Rigs/Pose.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace Baker {

JointPose JointPose::Parse(const std::string& text) {
    JointPose pose;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        double amount = 0;
        if (!(words >> amount)) throw std::invalid_argument("\"" + word + "\" needs a number in \"" + text + "\"");
        const std::map<std::string, JointPose> meanings{
            {"x", {.x = amount}},       {"y", {.y = amount}},       {"turn", {.turn = amount}},
            {"wide", {.wide = amount}}, {"tall", {.tall = amount}}, {"scale", {.wide = amount, .tall = amount}}};
        if (!meanings.contains(word)) throw std::invalid_argument("a joint cannot \"" + word + "\"");
        pose += meanings.at(word);
    }
    return pose;
}

// Offsets and turns add up, but scales multiply, since their neutral value is 1.
JointPose& JointPose::operator+=(const JointPose& other) {
    return *this = {x + other.x, y + other.y, turn + other.turn, wide * other.wide, tall * other.tall};
}

std::string JointPose::Transform(double pivotX, double pivotY) const {
    // Adding zero turns -0 into 0, so that equal poses read the same and share one picture.
    return fmt::format("translate({:.1f} {:.1f}) rotate({:.1f}) scale({:.3f} {:.3f}) translate({} {})", pivotX + x,
                       pivotY + y, std::fmod(turn, 360) + 0.0, wide, tall, -pivotX, -pivotY);
}

Pose& Pose::operator+=(const Pose& other) {
    for (const auto& [name, joint] : other.joints) joints[name] += joint;
    for (const auto& [name, value] : other.switches) switches[name] = value;
    return *this;
}

// Sides are described alike, so a pair just changes places: armL's "turn 30" becomes armR's. A
// joint without a side, such as a head at "x 4 turn 15", becomes "x -4 turn -15".
Pose Pose::Mirrored() const {
    Pose mirrored{.switches = switches};
    for (const auto& [name, joint] : joints) {
        const std::string stem = name.substr(0, name.size() - 1);
        if (name.ends_with('L')) {
            mirrored.joints[stem + 'R'] = joint;
        } else if (name.ends_with('R')) {
            mirrored.joints[stem + 'L'] = joint;
        } else {
            mirrored.joints[name] = {-joint.x, joint.y, -joint.turn, joint.wide, joint.tall};
        }
    }
    return mirrored;
}

Pose Pose::Towards(const Pose& other, double fraction) const {
    Pose between = *this;
    // Adds the joints that `other` alone has; insert leaves existing ones untouched. A joint that
    // one pose lacks thus eases from or to rest: from turn 20 to nothing, a fraction of 0.25 gives
    // 15.
    between.joints.insert(other.joints.begin(), other.joints.end());
    for (auto& [name, joint] : between.joints) {
        const auto blend = [&](double JointPose::* amount) {
            return std::lerp(Joint(name).*amount, other.Joint(name).*amount, fraction);
        };
        joint = {blend(&JointPose::x), blend(&JointPose::y), blend(&JointPose::turn), blend(&JointPose::wide),
                 blend(&JointPose::tall)};
    }
    return between;
}

JointPose Pose::Joint(const std::string& name) const {
    const auto found = joints.find(name);
    return found == joints.end() ? JointPose() : found->second;
}

bool Pose::Meets(const std::string& condition) const {
    const size_t equals = condition.find('=');
    const auto found = switches.find(condition.substr(0, equals));
    if (equals == std::string::npos || found == switches.end())
        throw std::invalid_argument("no switch fits " + condition);
    // The bars around both sides make whole values match: "|open|wide|" contains "|open|", but a
    // switch set to "op" does not fit.
    return ("|" + condition.substr(equals + 1) + "|").find("|" + found->second + "|") != std::string::npos;
}

}  // namespace Baker
