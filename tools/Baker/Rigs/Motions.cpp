/*
 * Works the XML of a family's motions out into lists of poses. The constructor reads joints and
 * switches first, because ReadPose checks attributes against them, and then the motions in
 * document order. ReadMotion joins the frames of keys and plays; a play finds its motion through
 * Find, so that motion must stand earlier in the document. Poses are stored without the rest
 * switches, which Frames adds at the end.
 */
#include "Baker/Rigs/Motions.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace Baker {

Motions::Motions(pugi::xml_node root) {
    std::istringstream joints(root.child_value("joints"));
    joints_.insert(std::istream_iterator<std::string>(joints), {});
    for (const pugi::xml_attribute attribute : root.child("switches").attributes()) {
        rest_.switches[attribute.name()] = attribute.value();
    }
    for (const pugi::xml_node motion : root.children("motion")) {
        const std::string name = motion.attribute("name").value();
        if (!motions_.emplace(name, ReadMotion(motion)).second)
            throw std::invalid_argument("two motions are named " + name);
    }
}

std::vector<Pose> Motions::Frames(const std::string& name) const {
    std::vector<Pose> frames = Find(name);
    // The frame goes on top of the rest pose, so its own switches win. Were the rest switches
    // stored in the frames, a played motion would bring them along and override those set on the
    // motion that plays it.
    for (Pose& frame : frames) frame = Pose(rest_) += frame;
    return frames;
}

std::vector<Pose> Motions::Find(const std::string& name) const {
    if (motions_.contains(name)) return motions_.at(name);
    // "run_3" is looked up as "run" and gives its fourth frame, as frames count from 0. The whole
    // name is compared, so "run_03" is not found.
    const auto motion = motions_.find(name.substr(0, name.rfind('_')));
    for (size_t frame = 0; motion != motions_.end() && frame < motion->second.size(); ++frame) {
        if (name == motion->first + "_" + std::to_string(frame)) return {motion->second[frame]};
    }
    throw std::invalid_argument("there is no motion or frame " + name);
}

std::vector<Pose> Motions::ReadMotion(pugi::xml_node motion) const {
    std::vector<Pose> frames;
    for (const pugi::xml_node child : motion) {
        const bool isKey = child.name() == std::string_view("key");
        std::ranges::move(isKey ? ReadKey(child) : ReadPlay(child), std::back_inserter(frames));
    }
    // A motion without keys or plays is a single picture, made from the attributes of the motion
    // itself.
    if (frames.empty()) frames.emplace_back();
    // The motion's own attributes lie beneath the frames: joints add up, and a switch set by a
    // frame wins.
    for (Pose& frame : frames) frame = ReadPose(motion) += frame;
    return frames;
}

std::vector<Pose> Motions::ReadKey(pugi::xml_node key) const {
    const Pose pose = ReadPose(key);
    std::vector<Pose> frames(key.attribute("hold").as_uint(1), pose);
    // The last key leads back to the first, so that the motion loops smoothly.
    const pugi::xml_node next = key.next_sibling("key") ? key.next_sibling("key") : key.parent().child("key");
    const int between = key.attribute("between").as_int();
    // With between="3" the steps are at 0.25, 0.5 and 0.75; neither key is repeated. Together with
    // hold="2" the key gives five frames.
    for (int i = 1; i <= between; ++i) frames.push_back(pose.Towards(ReadPose(next), i / (between + 1.0)));
    return frames;
}

std::vector<Pose> Motions::ReadPlay(pugi::xml_node play) const {
    std::vector<Pose> frames;
    for (int round = 0; round < play.attribute("times").as_int(1); ++round) {
        for (Pose& pose : Find(play.attribute("name").value())) {
            // The play's own attributes are added after mirroring, so they are not mirrored
            // themselves.
            frames.push_back((play.attribute("mirror").as_bool() ? pose.Mirrored() : pose) += ReadPose(play));
        }
    }
    return frames;
}

Pose Motions::ReadPose(pugi::xml_node node) const {
    static const std::set<std::string> directions{"name", "hold", "between", "times", "mirror"};
    Pose pose;
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string name = attribute.name();
        if (rest_.switches.contains(name)) {
            pose.switches[name] = attribute.value();
        } else if (joints_.contains(name)) {
            pose.joints[name] += JointPose::Parse(attribute.value());
        } else if (joints_.contains(name + "R")) {
            // A name without a side moves both joints of a pair. As amounts add up, arm="turn 10"
            // with armL="turn 5" gives 15 for armL and 10 for armR.
            for (const char side : {'L', 'R'}) pose.joints[name + side] += JointPose::Parse(attribute.value());
        } else if (!directions.contains(name)) {
            throw std::invalid_argument(name + " is neither a joint nor a switch");
        }
    }
    return pose;
}

}  // namespace Baker
