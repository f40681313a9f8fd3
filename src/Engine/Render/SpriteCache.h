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
        bool opaque = false;
        std::weak_ptr<const SpriteData> sprite;

        const Region& LevelFor(float texelsPerPixel) const;
    };

    explicit SpriteCache(Atlas& atlas) : atlas_(atlas) {}

    // A repeating entry is one texture of its own. A broken picture is reported once and then transparent. No sprite
    // gives plain white.
    const Entry& Get(const Sprite& sprite, bool repeating = false);

    void Preload(const Sprite& sprite);
    // Stores what the worker has finished, for a short time only.
    void TakePreloaded();
    // Forgets the sprites that have gone, and those on evicted textures.
    void Sweep();

private:
    using Entries = std::unordered_map<const SpriteData*, Entry>;

    Entries& EntriesFor(bool repeating) { return repeating ? repeating_ : packed_; }
    const Entry* Find(const Sprite& sprite, bool repeating);
    const Entry& Store(const Sprite& sprite, bool repeating, const DecodedSprite& decoded);

    Atlas& atlas_;
    Entries packed_;
    Entries repeating_;
    std::unordered_set<const SpriteData*> requested_;
    SpriteDecoder decoder_;
};

}  // namespace Engine
