/*
 * Finds or creates the atlas regions of a sprite. ForCanvas and ForWorld choose a place, and Get
 * looks there, decodes and stores the sprite if needed, and marks its textures as used. Each place
 * has its own map, keyed by the address of the sprite's data, so one sprite can have entries in
 * several. Preload hands large or repeating sprites to the decoder's worker, and TakePreloaded
 * stores the results where a later Get looks for them.
 */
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
        // This blank picture is stored like any other, so the failure is not met again while its
        // entry lasts.
        return {{Picture({1, 1})}};
    }
}

// They are numbered. Being many and shown one at a time, they would crowd all else off the pages.
bool IsFlipBookFrame(std::string_view name) {
    return !name.empty() && name.back() >= '0' && name.back() <= '9';
}

std::size_t HalvingsFor(float texelsPerPixel) {
    // Up to this much, plain filtering still looks at every texel, and is sharper than the next level.
    constexpr float tolerated = 1.75F;
    constexpr std::size_t most = 12;
    std::size_t halvings = 0;
    // 1.75 gives no halving, 3 gives one (1.5) and 8 gives three (4, 2, 1). The upper limit ends
    // the loop even for an infinite value.
    for (; texelsPerPixel > tolerated && halvings < most; texelsPerPixel /= 2) ++halvings;
    return halvings;
}

}  // namespace

const Region& SpriteCache::Entry::LevelFor(float texelsPerPixel) const {
    // The first stored level is number `skipped`, so with two skipped, three halvings select index
    // 1. Taking the larger value first keeps the unsigned subtraction from wrapping.
    return levels[std::min(std::max(HalvingsFor(texelsPerPixel), skipped) - skipped, levels.size() - 1)];
}

const SpriteCache::Entry& SpriteCache::ForCanvas(const Sprite& sprite, float texelsPerPixel) {
    // The levels beyond these are too small to be worth decoding the picture again.
    constexpr std::size_t mostSkipped = 2;
    constexpr int largestPackedFrame = 80'000;
    if (!sprite) return Get(sprite, Place::CanvasPage);
    const std::size_t skipped = std::min(HalvingsFor(texelsPerPixel), mostSkipped);
    // The size that would really be stored: 1024 by 512 with two levels skipped is 256 by 128.
    const glm::ivec2 size = sprite->pixels >> static_cast<int>(skipped);
    const bool alone = Atlas::IsLarge(size) || (size.x * size.y > largestPackedFrame && IsFlipBookFrame(sprite->name));
    // A sprite on its own texture keeps its finest level, so the entry matches the one that
    // preloading stores.
    return alone ? Get(sprite, Place::Alone) : Get(sprite, Place::CanvasPage, skipped);
}

const SpriteCache::Entry& SpriteCache::ForWorld(const Sprite& sprite, bool repeating) {
    if (repeating) return Get(sprite, Place::Repeating);
    const bool alone = sprite && (Atlas::IsLarge(sprite->pixels) || IsFlipBookFrame(sprite->name));
    return Get(sprite, alone ? Place::Alone : Place::WorldPage);
}

const SpriteCache::Entry& SpriteCache::Get(const Sprite& sprite, Place place, std::size_t skipped) {
    const Entry* found = Find(sprite, place);
    // An entry with finer levels than asked for will do. One that skipped two levels cannot serve
    // a request for the finest, so the sprite is decoded again and the entry replaced.
    const Entry& entry = found && found->skipped <= skipped ? *found : Store(sprite, place, Decode(sprite), skipped);
    // Losing one level would lose them all.
    for (const Region& level : entry.levels) atlas_.Use(level);
    return entry;
}

const SpriteCache::Entry* SpriteCache::Find(const Sprite& sprite, Place place) {
    const Entries& entries = EntriesAt(place);
    // No sprite has the key null. Its weak pointer counts as expired from the start, so expiry is
    // tested for real sprites only.
    const auto found = entries.find(sprite.Shared().get());
    // A new sprite may have the address of one that has gone.
    return found == entries.end() || (sprite && found->second.sprite.expired()) ? nullptr : &found->second;
}

const SpriteCache::Entry& SpriteCache::Store(const Sprite& sprite, Place place, const DecodedSprite& decoded,
                                             std::size_t skipped) {
    constexpr int smallestSide = 4;
    // At least one level remains, even for a picture of a single pixel.
    Entry entry{
        .skipped = std::min(skipped, decoded.levels.size() - 1), .opaque = decoded.opaque, .sprite = sprite.Shared()};
    if (place == Place::Repeating) {
        // All levels go into one texture as its mipmaps, so the entry has a single region.
        entry.levels.push_back(atlas_.AddRepeating(decoded.levels));
    } else {
        const Atlas::Shelf shelf = place == Place::WorldPage ? Atlas::Shelf::World : Atlas::Shelf::Canvas;
        for (const Picture& level : std::span(decoded.levels).subspan(entry.skipped)) {
            entry.levels.push_back(place == Place::Alone ? atlas_.AddAlone(level) : atlas_.Add(level, shelf));
            // Ends the chain once the longer side is below 8: a 64 pixel square is stored at 64,
            // 32, 16, 8 and 4.
            if (std::max(level.size.x, level.size.y) < 2 * smallestSide) break;
        }
    }
    return EntriesAt(place)[sprite.Shared().get()] = std::move(entry);
}

void SpriteCache::Preload(const Sprite& sprite) {
    if (!(sprite->repeats || Atlas::IsLarge(sprite->pixels)) || Find(sprite, OwnPlace(sprite))) return;
    // The set keeps a sprite that is still waiting from being requested twice.
    if (requested_.insert(sprite.Shared().get()).second) decoder_.Request(sprite);
}

void SpriteCache::CancelPreloads() {
    decoder_.Cancel();
    requested_.clear();
}

void SpriteCache::TakePreloaded() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(1);
    while (const auto result = decoder_.Take()) {
        const auto& [sprite, decoded] = *result;
        requested_.erase(sprite.Shared().get());
        const Place place = OwnPlace(sprite);
        // Empty levels mean that decoding failed; the first draw will decode again and report it.
        // The sprite may also have been drawn, and so stored, in the meantime.
        if (!decoded.levels.empty() && !Find(sprite, place)) Store(sprite, place, decoded);
        // Checked after the work, so each call takes at least one result if any is waiting.
        if (std::chrono::steady_clock::now() > deadline) break;
    }
}

void SpriteCache::Sweep() {
    const auto isOver = [](const Entries::value_type& item) {
        const auto& [key, entry] = item;
        // The entry for no sprite has a null key and must not be taken for one whose sprite has
        // gone.
        return (key && entry.sprite.expired()) ||
               std::ranges::any_of(entry.levels, [](const Region& level) { return level.texture->evicted; });
    };
    for (Entries& entries : entries_) std::erase_if(entries, isOver);
}

}  // namespace Engine
