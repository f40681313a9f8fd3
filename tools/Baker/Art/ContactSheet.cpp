/*
 * Lays baked sprites out in a grid, each with its name below it, and returns the page as a PNG.
 * Draw gathers the sprites from the resources folder and from the zipped bundles, picks those that
 * match the patterns, and sizes the page from their count. Each cell is then drawn with a pen of
 * its own, moved so that the cell's top left corner is the origin.
 */
#include "Baker/Art/ContactSheet.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "Baker/Art/Picture.h"
#include "Baker/Core/Files.h"
#include "Baker/Core/Zip.h"

namespace Baker {

namespace {

constexpr int margin = 4;
constexpr int captionHeight = 16;

struct Sprite {
    std::string name;
    std::string png;
};

// In the order of their names, with "run_2" before "run_10".
std::vector<Sprite> AllSprites(const std::filesystem::path& folder) {
    std::vector<Sprite> sprites;
    // Turns "sprites/ui/panel.png" into "ui/panel", or "BUNDLE:ui/panel" for a bundle. The callers
    // check the start of the path, but the ending is cut off by length alone, so it must be
    // ".png".
    const auto add = [&](const std::string& prefix, std::string_view path, const std::string& png) {
        path.remove_prefix(std::strlen("sprites/"));
        path.remove_suffix(std::strlen(".png"));
        sprites.push_back({prefix + std::string(path), png});
    };
    for (const std::string& path : ListFiles(folder / "resources")) {
        if (path.starts_with("sprites/")) add("", path, ReadFile(folder / "resources" / path));
    }
    for (const std::string& bundle : ListFiles(folder / "bundles")) {
        for (const auto& [path, bytes] : Unzip(ReadFile(folder / "bundles" / bundle))) {
            if (path.starts_with("sprites/")) add(bundle + ":", path, bytes);
        }
    }
    std::ranges::sort(sprites,
                      [](const Sprite& a, const Sprite& b) { return strverscmp(a.name.c_str(), b.name.c_str()) < 0; });
    return sprites;
}

// With a cell of 180, a caption 200 wide starts at -20, and the clip set in DrawCell cuts its
// start off.
void DrawCaption(cairo_t* pen, const std::string& caption, int cell) {
    cairo_text_extents_t extents;
    cairo_set_font_size(pen, 11);
    cairo_text_extents(pen, caption.c_str(), &extents);
    cairo_set_source_rgb(pen, 0.15, 0.1, 0.2);
    // Of a name that is too long, the end says more than the start.
    cairo_move_to(pen, std::min(0.0, cell - extents.x_advance), cell + captionHeight - margin);
    cairo_show_text(pen, caption.c_str());
}

// The caption has to be drawn before the origin moves to the middle of the cell and the scale
// changes, or it would move and shrink with the picture.
void DrawCell(cairo_t* pen, const Sprite& sprite, int cell) {
    cairo_rectangle(pen, 0, 0, cell, cell + captionHeight);
    cairo_clip(pen);
    cairo_set_source_rgb(pen, 0.72, 0.82, 0.86);
    cairo_paint(pen);
    DrawCaption(pen, sprite.name, cell);
    const Picture picture = Picture::FromPng(sprite.png);
    // Small sprites keep their size and large ones shrink to fit: 360 x 90 in a cell of 180 gives
    // 0.5, so 180 x 45.
    const double scale = std::min(1.0, 1.0 * cell / std::max(picture.Width(), picture.Height()));
    cairo_translate(pen, cell / 2.0, cell / 2.0);
    cairo_scale(pen, scale, scale);
    const int left = -picture.Width() / 2, top = -picture.Height() / 2;
    cairo_set_source_surface(pen, picture.Surface(), left, top);
    cairo_paint(pen);
}

}  // namespace

std::string ContactSheet::Draw(const std::filesystem::path& bakedFolder) const {
    const std::vector<Sprite> all = AllSprites(bakedFolder);
    // These point into all, which must therefore stay unchanged until the page is drawn.
    std::vector<const Sprite*> shown;
    // The order of the patterns comes first, then that of the names; a sprite that matches two
    // patterns is shown twice. Without flags, "*" in fnmatch also matches a slash.
    for (const std::string& pattern : patterns) {
        for (const Sprite& sprite : all) {
            if (fnmatch(pattern.c_str(), sprite.name.c_str(), 0) == 0) shown.push_back(&sprite);
        }
    }
    if (shown.empty()) throw std::runtime_error("no baked sprite matches");

    const int count = std::ssize(shown);
    const int stepX = cell + margin;
    const int stepY = cell + captionHeight + margin;
    // The number of rows is rounded up. Ten sprites in 8 columns with a cell of 180 take (10 + 7)
    // / 8 = 2 rows, so the page is 8 * 184 + 4 = 1476 wide and 2 * 200 + 4 = 404 high.
    Picture page(std::min(count, columns) * stepX + margin, (count + columns - 1) / columns * stepY + margin);
    for (int i = 0; i < count; ++i) {
        // A new pen for each cell, since the clip, the shift and the scale of the last one would
        // otherwise carry over.
        const Picture::Pen pen = page.NewPen();
        const int row = i / columns, column = i % columns;
        cairo_translate(pen.get(), margin + column * stepX, margin + row * stepY);
        DrawCell(pen.get(), *shown[i], cell);
    }
    return page.ToPng();
}

}  // namespace Baker
