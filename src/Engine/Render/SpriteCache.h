#pragma once

// Where the sprites' pictures lie in the atlas. Each is decoded when it is first drawn, unless it was preloaded.

#include <unordered_map>
#include <unordered_set>

#include "Engine/Render/Atlas.h"
#include "Engine/Render/SpriteDecoder.h"

namespace Engine {

class SpriteCache {
public:
    struct Entry {
        // The picture and its halvings. Choosing among them for each quad is far cheaper than for each pixel.
        std::vector<Region> levels;
        // How many of the finest levels were left out.
        std::size_t skipped = 0;
        bool opaque = false;
        std::weak_ptr<const SpriteData> sprite;

        const Region& LevelFor(float texelsPerPixel) const;
    };

    explicit SpriteCache(Atlas& atlas) : atlas_(atlas) {}

    // For both, a broken picture is reported once and then transparent, and no sprite gives plain white.
    // A canvas keeps no finer level than it has needed.
    const Entry& ForCanvas(const Sprite& sprite, float texelsPerPixel);
    // A repeating entry is one texture of its own.
    const Entry& ForWorld(const Sprite& sprite, bool repeating);

    // Only for pictures that get a texture of their own. The others are quickly decoded, and would fill the pages
    // with what may never be shown.
    void Preload(const Sprite& sprite);
    void CancelPreloads();
    // Stores what the worker has finished, for a short time only.
    void TakePreloaded();
    // Forgets the sprites that have gone, and those on evicted textures.
    void Sweep();

private:
    using Entries = std::unordered_map<const SpriteData*, Entry>;

    enum class Place { CanvasPage, WorldPage, Alone, Repeating };

    const Entry& Get(const Sprite& sprite, Place place, std::size_t skipped = 0);
    static Place OwnPlace(const Sprite& sprite) { return sprite->repeats ? Place::Repeating : Place::Alone; }
    Entries& EntriesAt(Place place) { return entries_[static_cast<std::size_t>(place)]; }
    const Entry* Find(const Sprite& sprite, Place place);
    const Entry& Store(const Sprite& sprite, Place place, const DecodedSprite& decoded, std::size_t skipped = 0);

    Atlas& atlas_;
    std::array<Entries, 4> entries_;
    std::unordered_set<const SpriteData*> requested_;
    SpriteDecoder decoder_;
};

}  // namespace Engine
