/*
 * Decodes a sprite, premultiplies it and halves it down to a single pixel. Callers may do so
 * directly through DecodedSprite::Of, or queue sprites with Request and collect them with Take
 * while Work runs on the worker thread. One mutex guards both queues, and the worker is the only
 * one to wait on the condition, which new requests and freed room for results both signal.
 */
#include "Engine/Render/SpriteDecoder.h"

#include <glm/common.hpp>

namespace Engine {

namespace {

// Tells whether every pixel is opaque.
bool Premultiply(Picture& picture) {
    bool opaque = true;
    for (Pixel& pixel : picture.pixels) {
        if (pixel.a == 255) continue;
        opaque = false;
        // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100.
        pixel = Pixel((glm::ivec3(pixel) * int{pixel.a} + 127) / 255, pixel.a);
    }
    return opaque;
}

Picture Halve(const Picture& picture) {
    Picture half(glm::max(picture.size / 2, 1));
    for (int y = 0; y < half.size.y; ++y) {
        // For an odd height of 5, halved to 2, the rows read are 0 and 1, then 2 and 3. A side of
        // 1 stays 1, and its only row or column is read twice.
        const int row = y * picture.size.y / half.size.y;
        const Pixel* upper = &picture.At(0, row);
        const Pixel* lower = &picture.At(0, std::min(row + 1, picture.size.y - 1));
        for (int x = 0; x < half.size.x; ++x) {
            const int left = x * picture.size.x / half.size.x;
            const int right = std::min(left + 1, picture.size.x - 1);
            const glm::ivec4 sum =
                glm::ivec4(upper[left]) + glm::ivec4(upper[right]) + glm::ivec4(lower[left]) + glm::ivec4(lower[right]);
            // Since the colours are premultiplied, transparent pixels add no colour of their own
            // to the average.
            half.At(x, y) = (sum + 2) / 4;
        }
    }
    return half;
}

}  // namespace

DecodedSprite DecodedSprite::Of(const SpriteData& sprite) {
    DecodedSprite decoded;
    decoded.opaque = Premultiply(decoded.levels.emplace_back(Picture::Decode(sprite.Read())));
    while (decoded.levels.back().size != glm::ivec2(1)) decoded.levels.push_back(Halve(decoded.levels.back()));
    return decoded;
}

void SpriteDecoder::Request(Sprite sprite) {
    const std::scoped_lock lock(mutex_);
    requests_.push_back(std::move(sprite));
    changed_.notify_one();
}

std::optional<SpriteDecoder::Result> SpriteDecoder::Take() {
    const std::scoped_lock lock(mutex_);
    if (results_.empty()) return std::nullopt;
    Result result = std::move(results_.front());
    results_.pop_front();
    // There is room for another result, for which the worker may be waiting.
    changed_.notify_one();
    return result;
}

void SpriteDecoder::Cancel() {
    const std::scoped_lock lock(mutex_);
    requests_.clear();
    results_.clear();
}

void SpriteDecoder::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !requests_.empty() && results_.size() < maxResults; })) {
        // The wait also returns true on a stop if there is work left, so the stop has to be tested
        // separately.
        if (stop.stop_requested()) return;
        Result result{std::move(requests_.front())};
        requests_.pop_front();
        // Decoding runs without the lock, so that Request and Take need not wait for it.
        lock.unlock();
        try {
            result.decoded = DecodedSprite::Of(*result.sprite.Shared());
        } catch (const std::exception&) {
            // The main thread meets and reports the failure if the sprite is ever drawn.
        }
        lock.lock();
        results_.push_back(std::move(result));
    }
}

}  // namespace Engine
