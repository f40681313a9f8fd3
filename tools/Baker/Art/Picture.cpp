/*
 * Holds a cairo image surface and moves pictures between SVG, PNG and raw pixels. Each way of
 * making a picture ends in the private constructor, which takes over the surface and turns a cairo
 * error into an exception. PNG data passes through callbacks that read from and append to strings,
 * so no files are involved.
 */
#include "Baker/Art/Picture.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <stdexcept>

namespace Baker {

namespace {

// The message is copied before the error that owns it is freed.
[[noreturn]] void Throw(GError* error) {
    const std::string message = error ? error->message : "the picture cannot be drawn";
    g_clear_error(&error);
    throw std::runtime_error(message);
}

}  // namespace

// On failure cairo returns a surface in an error state, not null, so the status must be asked for.
// The surface is owned by then, and the throw releases it.
Picture::Picture(cairo_surface_t* surface) : surface_(surface, cairo_surface_destroy) {
    if (const cairo_status_t status = cairo_surface_status(surface))
        throw std::runtime_error(cairo_status_to_string(status));
}

Picture::Picture(int width, int height) : Picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Picture Picture::FromSvg(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle) Throw(error);
    Picture picture(width, height);
    // The viewport covers the whole picture, whatever size the SVG states.
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), picture.NewPen().get(), &viewport, &error)) Throw(error);
    // Pixels reads the surface's memory directly, so pending drawing has to reach it first.
    cairo_surface_flush(picture.Surface());
    return picture;
}

Picture Picture::FromPng(const std::string& png) {
    const auto read = [](void* closure, unsigned char* data, unsigned length) {
        auto& rest = *static_cast<std::string_view*>(closure);
        // cairo wants exactly length bytes. A PNG that is cut short ends here with an error, which
        // the constructor then throws.
        if (rest.size() < length) return CAIRO_STATUS_READ_ERROR;
        rest.remove_prefix(rest.copy(reinterpret_cast<char*>(data), length));
        return CAIRO_STATUS_SUCCESS;
    };
    std::string_view rest = png;
    return Picture(cairo_image_surface_create_from_png_stream(read, &rest));
}

// The span points into the surface and must not outlive the picture. Treating the pixels as one
// run relies on rows without padding, as ARGB32 has with its four bytes per pixel.
std::span<const Picture::Pixel> Picture::Pixels() const {
    return {reinterpret_cast<const Pixel*>(cairo_image_surface_get_data(Surface())),
            static_cast<size_t>(Width() * Height())};
}

// Right and bottom are exclusive. In a picture 10 wide, ink at index 23 alone is column 3, row 2,
// and gives left 3, top 2, width 1, height 1. Rows are visited downwards, so bottom needs no max.
// If right is still 0, no ink was found and the box is empty.
Box Picture::InkBounds() const {
    const std::span<const Pixel> pixels = Pixels();
    const int width = Width();
    int left = width, top = Height(), right = 0, bottom = 0;
    for (int i = 0; i < std::ssize(pixels); ++i) {
        if (pixels[i] == 0) continue;
        left = std::min(left, i % width);
        right = std::max(right, i % width + 1);
        top = std::min(top, i / width);
        bottom = i / width + 1;
    }
    return right == 0 ? Box() : Box(left, top, right - left, bottom - top);
}

std::string Picture::ToPng() const {
    const auto write = [](void* closure, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string png;
    if (const cairo_status_t status = cairo_surface_write_to_png_stream(Surface(), write, &png)) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
    return png;
}

}  // namespace Baker
