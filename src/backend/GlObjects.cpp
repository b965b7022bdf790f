/*
 * Wraps textures, framebuffers and shader programs so that each is created in a constructor and
 * deleted in its destructor. A target owns the texture it draws into, and a program reads its list
 * of uniforms once, after linking, so that setting one by name later searches that list instead of
 * asking the driver.
 */
#include "backend/GlObjects.h"

#include <array>

#include "backend/GlContext.h"

namespace {

void AttachShader(GLuint program, GLenum stage, std::string_view source, std::string& messages) {
    // The version line has to be the very first of a shader, which is why the sources come without
    // it.
    const std::string whole = "#version 300 es\nprecision highp float;\n" + std::string(source);
    const char* text = whole.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    // A failed compilation is not reported here: its message, cut to 2047 characters, is
    // collected, and linking then fails.
    std::array<char, 2048> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    messages += log.data();
    glAttachShader(program, shader);
    // The shader lives on for as long as it is attached to the program, and goes with it.
    glDeleteShader(shader);
}

std::vector<GlProgram::Uniform> ActiveUniforms(GLuint program) {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    std::vector<GlProgram::Uniform> uniforms;
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, name.size(), nullptr, &length, &type, name.data());
        uniforms.push_back({name.data(), glGetUniformLocation(program, name.data()), type});
    }
    return uniforms;
}

} // namespace

GlTexture::GlTexture(int width, int height, GLenum format, int levels) {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Fixes the size and the number of levels for good; the pixels are undefined until something
    // writes them.
    glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
    // Reads bilinearly from the one level nearest in size, without blending two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() { glDeleteTextures(1, &id); }

void GlTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id);
}

// A side of 0, as a minimised window may have, becomes 1, since a texture cannot be empty. The new
// framebuffer stays bound.
GlTarget::GlTarget(glm::ivec2 pixels) : size(glm::max(pixels, 1)), picture(size.x, size.y, GL_RGBA8) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.Id(), 0);
}

GlTarget::~GlTarget() { glDeleteFramebuffers(1, &framebuffer); }

void GlTarget::Activate() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void GlProgram::Uniform::Set(Vec4 value) const {
    switch (Type) {
    case GL_FLOAT: return glUniform1f(Location, value.x);
    case GL_FLOAT_VEC2: return glUniform2fv(Location, 1, &value.x);
    case GL_FLOAT_VEC3: return glUniform3fv(Location, 1, &value.x);
    case GL_FLOAT_VEC4: return glUniform4fv(Location, 1, &value.x);
    // Integers, booleans and samplers, the last taking the number of a texture unit.
    default: return glUniform1i(Location, ToInt(value.x));
    }
}

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource) : id(glCreateProgram()) {
    std::string messages;
    AttachShader(id, GL_VERTEX_SHADER, vertexSource, messages);
    AttachShader(id, GL_FRAGMENT_SHADER, fragmentSource, messages);
    glLinkProgram(id);

    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        // The destructor does not run when a constructor throws, so the program is deleted by
        // hand.
        glDeleteProgram(id);
        throw GraphicsError("A shader does not compile: " + messages);
    }
    uniforms = ActiveUniforms(id);
}

GlProgram::~GlProgram() { glDeleteProgram(id); }

const GlProgram::Uniform* GlProgram::Find(std::string_view name) const {
    const auto found = std::ranges::find(uniforms, name, &Uniform::Name);
    return found == uniforms.end() ? nullptr : &*found;
}

void GlProgram::Set(std::string_view name, Vec4 value) const {
    if (const Uniform* uniform = Find(name)) uniform->Set(value);
}

void GlProgram::Set(std::string_view name, const Mat4& value) const {
    // Not transposed, as glm stores columns one after another, just as OpenGL expects.
    if (const Uniform* uniform = Find(name)) glUniformMatrix4fv(uniform->Location, 1, GL_FALSE, &value[0].x);
}
