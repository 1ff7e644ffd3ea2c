#pragma once

#include <cstdint>

namespace Corvantis {

enum class GpuObject { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

/// Owns an object of the graphics driver. It is empty until first used, so that its owner works without a driver.
class GpuHandle {
public:
    explicit GpuHandle(GpuObject kind) : _kind(kind) {}
    GpuHandle(const GpuHandle&) = delete;
    GpuHandle& operator=(const GpuHandle&) = delete;
    ~GpuHandle() { Release(); }

    bool Exists() const { return _name != 0; }
    /// Makes the object if need be.
    uint32_t Name();
    void Release();

private:
    GpuObject _kind;
    uint32_t _name = 0;
};

}
