#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/Math.h"

// The few kinds of OpenGL object that the renderer owns. Each must go before its context does.

/// A two-dimensional texture with linear filtering and clamped edges. Making one binds it.
class GlTexture {
public:
    GlTexture(int width, int height, GLenum format, int levels = 1);
    GlTexture(const GlTexture&) = delete;
    ~GlTexture();

    GLuint Id() const { return id; }
    void Bind(int unit) const;

private:
    GLuint id = 0;
};

/// A texture to draw into.
class GlTarget {
public:
    explicit GlTarget(glm::ivec2 pixels);
    ~GlTarget();

    glm::ivec2 Size() const { return size; }
    const GlTexture& Picture() const { return picture; }
    GLuint Framebuffer() const { return framebuffer; }
    /// Makes it the place where drawing goes.
    void Activate() const;

private:
    glm::ivec2 size;
    GlTexture picture;
    GLuint framebuffer = 0;
};

/// A linked pair of shaders.
class GlProgram {
public:
    struct Uniform {
        std::string Name;
        GLint Location = 0;
        GLenum Type = 0;

        /// Takes as many components as its type has.
        void Set(Vec4 value) const;
    };

    /// The sources come without a version line. Throws `GraphicsError` with the compiler's message.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource);
    GlProgram(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const { glUseProgram(id); }
    const std::vector<Uniform>& Uniforms() const { return uniforms; }

    // The program must be in use. A uniform that it does not have is ignored.
    void Set(std::string_view name, Vec4 value) const;
    void Set(std::string_view name, const Mat4& value) const;

private:
    const Uniform* Find(std::string_view name) const;

    GLuint id = 0;
    std::vector<Uniform> uniforms;
};
