#pragma once

// Glyphs and their outlines, rasterised at the size they are shown at and kept in the atlas.

#include <array>
#include <unordered_map>

#include "Engine/Render/Atlas.h"
#include "Engine/Text/Shaping.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace Engine {

class GlyphCache {
public:
    struct Entry {
        Region region;  // without a texture for a blank glyph
        Rect rect;      // in pixels from the pen
    };

    explicit GlyphCache(Atlas& atlas);
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;
    ~GlyphCache();

    // `size` and `spread`, by which every stroke is widened on each side, are in pixels.
    const Entry& Get(const Glyph& glyph, float size, float spread);
    // Forgets those on evicted textures.
    void Sweep();

private:
    Entry Rasterise(const Glyph& glyph, float size, float spread);
    FT_FaceRec_* Open(Face face);

    Atlas& atlas_;
    FT_LibraryRec_* library_ = nullptr;
    std::array<FT_FaceRec_*, Fonts::faceCount> faces_{};
    std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace Engine
