/*
 * Renders glyphs with FreeType, widens them with a round pen and remembers where each lies in the
 * atlas. Get rounds size and spread into a key and, on a miss, has Rasterise open the font, render
 * the outline, spread its ink and add the picture to the atlas. Sweep drops entries whose texture
 * was evicted, so the next Get rasterises them afresh.
 */
#include "Engine/Render/GlyphCache.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <glm/geometric.hpp>

#include "Engine/Assets/Asset.h"

namespace Engine {

namespace {

// Sizes are told apart to a quarter of a pixel.
constexpr float steps = 4;

struct Dab {
    glm::ivec2 offset;
    int reach;  // how far inside the pen's edge it lies, in 255ths of a pixel
};

// A dab just outside the edge still covers part of its pixel, hence the limit of -1. With a radius
// of 1.5 the centre has a reach of 382, its direct neighbours 127 and the pixels two away -127. A
// radius of 0 gives a single dab of reach 0, which copies the ink unchanged.
std::vector<Dab> RoundPen(float radius) {
    const int side = static_cast<int>(std::ceil(radius));
    std::vector<Dab> pen;
    for (int y = -side; y <= side; ++y) {
        for (int x = -side; x <= side; ++x) {
            const float reach = radius - glm::length(Vector2(x, y));
            if (reach > -1) pen.push_back({{x, y}, static_cast<int>(reach * 255)});
        }
    }
    return pen;
}

// Stamps a round pen on every pixel of ink. Unlike stroking the contours, this leaves no holes in dense kanji.
Picture Spread(const FT_Bitmap& ink, float radius, int margin) {
    const std::vector<Dab> pen = RoundPen(radius);
    const glm::ivec2 size(ink.width, ink.rows);
    Picture picture(size + 2 * margin);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const int coverage = ink.buffer[y * ink.pitch + x];
            // Blank pixels must not be stamped: the reach alone can exceed zero and would paint
            // around them.
            if (coverage == 0) continue;
            for (const Dab& dab : pen) {
                Pixel& pixel = picture.At(x + margin + dab.offset.x, y + margin + dab.offset.y);
                // Where stamps overlap the strongest wins; they do not add up.
                if (coverage + dab.reach > pixel.a) pixel = Pixel(std::min(coverage + dab.reach, 255));
            }
        }
    }
    return picture;
}

}  // namespace

GlyphCache::GlyphCache(Atlas& atlas) : atlas_(atlas) {
    if (FT_Init_FreeType(&library_) != 0) throw Runtime::Error("FreeType cannot start.");
}

GlyphCache::~GlyphCache() {
    // This also frees the faces that were opened from the library.
    FT_Done_FreeType(library_);
}

const GlyphCache::Entry& GlyphCache::Get(const Glyph& glyph, float size, float spread) {
    const auto sizeKey = static_cast<std::uint16_t>(std::lround(size * steps));
    const auto spreadKey = static_cast<std::uint16_t>(std::lround(spread * steps));
    // Each part has its own bits. A size of 20.1 becomes 80, so it shares the entry drawn at 20.
    const std::uint64_t key = std::uint64_t{glyph.index} << 40U | static_cast<std::uint64_t>(glyph.face) << 32U |
                              std::uint64_t{sizeKey} << 16U | spreadKey;
    const auto [found, isNew] = entries_.try_emplace(key);
    // A glyph that comes out blank keeps its empty entry and is not tried again.
    if (isNew)
        found->second = Rasterise(glyph, static_cast<float>(sizeKey) / steps, static_cast<float>(spreadKey) / steps);
    return found->second;
}

void GlyphCache::Sweep() {
    std::erase_if(entries_,
                  [](const auto& item) { return item.second.region.texture && item.second.region.texture->evicted; });
}

GlyphCache::Entry GlyphCache::Rasterise(const Glyph& glyph, float size, float spread) {
    FT_Face face = Open(glyph.face);
    const auto fixedSize = static_cast<FT_F26Dot6>(size * 64);
    if (FT_Set_Char_Size(face, 0, fixedSize, 0, 0) != 0) return {};
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_GlyphSlot slot = face->glyph;
    if (glyph.face == Face::Fallback) {
        // It comes in one light weight only.
        const FT_Pos weight = fixedSize / 22;
        FT_Outline_Embolden(&slot->outline, weight);
        // Emboldening grows the outline to the right and upwards, so half the weight is taken back
        // to keep it centred.
        FT_Outline_Translate(&slot->outline, -weight / 2, -weight / 2);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.width == 0) return {};

    // The pen reaches at most the rounded-up spread, which leaves one blank pixel all round.
    const int margin = static_cast<int>(std::ceil(spread)) + 1;
    const Picture picture = Spread(slot->bitmap, spread, margin);
    // The lower left corner, with y pointing up from the baseline: a top of 14, 14 rows and a
    // margin of 3 give 14 + 3 - 20 = -3.
    const Vector2 corner(slot->bitmap_left - margin, slot->bitmap_top + margin - picture.size.y);
    return {atlas_.Add(picture), {corner, corner + Vector2(picture.size)}};
}

FT_Face GlyphCache::Open(Face face) {
    FT_Face& opened = faces_[static_cast<std::size_t>(face)];
    if (!opened && FT_New_Face(library_, Fonts::FileOf(face), 0, &opened) != 0) {
        throw MissingAssetError(fmt::format("The font {} cannot be read.", Fonts::FileOf(face)));
    }
    return opened;
}

}  // namespace Engine
