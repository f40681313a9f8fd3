/*
 * Draws a fixed picture whose cost depends on the machine and not on the game's scene, so that a
 * frame's time can be divided by it. The constructor builds the program, the texture and the
 * vertex buffer once, and Draw only binds and draws them. All of it, the destructor too, needs the
 * same GL context to be current.
 */
#include "bench/Game/Floor.h"

#include <GLES3/gl3.h>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "Runtime/Errors.h"
#include "bench/Measures.h"

namespace Bench {
namespace {

constexpr const char* vertexShader = R"(#version 300 es
layout(location = 0) in vec4 corner;
out vec2 uv;
void main() {
    gl_Position = vec4(corner.xy, 0, 1);
    uv = corner.zw;
})";

constexpr const char* fragmentShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
out vec4 result;
void main() { result = texture(picture, uv); })";

// Does not ask whether compiling and linking worked. A program that did not link makes
// glUseProgram raise a GL error, which the constructor's check after its trial drawing finds.
GLuint MakeProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair(GL_VERTEX_SHADER, vertexShader), {GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader: GL keeps it while it is attached, and frees it together with the
        // program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    return program;
}

GLuint MakeTexture() {
    constexpr int side = 256;
    const std::vector<std::uint32_t> halfClear(std::size_t{side} * side, 0x80406080);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, halfClear.data());
    // The default filter expects mipmaps. With level 0 alone the texture would be incomplete and
    // be sampled as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return texture;
}

// Each is a place in clip space and one in the texture.
std::vector<glm::vec4> Corners() {
    constexpr int columns = 20, rows = 30;
    constexpr float smallPixels = 24;
    std::vector<glm::vec4> corners;
    const auto addQuad = [&](glm::vec2 origin, glm::vec2 size) {
        for (const glm::vec2 uv : {glm::vec2(0, 0), {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
            // Takes the range 0 to 1 to clip space's -1 to 1: for a full-screen quad, the uv (0,
            // 0) lands on (-1, -1) and (1, 1) on (1, 1).
            corners.emplace_back((origin + uv * size) * 2.0F - 1.0F, uv);
        }
    };
    for (int i = 0; i < 3; ++i) addQuad({0, 0}, {1, 1});
    // Quad 25 stands in column 5 of row 1, at (0.25, 1/30) of the window. Cells are 27 by 32
    // pixels, so quads of 24 do not overlap. With the three large ones, 603 quads make 3618
    // vertices.
    for (int i = 0; i < columns * rows; ++i) {
        addQuad(glm::vec2(i % columns, i / columns) / glm::vec2(columns, rows),
                smallPixels / glm::vec2(windowWidth, windowHeight));
    }
    return corners;
}

}  // namespace

Floor::Floor() : program_(MakeProgram()), texture_(MakeTexture()) {
    // The array buffer binding is not part of a vertex array, so the game's is remembered here and
    // put back after the upload.
    GLint gamesBuffer = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &gamesBuffer);
    const std::vector<glm::vec4> corners = Corners();
    vertexCount_ = static_cast<int>(corners.size());
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(glm::vec4)), corners.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, gamesBuffer);

    // A trial drawing, so that errors in the setup come out here and not while frames are being
    // measured.
    Draw();
    if (glGetError() != GL_NO_ERROR) throw Runtime::Error("The yardstick cannot be drawn.");
}

Floor::~Floor() {
    glDeleteTextures(1, &texture_);
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteProgram(program_);
}

void Floor::Draw() const {
    glBindVertexArray(vertexArray_);
    glUseProgram(program_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, vertexCount_);
    // Without this the caller would time only the queuing of the commands, not the drawing.
    glFinish();
    glBindVertexArray(0);
}

}  // namespace Bench
