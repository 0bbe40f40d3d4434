#pragma once

#include <epoxy/gl.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

/// Owners of OpenGL objects, private to the renderer. All of them need the display's context to be current.
namespace engine::gl {

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

/// Texture units, which every program binds to the samplers of these names.
enum class Unit { Picture, ShadowMap, LightMap };

class Object {
public:
    explicit Object(Kind kind);
    Object(Object&& other) noexcept : kind(other.kind), name(std::exchange(other.name, 0)) {}
    Object& operator=(Object&& other) noexcept;
    ~Object();

    operator GLuint() const { return name; }

private:
    Kind kind;
    GLuint name = 0;
};

void Bind(Unit unit, GLuint texture);

/// Makes a texture with undefined content, filtered linearly and clamped, and leaves it bound to `unit`.
Object MakeTexture(Unit unit, glm::ivec2 size, GLenum format, int levels = 1);

class Program {
public:
    /// `preamble` goes before both sources. Throws with the compiler's message.
    Program(std::string_view preamble, std::string_view vertex, std::string_view fragment);

    void Use() const { glUseProgram(program); }

    /// These set a uniform of the program in use; `name` is a literal. Setting the value that it already has costs
    /// nothing: a software renderer copies all uniforms again after each change, which dearly slows runs of draws.
    void Set(const char* name, const glm::vec4& value);
    void Set(const char* name, const glm::mat3& value);
    void Set(const char* name, const glm::mat4& value);

private:
    struct Uniform {
        std::optional<GLint> location;
        std::optional<std::array<float, 16>> value;
    };

    /// Whether `value` is new to the uniform, which then remembers it.
    template <class T>
    bool Changes(const char* name, const T& value);
    GLint Location(const char* name);

    Object program{Kind::Program};
    std::map<std::string_view, Uniform> uniforms;
};

/// Indexed triangles whose vertices are floats only.
class Triangles {
public:
    /// `attributes` gives the number of floats at each location.
    explicit Triangles(std::initializer_list<int> attributes);

    void Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage);
    void Draw(std::size_t firstIndex, std::size_t count) const;
    void Draw() const { Draw(0, indexCount); }

private:
    Object layout{Kind::VertexArray};
    Object vertexBuffer{Kind::Buffer};
    Object indexBuffer{Kind::Buffer};
    std::size_t indexCount = 0;
};

/// One triangle over the whole viewport, for a vertex shader that places its corners by their index.
class WholeScreen {
public:
    void Draw() const;

private:
    Object noVertices{Kind::VertexArray};
};

/// Colour and depth to draw into.
class Target {
public:
    /// Draws into `texture`, or with 0 into a buffer of its own that has `samples` samples a pixel.
    Target(glm::ivec2 size, GLuint texture, int samples);

    GLuint Framebuffer() const { return framebuffer; }
    glm::ivec2 Size() const { return size; }

private:
    glm::ivec2 size;
    Object framebuffer{Kind::Framebuffer};
    Object color{Kind::Renderbuffer};
    Object depth{Kind::Renderbuffer};
};

/// Whether the processor does the drawing, which makes extra samples dear.
bool IsSoftware();

}  // namespace engine::gl
