// A picture in memory, drawn from SVG and saved as PNG.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Baker {

struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

class Picture {
public:
    using Pixel = uint32_t;  // premultiplied ARGB
    using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

    // A transparent picture.
    Picture(int width, int height);
    static Picture FromSvg(const std::string& svg, int width, int height);
    static Picture FromPng(const std::string& png);

    int Width() const { return cairo_image_surface_get_width(Surface()); }
    int Height() const { return cairo_image_surface_get_height(Surface()); }
    cairo_surface_t* Surface() const { return surface_.get(); }
    Pen NewPen() { return {cairo_create(Surface()), cairo_destroy}; }

    std::span<const Pixel> Pixels() const;
    // The smallest box round everything that is not transparent.
    Box InkBounds() const;

    std::string ToPng() const;

private:
    explicit Picture(cairo_surface_t* surface);

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

}  // namespace Baker
