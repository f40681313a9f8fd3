#pragma once

// The few things that we ask of OpenGL ES 3. The shaders do as little as they can: on a software renderer every
// instruction is paid for each pixel.

#include <functional>
#include <optional>

#include "Engine/Render/Batcher.h"

namespace Engine {

class Gpu {
public:
    enum class Depth { Ignore, Test, TestAndWrite };

    Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu();

    // Fills the screen, and the bars beside it.
    void BeginFrame(Color background, Color bars);
    // As Draw, for batches whose clip space is the whole window.
    void DrawOnBars(Batcher& batcher);
    void ClearDepth();
    // Draws the batches and empties the batcher.
    void Draw(Batcher& batcher, Depth depth, std::optional<Color> fog = {});
    // Since the frame began.
    int DrawCalls() const { return drawCalls_; }

    // What `draw` draws, in place of showing it in the window.
    static Picture Capture(const std::function<void()>& draw);

private:
    struct Program {
        unsigned name = 0;
        int fogColor = -1;
    };

    void Apply(const Material& material, std::optional<Color> fog);

    // By whether they fog and whether they have a texture; each is compiled when first needed.
    std::array<std::array<Program, 2>, 2> programs_{};
    std::array<unsigned, 2> buffers_{};
    int drawCalls_ = 0;
};

}  // namespace Engine
