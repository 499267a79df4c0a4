#pragma once

#include <epoxy/gl.h>

#include <functional>
#include <glm/glm.hpp>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace holdout {

enum class GlKind { Buffer, Texture, VertexArray, Framebuffer, Renderbuffer };

GLuint CreateGlName(GlKind kind);
void DeleteGlName(GlKind kind, GLuint name);

/// Owns one OpenGL object. The context must be current whenever one is made or destroyed.
template <GlKind Kind>
class GlObject {
public:
    GlObject() : name_(CreateGlName(Kind)) {}
    GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~GlObject() { DeleteGlName(Kind, name_); }

    GLuint Name() const { return name_; }

private:
    GLuint name_;
};

using GlBuffer = GlObject<GlKind::Buffer>;
using GlTexture = GlObject<GlKind::Texture>;
using GlVertexArray = GlObject<GlKind::VertexArray>;
using GlFramebuffer = GlObject<GlKind::Framebuffer>;
using GlRenderbuffer = GlObject<GlKind::Renderbuffer>;

/// A linked pair of shaders. The sources leave out the version and precision lines; a fault in them throws.
class GlProgram {
public:
    GlProgram(std::string_view vertex, std::string_view fragment);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const { glUseProgram(name_); }

    /// These set a uniform of the program in use, and ignore one that the shaders do not have.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, glm::vec2 value) const;
    void Set(const char* uniform, glm::vec3 value) const;
    void Set(const char* uniform, glm::vec4 value) const;
    void Set(const char* uniform, const glm::mat4& value) const;
    void Set(const char* uniform, std::span<const glm::vec4> values) const;

private:
    void FindUniforms();
    /// Where the uniform lives, or -1, which OpenGL ignores.
    GLint Find(std::string_view uniform) const;

    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    GLuint name_;
    /// Looked up once: the driver's own lookup is slow beside the uniform's upload.
    std::unordered_map<std::string, GLint, NameHash, std::equal_to<>> locations_;
};

/// Puts back the framebuffer and viewport that were in use when it was made.
class FramebufferScope {
public:
    FramebufferScope();
    FramebufferScope(const FramebufferScope&) = delete;
    FramebufferScope& operator=(const FramebufferScope&) = delete;
    ~FramebufferScope();

private:
    GLint framebuffer_ = 0;
    glm::ivec4 viewport_{};
};

/// Binds `texture` and gives it storage that is filtered linearly and clamped at its edges.
void AllocateTexture(const GlTexture& texture, GLenum format, glm::ivec2 size);

/// Binds `buffer` to `target` and replaces its contents.
template <class Items>
void Upload(const GlBuffer& buffer, GLenum target, const Items& items, GLenum usage) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(items[0])), items.data(), usage);
}

/// Points an attribute of the bound vertex array into the bound buffer. Integer types are read as fractions.
void VertexAttribute(GLuint index, GLint count, GLenum type, size_t stride, size_t offset);

/// Declares the bound buffer, from `offset` on, to hold `count` vec4 attributes for each instance.
void InstanceAttributes(GLuint first_index, GLuint count, size_t offset = 0);

}  // namespace holdout
