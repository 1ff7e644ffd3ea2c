#include "platform/window/SystemInfo.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/utsname.h>

#include <fstream>

#include "platform/core/Format.h"
#include "platform/render/Graphics.h"

namespace Corvantis {
namespace {

/// The first line of a file that starts with the label, without label and colon; empty if there is none.
std::string ReadEntry(const char* path, std::string_view label = "") {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(label)) continue;
        return line.substr(std::min(line.find_first_not_of(" \t:", label.size()), line.size()));
    }
    return "";
}

int64_t ReadNumber(const char* path, std::string_view label = "") {
    return std::strtoll(ReadEntry(path, label).c_str(), nullptr, 0);
}

/// Counts devices with their part of SDL running.
template <class Count>
bool HasDevices(uint32_t subsystem, Count count) {
    if (SDL_InitSubSystem(subsystem) != 0) return false;
    const bool found = count() > 0;
    SDL_QuitSubSystem(subsystem);
    return found;
}

bool HasSensor(SDL_SensorType type) {
    return HasDevices(SDL_INIT_SENSOR, [type] {
        int32_t count = 0;
        for (int i = 0; i < SDL_NumSensors(); ++i) count += SDL_SensorGetDeviceType(i) == type;
        return count;
    });
}

void GatherMachine(SystemInfo& info) {
    utsname system{};
    uname(&system);
    info.OperatingSystem = Format("{0} {1} {2}", system.sysname, system.release, system.machine);
    info.DeviceModel = ReadEntry("/sys/devices/virtual/dmi/id/product_name");
    if (info.DeviceModel.empty()) info.DeviceModel = system.machine;
    info.Device = SDL_GetPlatform() == std::string_view("Android") ? DeviceType::Handheld : DeviceType::Desktop;

    info.ProcessorType = ReadEntry("/proc/cpuinfo", "model name");
    if (info.ProcessorType.empty()) info.ProcessorType = system.machine;
    info.ProcessorCount = SDL_GetCPUCount();
    const int64_t kilohertz = ReadNumber("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    info.ProcessorMegahertz =
        static_cast<int32_t>(kilohertz > 0 ? kilohertz / 1000 : ReadNumber("/proc/cpuinfo", "cpu MHz"));
    info.MemoryMegabytes = SDL_GetSystemRAM();

    info.SupportsAccelerometer = HasSensor(SDL_SENSOR_ACCEL);
    info.SupportsGyroscope = HasSensor(SDL_SENSOR_GYRO);
    info.SupportsVibration = HasDevices(SDL_INIT_HAPTIC, SDL_NumHaptics);
    info.SupportsAudio = ReadEntry("/proc/asound/pcm") != "";
}

void GatherGraphics(SystemInfo& info) {
    const auto text = [](GLenum name) { return std::string(reinterpret_cast<const char*>(glGetString(name))); };
    const auto number = [](GLenum name) {
        GLint value = 0;
        glGetIntegerv(name, &value);
        return value;
    };
    info.Graphics = GraphicsInterface::OpenGLES3;
    info.GraphicsName = text(GL_RENDERER);
    info.GraphicsVendor = text(GL_VENDOR);
    info.GraphicsVersion = text(GL_VERSION);
    info.GraphicsId = static_cast<int32_t>(ReadNumber("/sys/class/drm/card0/device/device"));
    info.GraphicsVendorId = static_cast<int32_t>(ReadNumber("/sys/class/drm/card0/device/vendor"));
    info.GraphicsMegabytes = static_cast<int32_t>(ReadNumber("/sys/class/drm/card0/device/mem_info_vram_total") >> 20);
    info.ShaderLevel = 10 * number(GL_MAJOR_VERSION) + number(GL_MINOR_VERSION);
    info.MaxCubemapSize = number(GL_MAX_CUBE_MAP_TEXTURE_SIZE);
    info.MaxTextureSize = number(GL_MAX_TEXTURE_SIZE);
    info.RenderTargetCount = number(GL_MAX_DRAW_BUFFERS);

    // Every OpenGL ES 3.0 driver has these.
    info.Npot = NpotSupport::Full;
    info.SupportsArrayTextures = info.Supports3DTextures = info.SupportsInstancing = info.SupportsDepthTextures = true;

    info.SupportsComputeShaders = info.ShaderLevel >= 31;
    info.SupportsCubemapArrays = info.ShaderLevel >= 32;
    info.SupportsSparseTextures = SDL_GL_ExtensionSupported("GL_EXT_sparse_texture");
    info.SupportsFloatTargets = SDL_GL_ExtensionSupported("GL_EXT_color_buffer_float");
}

}

SystemInfo SystemInfo::Gather() {
    SystemInfo info;
    GatherMachine(info);
    if (Graphics::IsAvailable()) GatherGraphics(info);
    return info;
}

}
