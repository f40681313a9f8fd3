// Takes the pictures of one character for one package. Frames that come out the same share a sprite.
#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "Baker/Art/Picture.h"
#include "Baker/Core/Products.h"
#include "Baker/Rigs/Motions.h"
#include "Baker/Rigs/Rig.h"

namespace Baker {

// What a picture shows of the rig's plane, and at how many pixels.
struct Framing {
    static Framing Read(pugi::xml_node node);

    Box view;
    int width = 0;
    int height = 0;
    // Close in on the figure until it fills the picture.
    bool fit = false;
};

class Studio {
public:
    Studio(const Rig& rig, const Motions& motions, Package package, Products& products)
        : rig_(rig), motions_(motions), package_(std::move(package)), products_(products) {}

    // The first frame of the motion, under exactly this name.
    void Still(const std::string& name, const std::string& motion, const Framing& framing);
    // Returns the name of each frame's sprite; new ones are called PREFIX + MOTION_N.
    std::vector<std::string> FlipBook(const std::string& prefix, const std::string& motion, const Framing& framing);

private:
    std::string Figure(const Pose& pose) const;
    void Take(const std::string& name, const std::string& figure, const Framing& framing);

    const Rig& rig_;
    const Motions& motions_;
    Package package_;
    Products& products_;
    std::map<std::string, std::string> spriteOfPicture_;
};

}  // namespace Baker
