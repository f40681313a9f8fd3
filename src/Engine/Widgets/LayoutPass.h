#pragma once

// Settles automatic sizes, rows, columns and grids: first all widths, then the heights that depend on them. It runs at
// the end of each frame and visits only what is active and has changed.

namespace Engine {

class LayoutPass {
public:
    // For code that needs sizes before the frame ends.
    static void Run();
};

}  // namespace Engine
