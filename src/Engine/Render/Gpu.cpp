/*
 * Draws batches of triangles with OpenGL ES. Draw sets the depth state, uploads all vertices once,
 * then for each batch lets Apply choose the program, texture and blending before the indices are
 * uploaded and drawn. The two buffers and the vertex layout are bound once in the constructor, and
 * everything later relies on their staying bound. Colours are premultiplied throughout, in the
 * shaders as in the blending. Capture runs the same drawing into an offscreen target and reads it
 * back.
 */
#include "Engine/Render/Gpu.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "Engine/Graphics/Screen.h"
#include "Runtime/Errors.h"

namespace Engine {

namespace {

constexpr const char* vertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 uvAndFog;
layout(location = 2) in vec4 tint;
out vec2 uv;
out float fog;
out vec4 color;
void main() {
    gl_Position = position;
    uv = uvAndFog.xy;
    fog = uvAndFog.z;
    color = tint;
})";

// As colours are premultiplied, the fog colour is scaled by alpha before mixing: at alpha 0.5,
// full fog gives half the fog colour and leaves alpha alone. The fog value arrives unclamped so
// that it interpolates evenly across a face, and is clamped here for each pixel.
constexpr const char* fragmentShader = R"(
precision highp float;
uniform highp sampler2D picture;
uniform vec3 fogColor;
in vec2 uv;
in float fog;
in vec4 color;
out vec4 result;
void main() {
    result = color;
#if TEXTURED
    result *= texture(picture, uv);
#endif
#if FOGGED
    result.rgb = mix(result.rgb, fogColor * result.a, clamp(fog, 0.0, 1.0));
#endif
})";

void AttachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    // The result is not examined here: a shader that fails to compile also makes the link fail,
    // which Compile reports.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // While attached, the shader is only marked for deletion, and goes when the program does.
    glDeleteShader(shader);
}

GLuint Compile(bool fogged, bool textured) {
    // The version line has to come first. The flags print as 0 or 1, which the #if lines test.
    const std::string header =
        fmt::format("#version 300 es\n#define FOGGED {:d}\n#define TEXTURED {:d}\n", fogged, textured);
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, header + vertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, header + fragmentShader);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw Runtime::Error("The graphics driver refuses the game's shaders.");
    return program;
}

void DescribeAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Whatever is not a float is normalised, so a colour byte of 255 reaches the shader as 1.0.
    // The offset refers to the array buffer bound at this moment.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr): as GL asks
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

template <class T>
void Upload(GLenum buffer, std::span<const T> items) {
    // Each call gives the buffer a new store, so draws already issued keep the data they were
    // given.
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

// Takes the window's place while it lives.
class Framebuffer {
public:
    explicit Framebuffer(glm::ivec2 size) {
        glGenFramebuffers(1, &name_);
        glBindFramebuffer(GL_FRAMEBUFFER, name_);
        glGenRenderbuffers(2, storage_.data());
        Attach(storage_[0], GL_RGBA8, GL_COLOR_ATTACHMENT0, size);
        Attach(storage_[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, size);
    }
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer() {
        // Deleting the bound framebuffer makes GL return to the window's own.
        glDeleteFramebuffers(1, &name_);
        glDeleteRenderbuffers(2, storage_.data());
    }

private:
    static void Attach(GLuint storage, GLenum format, GLenum attachment, glm::ivec2 size) {
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    }

    GLuint name_ = 0;
    std::array<GLuint, 2> storage_{};
};

}  // namespace

Gpu::Gpu() {
    glGenBuffers(2, buffers_.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    DescribeAttribute(0, 4, GL_FLOAT, offsetof(Vertex, position));
    // Three floats starting at uv: the fog value must directly follow it in Vertex.
    DescribeAttribute(1, 3, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Equal depth passes, so a later face in the same plane is drawn over an earlier one.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

Gpu::~Gpu() {
    glDeleteBuffers(2, buffers_.data());
    // Programs that were never needed still have the name 0, which GL ignores.
    for (const auto& row : programs_) {
        for (const Program& program : row) glDeleteProgram(program.name);
    }
}

void Gpu::BeginFrame(Color background, Color bars) {
    drawCalls_ = 0;
    const glm::ivec2 origin = Screen::Origin();
    const glm::ivec2 size = Screen::Pixels();
    glViewport(origin.x, origin.y, size.x, size.y);
    if (size == Screen::WindowPixels()) return Clear(background);
    // Clearing ignores the viewport but obeys the scissor. The bars' colour therefore fills the
    // whole window first, and the scissor then confines the background to the picture.
    Clear(bars);
    glEnable(GL_SCISSOR_TEST);
    glScissor(origin.x, origin.y, size.x, size.y);
    Clear(background);
    glDisable(GL_SCISSOR_TEST);
}

void Gpu::DrawOnBars(Batcher& batcher) {
    glViewport(0, 0, Screen::WindowPixels().x, Screen::WindowPixels().y);
    Draw(batcher, Depth::Ignore);
    // Later draws expect the viewport that BeginFrame set.
    glViewport(Screen::Origin().x, Screen::Origin().y, Screen::Pixels().x, Screen::Pixels().y);
}

void Gpu::ClearDepth() {
    // The mask also governs clearing, and an earlier Draw may have turned it off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Gpu::Draw(Batcher& batcher, Depth depth, std::optional<Color> fog) {
    if (batcher.Batches().empty()) return;
    Switch(GL_DEPTH_TEST, depth != Depth::Ignore);
    glDepthMask(depth == Depth::TestAndWrite);
    // The indices of every batch refer to this one vertex buffer, so it is filled before the loop.
    Upload(GL_ARRAY_BUFFER, batcher.Vertices());
    for (const auto& [material, indices] : batcher.Batches()) {
        Apply(material, fog);
        Upload(GL_ELEMENT_ARRAY_BUFFER, std::span(indices));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
        ++drawCalls_;
    }
    batcher.Clear();
}

void Gpu::Apply(const Material& material, std::optional<Color> fog) {
    Program& program = programs_[fog.has_value()][material.texture != nullptr];
    if (!program.name) {
        program.name = Compile(fog.has_value(), material.texture != nullptr);
        program.fogColor = glGetUniformLocation(program.name, "fogColor");
    }
    glUseProgram(program.name);
    // Uniforms are set on the program in use, so this has to follow glUseProgram.
    if (fog) glUniform3f(program.fogColor, fog->r, fog->g, fog->b);
    if (material.texture) material.texture->Bind();
    Switch(GL_BLEND, material.blends);
}

Picture Gpu::Capture(const std::function<void()>& draw) {
    // As large as the window, because BeginFrame and DrawOnBars take their viewports from the
    // screen whatever the target is.
    Picture picture(Screen::WindowPixels());
    const glm::ivec2 size = picture.size;
    const Framebuffer target(size);
    draw();
    // Reads from the bound framebuffer, so `target` must still be alive.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // GL delivers the bottom row first. Rows are swapped in pairs: with a height of 5, 0 with 4
    // and 1 with 3, while 2 stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + size.x, &picture.At(0, size.y - 1 - y));
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

}  // namespace Engine
