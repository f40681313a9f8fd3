// The named motions of a family of characters (its poses.xml), each worked out into one pose for every frame.
#pragma once

#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "Baker/Rigs/Pose.h"

namespace Baker {

class Motions {
public:
    explicit Motions(pugi::xml_node root);

    // All the frames of the motion "run", or its one frame "run_3".
    std::vector<Pose> Frames(const std::string& name) const;

private:
    std::vector<Pose> Find(const std::string& name) const;
    std::vector<Pose> ReadMotion(pugi::xml_node motion) const;
    std::vector<Pose> ReadKey(pugi::xml_node key) const;
    std::vector<Pose> ReadPlay(pugi::xml_node play) const;
    Pose ReadPose(pugi::xml_node node) const;

    std::set<std::string> joints_;
    Pose rest_;
    std::map<std::string, std::vector<Pose>> motions_;
};

}  // namespace Baker
