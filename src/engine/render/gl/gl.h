#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/core/maths.h"
#include "engine/platform/opengl.h"

// Owners of OpenGL's objects. Only the sources in this folder include it.
namespace engine::gl {

enum class Kind { Buffer, VertexArray, Texture, Sampler, Framebuffer, Renderbuffer };

GLuint create(Kind kind);
void destroy(Kind kind, GLuint name);

template <Kind kind>
class Handle {
public:
    Handle() : name(create(kind)) {}
    Handle(Handle&& other) noexcept : name(std::exchange(other.name, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(name, other.name);
        return *this;
    }
    ~Handle() { destroy(kind, name); }

    operator GLuint() const { return name; }

private:
    GLuint name;
};

using Buffer = Handle<Kind::Buffer>;
using VertexArray = Handle<Kind::VertexArray>;
using Texture = Handle<Kind::Texture>;
using Sampler = Handle<Kind::Sampler>;
using Framebuffer = Handle<Kind::Framebuffer>;
using Renderbuffer = Handle<Kind::Renderbuffer>;

/// The texture units, as every program has them.
enum Unit : GLuint { PictureUnit, ShadowUnit, DepthUnit, LampShadowUnit };  ///< Lamps' shadows from the last on.

using Switches = std::initializer_list<std::pair<const char*, int>>;

/// Both stages of the shader assets/shaders/NAME.glsl, compiled with these switches.
class Program {
public:
    Program(std::string_view shader, Switches switches);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    void use() const { glUseProgram(name); }
    // For the program in use. `uniform` must be a literal: it is looked up by its address.
    void set(const char* uniform, int value) { glUniform1i(find(uniform), value); }
    void set(const char* uniform, float value) { glUniform1f(find(uniform), value); }
    void set(const char* uniform, Vec2 value) { glUniform2fv(find(uniform), 1, &value.x); }
    void set(const char* uniform, Vec3 value) { set(uniform, &value, 1); }
    void set(const char* uniform, Vec4 value) { set(uniform, &value, 1); }
    void set(const char* uniform, const Vec3* values, int count) { glUniform3fv(find(uniform), count, &values->x); }
    void set(const char* uniform, const Vec4* values, int count) { glUniform4fv(find(uniform), count, &values->x); }
    void set(const char* uniform, const glm::mat3& m) { glUniformMatrix3fv(find(uniform), 1, GL_FALSE, &m[0].x); }
    void set(const char* uniform, const Mat4& m) { glUniformMatrix4fv(find(uniform), 1, GL_FALSE, &m[0].x); }

private:
    GLint find(const char* uniform);

    GLuint name;
    std::unordered_map<const char*, GLint> places;
};

/// A texture that can be drawn into: colour, or depth for a depth `format`.
struct Surface {
    Surface(Vec2i size, GLenum format);

    Vec2i size;
    Texture texture;
    Framebuffer framebuffer;
};

/// Colour and depth for cameras to draw on.
class Canvas {
public:
    Canvas(Vec2i size, int samples);

    bool fits(Vec2i wantedSize, int wantedSamples) const {
        return picture.size == wantedSize && samples == wantedSamples;
    }
    bool hasSamples() const { return samples > 1; }
    GLuint framebuffer() const { return hasSamples() ? multisampled : picture.framebuffer; }
    /// Brings what has been drawn into `picture`, and binds that.
    void resolve();

    Surface picture;

private:
    int samples;
    Framebuffer multisampled;
    Renderbuffer colorSamples, depth;
};

/// Copies a box between two framebuffers, and leaves `to` bound.
void copy(GLuint from, GLuint to, Vec2i corner, Vec2i size, GLbitfield what);
void setEnabled(GLenum capability, bool enabled);
void setAttribute(GLuint index, int count, GLenum type, std::size_t stride, std::size_t offset);
/// The widest picture that can be drawn.
int largestSide();

}  // namespace engine::gl
