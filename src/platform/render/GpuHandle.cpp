/*
 * Asks the driver for an object's name at the first request and gives it back on release. Zero
 * stands for no object, as the driver never uses it for one, so releasing an unused handle makes
 * no driver call.
 */
#include "platform/render/GpuHandle.h"

#include <GLES3/gl3.h>

namespace Corvantis {

uint32_t GpuHandle::Name() {
    if (Exists()) return _name;
    switch (_kind) {
        case GpuObject::Texture: glGenTextures(1, &_name); break;
        case GpuObject::Buffer: glGenBuffers(1, &_name); break;
        case GpuObject::VertexArray: glGenVertexArrays(1, &_name); break;
        case GpuObject::Framebuffer: glGenFramebuffers(1, &_name); break;
        case GpuObject::Renderbuffer: glGenRenderbuffers(1, &_name); break;
        // This returns 0 when it fails, so the next request tries again.
        case GpuObject::Program: _name = glCreateProgram(); break;
    }
    return _name;
}

void GpuHandle::Release() {
    if (!Exists()) return;
    switch (_kind) {
        case GpuObject::Texture: glDeleteTextures(1, &_name); break;
        case GpuObject::Buffer: glDeleteBuffers(1, &_name); break;
        case GpuObject::VertexArray: glDeleteVertexArrays(1, &_name); break;
        case GpuObject::Framebuffer: glDeleteFramebuffers(1, &_name); break;
        case GpuObject::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
        case GpuObject::Program: glDeleteProgram(_name); break;
    }
    // Makes a second release harmless and lets the handle be used again with a new object.
    _name = 0;
}

}
