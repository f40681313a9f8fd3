#pragma once

// Turns sprites' files into pixels that are ready for a texture: at once, or on a worker thread.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "Engine/Assets/Asset.h"
#include "Engine/Graphics/Picture.h"

namespace Engine {

struct DecodedSprite {
    // Premultiplied, each half the size of the one before. Empty if the file is broken.
    std::vector<Picture> levels;
    bool opaque = false;

    static DecodedSprite Of(const SpriteData& sprite);
};

class SpriteDecoder {
public:
    struct Result {
        Sprite sprite;
        DecodedSprite decoded;
    };

    void Request(Sprite sprite);
    std::optional<Result> Take();
    // The sprite that is being decoded still arrives.
    void Cancel();

private:
    // The worker rests while this many results wait, which bounds their memory.
    static constexpr std::size_t maxResults = 3;

    void Work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Sprite> requests_;
    std::deque<Result> results_;
    std::jthread worker_{[this](const std::stop_token& stop) { Work(stop); }};
};

}  // namespace Engine
