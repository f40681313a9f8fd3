#include "Engine/Render/SpriteCache.h"

#include <chrono>

#include <fmt/format.h>

namespace Engine {

namespace {

DecodedSprite Decode(const Sprite& sprite) {
    if (!sprite) return {{Picture({1, 1}, Pixel(255))}, true};
    try {
        return DecodedSprite::Of(*sprite.Shared());
    } catch (const std::exception& error) {
        const MissingAssetError failure(
            fmt::format("The sprite \"{}\" cannot be drawn: {}", sprite->name, error.what()));
        Runtime::ReportUnobserved(std::make_exception_ptr(failure));
        return {{Picture({1, 1})}};
    }
}

}  // namespace

const Region& SpriteCache::Entry::LevelFor(float texelsPerPixel) const {
    // Up to this much, plain filtering still looks at every texel, and is sharper than the next level.
    constexpr float tolerated = 1.75F;
    std::size_t level = 0;
    for (; texelsPerPixel > tolerated && level + 1 < levels.size(); texelsPerPixel /= 2) ++level;
    return levels[level];
}

const SpriteCache::Entry& SpriteCache::Get(const Sprite& sprite, bool repeating) {
    const Entry* found = Find(sprite, repeating);
    return found ? *found : Store(sprite, repeating, Decode(sprite));
}

const SpriteCache::Entry* SpriteCache::Find(const Sprite& sprite, bool repeating) {
    const Entries& entries = EntriesFor(repeating);
    const auto found = entries.find(sprite.Shared().get());
    // A new sprite may have the address of one that has gone.
    return found == entries.end() || (sprite && found->second.sprite.expired()) ? nullptr : &found->second;
}

const SpriteCache::Entry& SpriteCache::Store(const Sprite& sprite, bool repeating, const DecodedSprite& decoded) {
    constexpr int smallestSide = 4;
    Entry entry{.opaque = decoded.opaque, .sprite = sprite.Shared()};
    if (repeating) {
        entry.levels.push_back(atlas_.AddRepeating(decoded.levels));
    } else {
        const bool large = Atlas::IsLarge(decoded.levels.front().size);
        for (const Picture& level : decoded.levels) {
            entry.levels.push_back(large ? atlas_.AddAlone(level) : atlas_.Add(level));
            if (std::max(level.size.x, level.size.y) < 2 * smallestSide) break;
        }
    }
    return EntriesFor(repeating)[sprite.Shared().get()] = std::move(entry);
}

void SpriteCache::Preload(const Sprite& sprite) {
    if (!Find(sprite, sprite->repeats) && requested_.insert(sprite.Shared().get()).second) decoder_.Request(sprite);
}

void SpriteCache::TakePreloaded() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(1);
    while (const auto result = decoder_.Take()) {
        const auto& [sprite, decoded] = *result;
        requested_.erase(sprite.Shared().get());
        if (!decoded.levels.empty() && !Find(sprite, sprite->repeats)) Store(sprite, sprite->repeats, decoded);
        if (std::chrono::steady_clock::now() > deadline) break;
    }
}

void SpriteCache::Sweep() {
    const auto isOver = [](const Entries::value_type& item) {
        const auto& [key, entry] = item;
        return (key && entry.sprite.expired()) ||
               std::ranges::any_of(entry.levels, [](const Region& level) { return level.texture->evicted; });
    };
    std::erase_if(packed_, isOver);
    std::erase_if(repeating_, isOver);
}

}  // namespace Engine
