/*
 * Creates and deletes OpenGL objects, builds shader programs and sets up the framebuffers that
 * cameras draw on. A Canvas draws either straight into the texture of its Surface or into a
 * multisampled framebuffer, which resolve() copies into that texture. Shaders that do not link and
 * framebuffers that are not complete end in an Error. Several functions work on what is bound at
 * the time and leave their own bindings behind, so callers must bind what they need afterwards.
 */
#include "engine/render/gl/gl.h"

#include <algorithm>
#include <array>

#include "engine/core/error.h"
#include "engine/platform/machine.h"
#include "engine/scene/asset.h"
#include "engine/storage/files.h"

namespace engine::gl {
namespace {

constexpr AssetFormat shaderFormat{"shaders", ".glsl"};
constexpr int longestReport = 2000;

GLint integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

std::string readShader(std::string_view shader) {
    auto file = findAssetFile(shaderFormat, shader);
    auto text = file ? readFile(*file) : std::nullopt;
    if (!text) throw Error("cannot read the shader '{}'", shader);
    return *text;
}

/// Returns the compiler's complaints.
std::string attachStage(GLuint program, GLenum stage, const std::string& body) {
    // The version must come first in the source, ahead of the switches in the body. VERTEX and
    // PASSED let one file serve both stages: what is PASSED is an output of the vertex stage and
    // an input of the fragment stage.
    std::string source =
        host.openGlEs ? "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n" : "#version 330 core\n";
    source += stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define PASSED out\n" : "#define PASSED in\n";
    source += body;
    const char* text = source.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    char report[longestReport] = "";
    glGetShaderInfoLog(shader, longestReport, nullptr, report);
    // The shader is still attached, so this only marks it; OpenGL frees it together with the
    // program.
    glDeleteShader(shader);
    return report;
}

void requireComplete(Vec2i size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("the graphics driver cannot draw a picture of {}x{} pixels", size.x, size.y);
    }
}

void attachStorage(GLuint storage, GLenum attachment, GLenum format, Vec2i size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

}  // namespace

GLuint create(Kind kind) {
    // The order must match Kind, whose value is the index. The same holds for the table in
    // destroy().
    const std::array makers = {glGenBuffers,  glGenVertexArrays, glGenTextures,
                               glGenSamplers, glGenFramebuffers, glGenRenderbuffers};
    GLuint name = 0;
    makers[static_cast<int>(kind)](1, &name);
    return name;
}

void destroy(Kind kind, GLuint name) {
    const std::array deleters = {glDeleteBuffers,  glDeleteVertexArrays, glDeleteTextures,
                                 glDeleteSamplers, glDeleteFramebuffers, glDeleteRenderbuffers};
    deleters[static_cast<int>(kind)](1, &name);
}

Program::Program(std::string_view shader, Switches switches) {
    std::string body;
    for (const auto& [word, value] : switches) body += fmt::format("#define {} {}\n", word, value);
    // Numbering restarts after the switches, so that the compiler's complaints name lines of the
    // shader file.
    body += "#line 1\n" + readShader(shader);

    name = glCreateProgram();
    std::string complaints = attachStage(name, GL_VERTEX_SHADER, body) + attachStage(name, GL_FRAGMENT_SHADER, body);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        char report[longestReport] = "";
        glGetProgramInfoLog(name, longestReport, nullptr, report);
        // The destructor does not run when the constructor throws, so the program is deleted by
        // hand.
        glDeleteProgram(name);
        throw Error("the shader '{}' does not compile: {}{}", shader, complaints, static_cast<const char*>(report));
    }
    use();
    // A shader without one of these uniforms gets the location -1, which OpenGL ignores.
    glUniform1i(find("picture"), PictureUnit);
    glUniform1i(find("shadowMap"), ShadowUnit);
    glUniform1i(find("sceneDepth"), DepthUnit);
}

GLint Program::find(const char* uniform) {
    auto [entry, isNew] = places.try_emplace(uniform);
    if (isNew) entry->second = glGetUniformLocation(name, uniform);
    return entry->second;
}

Surface::Surface(Vec2i size, GLenum format) : size(size) {
    glBindTexture(GL_TEXTURE_2D, texture);
    const bool colored = format == GL_RGBA8;
    glTexImage2D(GL_TEXTURE_2D, 0, format, size.x, size.y, 0, colored ? GL_RGBA : GL_DEPTH_COMPONENT,
                 colored ? GL_UNSIGNED_BYTE : GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, colored ? GL_COLOR_ATTACHMENT0 : GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture,
                           0);
    if (!colored) {
        // A depth surface has no colour attachment, and desktop OpenGL calls a framebuffer
        // incomplete while it is set to draw to or read from a missing one.
        const GLenum nowhere = GL_NONE;
        glDrawBuffers(1, &nowhere);
        glReadBuffer(nowhere);
    }
    requireComplete(size);
}

Canvas::Canvas(Vec2i size, int samples) : picture(size, GL_RGBA8), samples(samples) {
    // The driver may allow fewer samples than wanted. The member keeps the wanted number, so that
    // fits() still matches the same request: with 8 wanted and 4 allowed, the storage has 4 and
    // the member stays 8. An offer of 0 makes plain storage.
    int offered = samples > 1 ? std::min(samples, integer(GL_MAX_SAMPLES)) : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
    if (samples > 1) attachStorage(colorSamples, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, offered);
    attachStorage(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, offered);
    requireComplete(size);
}

void Canvas::resolve() {
    if (samples > 1) copy(multisampled, picture.framebuffer, {}, picture.size, GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, picture.framebuffer);
}

void copy(GLuint from, GLuint to, Vec2i corner, Vec2i size, GLbitfield what) {
    Vec2i end = corner + size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Depth can only be copied with GL_NEAREST. The box is the same on both sides, so nothing is
    // scaled.
    glBlitFramebuffer(corner.x, corner.y, end.x, end.y, corner.x, corner.y, end.x, end.y, what, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void setAttribute(GLuint index, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // A type other than GL_FLOAT is normalised: an unsigned byte of 255 arrives as 1. The
    // description goes into the bound vertex array and refers to the buffer bound to
    // GL_ARRAY_BUFFER.
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

int largestSide() {
    // A canvas needs both, a texture for its colour and a renderbuffer for its depth.
    return std::min(integer(GL_MAX_TEXTURE_SIZE), integer(GL_MAX_RENDERBUFFER_SIZE));
}

}  // namespace engine::gl
