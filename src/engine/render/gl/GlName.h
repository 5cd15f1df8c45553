#pragma once

#include <utility>

#include <GLES3/gl3.h>

/// Owns the name of one GL object. An asset may outlive the run that drew it; its names then count as empty.
class GlName {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    GlName() = default;
    explicit GlName(Kind kind);
    GlName(GlName&& other) noexcept { *this = std::move(other); }
    GlName& operator=(GlName&& other) noexcept;
    ~GlName();

    operator GLuint() const { return _run == _currentRun ? _name : 0; }
    /// Called when the context is about to go.
    static void ForgetAll() { ++_currentRun; }

private:
    static inline int _currentRun = 0;

    Kind _kind = Kind::Buffer;
    GLuint _name = 0;
    int _run = _currentRun;
};
