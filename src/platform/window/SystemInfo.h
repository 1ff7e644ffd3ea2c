#pragma once

#include <cstdint>
#include <string>

namespace Corvantis {

enum class DeviceType { Unknown, Handheld, Desktop };
enum class GraphicsInterface { Null, OpenGLES3 };
/// Of textures whose sides are not powers of two.
enum class NpotSupport { None, Full };

/// What the game is running on. Nothing here identifies one device or its owner. A number that cannot be known is 0.
struct SystemInfo {
    std::string DeviceModel;
    DeviceType Device = DeviceType::Unknown;
    std::string OperatingSystem;
    std::string ProcessorType;
    int32_t ProcessorCount = 0;
    int32_t ProcessorMegahertz = 0;
    int32_t MemoryMegabytes = 0;

    GraphicsInterface Graphics = GraphicsInterface::Null;
    std::string GraphicsName, GraphicsVendor, GraphicsVersion;
    int32_t GraphicsId = 0, GraphicsVendorId = 0;  ///< On the PCI bus.
    int32_t GraphicsMegabytes = 0;
    bool GraphicsMultiThreaded = false;  ///< The game draws from its main thread.
    int32_t ShaderLevel = 0;             ///< Ten times the version of OpenGL ES.
    int32_t MaxCubemapSize = 0, MaxTextureSize = 0;
    NpotSupport Npot = NpotSupport::None;

    /// Slow: it reads files and wakes drivers.
    static SystemInfo Gather();
};

/// What the device can do, each as the device itself answers: asked of its driver, or found by trying.
struct SystemFeatures {
    int32_t RenderTargetCount = 0;  ///< Drawn into at once.
    bool SupportsArrayTextures = false, Supports3DTextures = false, Supports3DRenderTextures = false;
    bool SupportsCubemapArrays = false, SupportsComputeShaders = false, SupportsInstancing = false;
    bool SupportsSparseTextures = false;
    bool SupportsMotionVectors = false;  ///< Two half-float channels can be drawn into.
    bool SupportsRawShadowDepthSampling = false, SupportsShadows = false;
    bool SupportsAccelerometer = false, SupportsGyroscope = false, SupportsLocationService = false;
    bool SupportsAudio = false, SupportsVibration = false;

    /// Slow, as above. Throws without a graphics device to ask.
    static SystemFeatures Gather();
};

}
