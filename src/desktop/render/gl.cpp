/*
 * Wraps the OpenGL calls for object names, shader programs, uniforms, framebuffer state, textures
 * and vertex layouts. A `GlProgram` compiles and links in its constructor and looks up its
 * uniforms once, so that a later `Set` needs only a map lookup and one call. Everything acts on
 * the context that is current on the calling thread. `Set` writes to whichever program is in use,
 * so the caller must have put this one in use first.
 */
#include "desktop/render/gl.h"

#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string>

namespace holdout {
namespace {

// The version line has to open the source, so it is put in front here and the shaders are written
// without one.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

using InfoLog = std::array<char, 2048>;

void AttachShader(GLuint program, GLenum stage, std::string_view source) {
    const std::string text = std::string(kPreamble).append(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    InfoLog log{};
    // OpenGL cuts a longer log to fit and ends it with a zero, so it can be read as a C string.
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion and lives on until the program lets go of it,
    // so its name need not be kept.
    glDeleteShader(shader);
    if (compiled == GL_FALSE) throw std::runtime_error(std::string("a shader does not compile: ") + log.data());
}

}  // namespace

GLuint CreateGlName(GlKind kind) {
    // OpenGL never hands out 0 as a name; it stands for no object.
    GLuint name = 0;
    switch (kind) {
        case GlKind::Buffer:
            glGenBuffers(1, &name);
            break;
        case GlKind::Texture:
            glGenTextures(1, &name);
            break;
        case GlKind::VertexArray:
            glGenVertexArrays(1, &name);
            break;
        case GlKind::Framebuffer:
            glGenFramebuffers(1, &name);
            break;
        case GlKind::Renderbuffer:
            glGenRenderbuffers(1, &name);
            break;
    }
    return name;
}

// The kind must be the one that the name was created with, since each kind numbers its objects
// separately. OpenGL ignores a name of 0.
void DeleteGlName(GlKind kind, GLuint name) {
    switch (kind) {
        case GlKind::Buffer:
            glDeleteBuffers(1, &name);
            break;
        case GlKind::Texture:
            glDeleteTextures(1, &name);
            break;
        case GlKind::VertexArray:
            glDeleteVertexArrays(1, &name);
            break;
        case GlKind::Framebuffer:
            glDeleteFramebuffers(1, &name);
            break;
        case GlKind::Renderbuffer:
            glDeleteRenderbuffers(1, &name);
            break;
    }
}

GlProgram::GlProgram(std::string_view vertex, std::string_view fragment) : name_(glCreateProgram()) {
    AttachShader(name_, GL_VERTEX_SHADER, vertex);
    AttachShader(name_, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        InfoLog log{};
        glGetProgramInfoLog(name_, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("two shaders do not link: ") + log.data());
    }
    FindUniforms();
}

GlProgram::~GlProgram() { glDeleteProgram(name_); }

void GlProgram::FindUniforms() {
    GLint count = 0;
    glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
    GLint longest = 0;
    glGetProgramiv(name_, GL_ACTIVE_UNIFORM_MAX_LENGTH, &longest);
    // The reported maximum includes the closing zero, while `length` below leaves it out.
    std::string name(static_cast<size_t>(longest), '\0');
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name_, static_cast<GLuint>(i), longest, &length, &size, &type, name.data());
        std::string_view found(name.data(), static_cast<size_t>(length));
        // An array is named by its first element.
        if (found.ends_with("[0]")) found.remove_suffix(3);
        // A uniform declared as `lights[4]` is reported as `lights[0]` and stored as `lights`,
        // whose location is that of its first element. The copy into a string supplies the closing
        // zero that the shortened view lacks.
        locations_.emplace(found, glGetUniformLocation(name_, std::string(found).c_str()));
    }
}

GLint GlProgram::Find(std::string_view uniform) const {
    const auto found = locations_.find(uniform);
    // OpenGL silently ignores a location of -1, so setting a uniform that the shader compiler has
    // dropped does no harm, and a misspelt name raises no error either.
    return found == locations_.end() ? -1 : found->second;
}

void GlProgram::Set(const char* uniform, int value) const { glUniform1i(Find(uniform), value); }
void GlProgram::Set(const char* uniform, float value) const { glUniform1f(Find(uniform), value); }
void GlProgram::Set(const char* uniform, glm::vec2 value) const {
    glUniform2fv(Find(uniform), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, glm::vec3 value) const {
    glUniform3fv(Find(uniform), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, glm::vec4 value) const {
    glUniform4fv(Find(uniform), 1, glm::value_ptr(value));
}

void GlProgram::Set(const char* uniform, const glm::mat4& value) const {
    // glm stores matrices column by column, as OpenGL expects, so nothing is transposed.
    glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void GlProgram::Set(const char* uniform, std::span<const glm::vec4> values) const {
    // An empty span has no first element to point at. Otherwise the values fill the array from its
    // start.
    if (!values.empty())
        glUniform4fv(Find(uniform), static_cast<GLsizei>(values.size()), glm::value_ptr(values.front()));
}

// Remembers the state on entry, and the destructor puts it back however the scope is left. Scopes
// can therefore be nested.
FramebufferScope::FramebufferScope() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer_);
    glGetIntegerv(GL_VIEWPORT, glm::value_ptr(viewport_));
}

FramebufferScope::~FramebufferScope() {
    // This target sets the binding for reading as well as the one for drawing, both to the
    // framebuffer saved for drawing.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer_));
    glViewport(viewport_.x, viewport_.y, viewport_.z, viewport_.w);
}

void AllocateTexture(const GlTexture& texture, GLenum format, glm::ivec2 size) {
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    // The storage has one level, and its size and format are fixed from here on. The default
    // minifying filter expects mipmaps, and without the linear one set below the texture would
    // count as incomplete.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void VertexAttribute(GLuint index, GLint count, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(index);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes a buffer offset in the shape of a pointer.
    const auto* pointer = reinterpret_cast<const void*>(offset);
    // Integer types are normalized, so that an unsigned byte of 255 reaches the shader as 1.0. The
    // call also records the buffer bound to GL_ARRAY_BUFFER, which must be the right one by now.
    glVertexAttribPointer(index, count, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE, static_cast<GLsizei>(stride),
                          pointer);
}

void InstanceAttributes(GLuint first_index, GLuint count, size_t offset) {
    for (GLuint i = 0; i < count; ++i) {
        // The attributes are taken to fill the whole instance: a count of 4 at offset 0 puts them
        // at bytes 0, 16, 32 and 48 with a stride of 64, which is room for one 4 by 4 matrix.
        VertexAttribute(first_index + i, 4, GL_FLOAT, count * sizeof(glm::vec4), offset + i * sizeof(glm::vec4));
        // A divisor of 1 moves on once per instance instead of once per vertex.
        glVertexAttribDivisor(first_index + i, 1);
    }
}

}  // namespace holdout
