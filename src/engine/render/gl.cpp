/*
 * Wraps OpenGL names in owners that create them on construction and delete them on destruction,
 * and builds programs, triangle buffers and framebuffers on top of these. The calls work through
 * the context's bind points, so constructors leave objects bound, and each draw binds its own
 * vertex array again. A program is compiled and linked in its constructor; afterwards Set sends a
 * uniform only when its bytes differ from the last ones recorded. Compile, link and framebuffer
 * failures throw, and the members built so far then free their names.
 */
#include "engine/render/gl.h"

#include <fmt/format.h>

#include <array>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <numeric>
#include <stdexcept>
#include <string>

namespace engine::gl {
namespace {

constexpr std::size_t kLogLength = 4096;
// A #version line has to come first in a shader, so this precedes the preamble. GLSL ES gives
// fragment shaders no default precision for floats, and no shader one for sampler2DShadow.
constexpr std::string_view kHeader =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\nprecision highp sampler2DShadow;\n";

void Attach(GLuint program, GLenum stage, std::string_view preamble, std::string_view body) {
    const std::string source = fmt::format("{}{}{}", kHeader, preamble, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lives on with the program

    // An attached shader is only flagged for deletion, so its status and log can still be read
    // here. On a throw the Program's `program` member is destroyed, and the shader goes with it.
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        std::array<char, kLogLength> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("A shader does not compile: {}", log.data()));
    }
}

// Works on the framebuffer that is bound, so the caller binds its own first.
void AttachBuffer(GLuint buffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

Object::Object(Kind kind) : kind(kind) {
    switch (kind) {
        case Kind::Buffer:
            glGenBuffers(1, &name);
            break;
        case Kind::VertexArray:
            glGenVertexArrays(1, &name);
            break;
        case Kind::Texture:
            glGenTextures(1, &name);
            break;
        case Kind::Framebuffer:
            glGenFramebuffers(1, &name);
            break;
        case Kind::Renderbuffer:
            glGenRenderbuffers(1, &name);
            break;
        case Kind::Program:
            name = glCreateProgram();
            break;
    }
}

// Swaps, so the name held before passes to `other` and is deleted when that is destroyed.
Object& Object::operator=(Object&& other) noexcept {
    std::swap(kind, other.kind);
    std::swap(name, other.name);
    return *this;
}

// A moved-from object has the name 0, which the glDelete calls ignore.
Object::~Object() {
    switch (kind) {
        case Kind::Buffer:
            glDeleteBuffers(1, &name);
            break;
        case Kind::VertexArray:
            glDeleteVertexArrays(1, &name);
            break;
        case Kind::Texture:
            glDeleteTextures(1, &name);
            break;
        case Kind::Framebuffer:
            glDeleteFramebuffers(1, &name);
            break;
        case Kind::Renderbuffer:
            glDeleteRenderbuffers(1, &name);
            break;
        case Kind::Program:
            glDeleteProgram(name);
            break;
    }
}

void Bind(Unit unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

Object MakeTexture(Unit unit, glm::ivec2 size, GLenum format, int levels) {
    Object texture(Kind::Texture);
    Bind(unit, texture);
    // This storage is immutable: size, format and level count are fixed from here on, and only the
    // pixels can change.
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

Program::Program(std::string_view preamble, std::string_view vertex, std::string_view fragment) {
    Attach(program, GL_VERTEX_SHADER, preamble, vertex);
    Attach(program, GL_FRAGMENT_SHADER, preamble, fragment);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, kLogLength> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("A shader does not link: {}", log.data()));
    }
    // glUniform1i writes to the program in use. A sampler that the shaders lack has location -1,
    // which the call ignores, so a program need not declare all three.
    Use();
    glUniform1i(Location("picture"), static_cast<GLint>(Unit::Picture));
    glUniform1i(Location("shadowMap"), static_cast<GLint>(Unit::ShadowMap));
    glUniform1i(Location("lightMap"), static_cast<GLint>(Unit::LightMap));
}

void Program::Set(const char* name, const glm::vec4& value) {
    if (Changes(name, value)) {
        glUniform4fv(Location(name), 1, glm::value_ptr(value));
    }
}

void Program::Set(const char* name, const glm::mat3& value) {
    if (Changes(name, value)) {
        glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
    }
}

void Program::Set(const char* name, const glm::mat4& value) {
    if (Changes(name, value)) {
        glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
    }
}

// Compares raw bytes: 16 for a vec4, 36 for a mat3, 64 for a mat4. The value is recorded before
// the caller sends it, so Set needs this program in use, or the record no longer matches what the
// program holds. The map keeps `name` as a view, so its characters must outlive the program.
template <class T>
bool Program::Changes(const char* name, const T& value) {
    static_assert(sizeof(T) <= sizeof(Uniform::value));
    std::optional<std::array<float, 16>>& known = uniforms[name].value;
    if (known && std::memcmp(known->data(), glm::value_ptr(value), sizeof(T)) == 0) {
        return false;
    }
    known.emplace();
    std::memcpy(known->data(), glm::value_ptr(value), sizeof(T));
    return true;
}

GLint Program::Location(const char* name) {
    std::optional<GLint>& location = uniforms[name].location;
    // A result of -1 is cached too, so an absent uniform is looked up only once.
    if (!location) {
        location = glGetUniformLocation(program, name);
    }
    return *location;
}

Triangles::Triangles(std::initializer_list<int> attributes) {
    // The vertex array records the index buffer's binding, and each glVertexAttribPointer call
    // captures the array buffer bound at that time, so all three are bound before the loop.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    // With {3, 3, 2} the stride is 32 bytes and the offsets are 0, 12 and 24.
    const auto stride = static_cast<GLsizei>(std::reduce(attributes.begin(), attributes.end()) * sizeof(float));
    GLuint location = 0;
    std::size_t offset = 0;
    for (const int floats : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        offset += floats * sizeof(float);
    }
}

void Triangles::Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage) {
    // This brings back the layout's index buffer, but not the array buffer, which has to be bound
    // by hand.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
    indexCount = indices.size();
}

void Triangles::Draw(std::size_t firstIndex, std::size_t count) const {
    glBindVertexArray(layout);
    // The offset is in bytes: a `firstIndex` of 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

void WholeScreen::Draw() const {
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Attachments must agree in their sample count, so `samples` has to be 0 with a texture from
// MakeTexture; otherwise the check below throws. The texture is not owned and the framebuffer
// stays bound.
Target::Target(glm::ivec2 size, GLuint texture, int samples) : size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (texture != 0) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    } else {
        AttachBuffer(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    }
    AttachBuffer(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("Cannot draw into {}x{} pixels", size.x, size.y));
    }
}

bool IsSoftware() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

}  // namespace engine::gl
