/*
 * Draws poses of a rig as SVG, renders them and hands them to the products as palette PNGs. Still
 * and FlipBook both use Figure for the SVG text of a pose and Take to render, check and store it.
 * FlipBook remembers every drawing it has named for as long as the Studio lives, so a frame that
 * an earlier motion already showed gets the earlier name and no new picture. Still neither asks
 * nor fills that memory.
 */
#include "Baker/Rigs/Studio.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Baker/Art/PalettePng.h"
#include "Baker/Art/Sheet.h"
#include "Baker/Core/Xml.h"

namespace Baker {

namespace {

constexpr double fitMargin = 1.06;

std::string Document(const std::string& figure, const Box& view) {
    return SvgDocument(fmt::format("{} {} {} {}", view.left, view.top, view.width, view.height), "", figure);
}

// `ink` is in the pixels of a picture taken with `framing`.
Box ViewAround(const Box& ink, const Framing& framing) {
    // The width gives the scale for both axes, so the view and the picture need the same
    // proportions. With the view 0 0 200 200 at 100 by 100 pixels and ink of 50 by 25 at 20, 30, a
    // pixel is 2 units, the zoom is 1.06 * 0.5 = 0.53 and the new view is 37 32 106 106.
    const double unitsPerPixel = framing.view.width / framing.width;
    const double zoom = fitMargin * std::max(ink.width / framing.width, ink.height / framing.height);
    const double width = framing.view.width * zoom;
    const double height = framing.view.height * zoom;
    return {framing.view.left + (ink.left + ink.width / 2) * unitsPerPixel - width / 2,
            framing.view.top + (ink.top + ink.height / 2) * unitsPerPixel - height / 2, width, height};
}

// Ink in an outermost row or column may go on beyond the view, so it counts as cut off.
bool TouchesEdge(const Box& ink, const Framing& framing) {
    return ink.left == 0 || ink.top == 0 || ink.left + ink.width == framing.width ||
           ink.top + ink.height == framing.height;
}

}  // namespace

Framing Framing::Read(pugi::xml_node node) {
    const std::vector<double> view = ParseNumbers(node.attribute("view").value());
    const std::vector<double> size = ParseNumbers(node.attribute("size").value());
    if (view.size() != 4 || size.size() != 2) throw std::invalid_argument("a framing needs a view and a size");
    return {{view[0], view[1], view[2], view[3]},
            static_cast<int>(size[0]),
            static_cast<int>(size[1]),
            node.attribute("fit").as_bool()};
}

void Studio::Still(const std::string& name, const std::string& motion, const Framing& framing) {
    // The motion must have at least one frame.
    Take(name, Figure(motions_.Frames(motion).front()), framing);
}

std::vector<std::string> Studio::FlipBook(const std::string& prefix, const std::string& motion,
                                          const Framing& framing) {
    std::vector<std::string> names;
    for (const Pose& pose : motions_.Frames(motion)) {
        const std::string figure = Figure(pose);
        // The number is the index of the frame, so names can skip: if frame 1 of walk equals frame
        // 0, the next new one is walk_2.
        const auto [sprite, isNew] = spriteOfPicture_.try_emplace(Document(figure, framing.view),
                                                                  fmt::format("{}{}_{}", prefix, motion, names.size()));
        if (isNew) Take(sprite->second, figure, framing);
        names.push_back(sprite->second);
    }
    return names;
}

std::string Studio::Figure(const Pose& pose) const {
    pugi::xml_document document;
    return ToText(rig_.Draw(pose, document));
}

void Studio::Take(const std::string& name, const std::string& figure, const Framing& framing) {
    const auto shoot = [&](const Box& view) {
        return Picture::FromSvg(Document(figure, view), framing.width, framing.height);
    };
    // Even with `fit` the first picture uses the given view, because the closer one is worked out
    // from its ink. A figure that reaches the edge here is refused and not fitted.
    Picture picture = shoot(framing.view);
    const Box ink = picture.InkBounds();
    if (ink.width == 0) throw std::runtime_error(name + " shows nothing");
    if (TouchesEdge(ink, framing)) throw std::runtime_error(name + " is cut off by the edge of its picture");
    if (framing.fit) picture = shoot(ViewAround(ink, framing));
    products_.AddSprite(
        package_, name, ToPalettePng(picture),
        {.size = {1.0 * framing.width, 1.0 * framing.height}, .pixels = {framing.width, framing.height}});
}

}  // namespace Baker
