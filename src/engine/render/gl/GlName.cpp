/*
 * Creates and deletes GL objects, with the kind choosing the matching GL call.
 */
#include "engine/render/gl/GlName.h"

GlName::GlName(Kind kind) : _kind(kind) {
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &_name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
    case Kind::Texture: glGenTextures(1, &_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
    case Kind::Program: _name = glCreateProgram(); break;
    }
}

GlName& GlName::operator=(GlName&& other) noexcept {
    // The old name goes to the other object, whose destructor deletes it.
    std::swap(_kind, other._kind);
    std::swap(_name, other._name);
    std::swap(_run, other._run);
    return *this;
}

GlName::~GlName() {
    // A name from an earlier run reads as 0 and is left alone, since its number may belong to
    // another object in a new context.
    if (!*this) return;
    switch (_kind) {
    case Kind::Buffer: glDeleteBuffers(1, &_name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
    case Kind::Texture: glDeleteTextures(1, &_name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
    case Kind::Program: glDeleteProgram(_name); break;
    }
}
