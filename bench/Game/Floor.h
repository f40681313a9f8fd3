#pragma once

// The yardstick of a drawn frame: one draw call of three full-screen blended quads and 600 small ones, all textured.
// It draws in the game's own GL context, between two of its frames.

namespace Bench {

class Floor {
public:
    Floor();
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;
    ~Floor();

    // Returns when the picture is finished.
    void Draw() const;

private:
    unsigned program_ = 0, vertexArray_ = 0, buffer_ = 0, texture_ = 0;
    int vertexCount_ = 0;
};

}  // namespace Bench
