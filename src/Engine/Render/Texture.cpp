/*
 * Creates, fills and binds GL textures. Both public constructors go through the private one, which
 * reserves storage of fixed size and leaves the texture bound for the calls that follow. Later
 * uploads can only replace pixels within that storage.
 */
#include "Engine/Render/Texture.h"

#include <GLES3/gl3.h>

namespace Engine {

Texture::Texture(glm::ivec2 size, int levels, int wrap) : size_(size), repeats_(wrap == GL_REPEAT) {
    glGenTextures(1, &name_);
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
    // Blending two levels would double a software renderer's work.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

Texture::Texture(glm::ivec2 size) : Texture(size, 1, GL_CLAMP_TO_EDGE) {}

// Needs at least one level. Each must have the size GL expects, half the one before, rounded down
// but at least 1, which is how the decoder halves.
Texture::Texture(std::span<const Picture> levels)
    : Texture(levels.front().size, static_cast<int>(levels.size()), GL_REPEAT) {
    int level = 0;
    for (const Picture& picture : levels) {
        glTexSubImage2D(GL_TEXTURE_2D, level++, 0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        picture.pixels.data());
    }
}

Texture::~Texture() {
    glDeleteTextures(1, &name_);
}

void Texture::Bind() const {
    glBindTexture(GL_TEXTURE_2D, name_);
}

void Texture::Write(glm::ivec2 at, const Picture& picture) const {
    // The upload goes to whichever texture is bound, and this one stays bound afterwards.
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.pixels.data());
}

}  // namespace Engine
