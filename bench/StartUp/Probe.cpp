// Preloaded into a program, this gives its window the benchmark's size and ends it at its first finished picture,
// printing the time and the peak memory. With PROBE_AWAITS_DRAWING set, a frame that was only cleared does not count.

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "bench/Measures.h"

namespace {

bool hasDrawn = false;

template <class Function>
Function* Real(Function*, const char* name) {
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int /*w*/, int /*h*/, Uint32 flags) {
    return Real(SDL_CreateWindow, __func__)(title, x, y, Bench::windowWidth, Bench::windowHeight, flags);
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    hasDrawn = true;
    Real(glDrawElements, __func__)(mode, count, type, indices);
}

void SDL_GL_SwapWindow(SDL_Window* window) {
    Real(SDL_GL_SwapWindow, __func__)(window);
    if (!hasDrawn && std::getenv("PROBE_AWAITS_DRAWING")) return;
    glFinish();
    const double now = Bench::NowMilliseconds();
    std::printf("%f %f\n", now, Bench::PeakResidentMebibytes());
    std::fflush(stdout);
    std::_Exit(0);
}
