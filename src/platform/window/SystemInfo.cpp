/*
 * Finds out about the machine and its graphics driver by reading system files, asking SDL and
 * OpenGL ES, and trying things out. SystemInfo::Gather fills in the machine and adds graphics
 * facts if there is a device; SystemFeatures::Gather insists on one. Their GL queries need the
 * context to be current on the calling thread. A missing file or entry ends as empty text or 0
 * rather than an error. Features that version numbers do not settle are tested with a
 * TrialTexture, which puts the driver's bindings back.
 */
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
        // "cpu MHz : 2400.5" with the label "cpu MHz" gives "2400.5". With nothing after the
        // separators the search gives npos, which std::min turns into the line's end, so the
        // result is empty.
        return line.substr(std::min(line.find_first_not_of(" \t:", label.size()), line.size()));
    }
    return "";
}

int64_t ReadNumber(const char* path, std::string_view label = "") {
    // Base 0 lets strtoll read "0x1f" as 31 as well as "2400.5" as 2400; empty text gives 0.
    return std::strtoll(ReadEntry(path, label).c_str(), nullptr, 0);
}

/// Counts devices with their part of SDL running.
template <class Count>
bool HasDevices(uint32_t subsystem, Count count) {
    // A part of SDL that does not start counts as having no devices. Each successful start is
    // paired with one quit, and the count is taken in between, while SDL has its device list.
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
    // In kHz: 3600000 becomes 3600 MHz. Without this file the clock given in /proc/cpuinfo is
    // used, cut to a whole number.
    const int64_t kilohertz = ReadNumber("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    info.ProcessorMegahertz =
        static_cast<int32_t>(kilohertz > 0 ? kilohertz / 1000 : ReadNumber("/proc/cpuinfo", "cpu MHz"));
    info.MemoryMegabytes = SDL_GetSystemRAM();
}

GLint Number(GLenum name) {
    // A query that the driver rejects leaves value untouched, hence the 0.
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

std::string Text(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    if (!text) throw std::runtime_error(fmt::format("The graphics driver gives no text {:#x}", name));
    return text;
}

void GatherGraphics(SystemInfo& info) {
    info.Graphics = GraphicsInterface::OpenGLES3;
    info.GraphicsName = Text(GL_RENDERER);
    info.GraphicsVendor = Text(GL_VENDOR);
    info.GraphicsVersion = Text(GL_VERSION);
    info.GraphicsId = static_cast<int32_t>(ReadNumber("/sys/class/drm/card0/device/device"));
    info.GraphicsVendorId = static_cast<int32_t>(ReadNumber("/sys/class/drm/card0/device/vendor"));
    // Bytes to megabytes: 8589934592 >> 20 is 8192.
    info.GraphicsMegabytes = static_cast<int32_t>(ReadNumber("/sys/class/drm/card0/device/mem_info_vram_total") >> 20);
    info.ShaderLevel = 10 * Number(GL_MAJOR_VERSION) + Number(GL_MINOR_VERSION);
    info.MaxCubemapSize = Number(GL_MAX_CUBE_MAP_TEXTURE_SIZE);
    info.MaxTextureSize = Number(GL_MAX_TEXTURE_SIZE);
    // OpenGL ES 3.0 asks it of every driver.
    info.Npot = NpotSupport::Full;
}

/// Forgets the errors that earlier calls left, so that the next test sees only its own. A lost context keeps giving
/// one.
void ClearErrors() {
    for (int32_t i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

/// A small texture of that kind, made and thrown away again; the driver's bindings are left as they were. Whether it
/// could be made, and, for an attachment, whether a frame buffer can be drawn into with it alone.
class TrialTexture {
public:
    // The old binding is read in the initialiser list, before the body binds the new texture.
    // Errors are cleared before the texture is made, so that Made answers for this trial alone.
    TrialTexture(GLenum target, GLenum bindingQuery) : _target(target), _previous(Number(bindingQuery)) {
        ClearErrors();
        glGenTextures(1, &_texture);
        glBindTexture(_target, _texture);
        glTexParameteri(_target, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(_target, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    TrialTexture(const TrialTexture&) = delete;
    TrialTexture& operator=(const TrialTexture&) = delete;
    ~TrialTexture() {
        // Rebinding comes before deletion, and the clearing at the end keeps a failed trial's
        // errors from later code.
        glBindTexture(_target, static_cast<GLuint>(_previous));
        glDeleteTextures(1, &_texture);
        ClearErrors();
    }

    // glGetError hands an error over once and forgets it, so a second call after a failure can say
    // true. Callers must keep the first answer.
    bool Made() const { return glGetError() == GL_NO_ERROR; }

    /// Of the texture's first layer when it has layers.
    bool CanBeDrawnInto(GLenum attachment, bool layered) const {
        if (!Made()) return false;
        const GLint previous = Number(GL_FRAMEBUFFER_BINDING);
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        if (layered) {
            glFramebufferTextureLayer(GL_FRAMEBUFFER, attachment, _texture, 0, 0);
        } else {
            glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, _target, _texture, 0);
        }
        // A depth-only frame buffer has no colour to write or read. These settings belong to the
        // frame buffer, and go when it is deleted.
        if (attachment != GL_COLOR_ATTACHMENT0) {
            const GLenum none = GL_NONE;
            glDrawBuffers(1, &none);
            glReadBuffer(GL_NONE);
        }
        // This asks about the bound frame buffer, so it must come before the old one is bound
        // again.
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
        glDeleteFramebuffers(1, &framebuffer);
        return complete && glGetError() == GL_NO_ERROR;
    }

private:
    GLenum _target;
    GLint _previous;
    GLuint _texture = 0;
};

void GatherDrawing(SystemFeatures& features, int32_t shaderLevel) {
    features.RenderTargetCount = Number(GL_MAX_DRAW_BUFFERS);
    features.SupportsComputeShaders = shaderLevel >= 31;
    features.SupportsCubemapArrays = shaderLevel >= 32 || SDL_GL_ExtensionSupported("GL_EXT_texture_cube_map_array");
    features.SupportsSparseTextures = SDL_GL_ExtensionSupported("GL_EXT_sparse_texture");
    features.SupportsInstancing = shaderLevel >= 30 || SDL_GL_ExtensionSupported("GL_EXT_draw_instanced");

    {
        TrialTexture layers(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_BINDING_2D_ARRAY);
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, 4, 4, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        features.SupportsArrayTextures = layers.Made();
    }
    {
        TrialTexture volume(GL_TEXTURE_3D, GL_TEXTURE_BINDING_3D);
        glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, 4, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        features.Supports3DTextures = volume.Made();
        // The && matters: after a failed upload Made has already used up the error, and
        // CanBeDrawnInto could see none.
        features.Supports3DRenderTextures =
            features.Supports3DTextures && volume.CanBeDrawnInto(GL_COLOR_ATTACHMENT0, true);
    }
    {
        // Motion is drawn as two half floats a pixel.
        TrialTexture motion(GL_TEXTURE_2D, GL_TEXTURE_BINDING_2D);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RG16F, 4, 4, 0, GL_RG, GL_HALF_FLOAT, nullptr);
        // OpenGL ES 3.0 does not promise that half floats can be drawn into, so the version alone
        // cannot answer this.
        features.SupportsMotionVectors = motion.CanBeDrawnInto(GL_COLOR_ATTACHMENT0, false);
    }
    {
        // A shadow map is a depth texture that is drawn into, and then compared with, or read as it stands.
        TrialTexture depth(GL_TEXTURE_2D, GL_TEXTURE_BINDING_2D);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, 4, 4, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        features.SupportsShadows = depth.CanBeDrawnInto(GL_DEPTH_ATTACHMENT, false);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_NONE);
        // CanBeDrawnInto has already taken earlier errors, so Made looks here at the change of
        // compare mode.
        features.SupportsRawShadowDepthSampling = features.SupportsShadows && depth.Made();
    }
}

void GatherSenses(SystemFeatures& features) {
    features.SupportsAccelerometer = HasSensor(SDL_SENSOR_ACCEL);
    features.SupportsGyroscope = HasSensor(SDL_SENSOR_GYRO);
    features.SupportsVibration = HasDevices(SDL_INIT_HAPTIC, SDL_NumHaptics);
    // ALSA lists one PCM device a line, so an empty first line means no sound device.
    features.SupportsAudio = ReadEntry("/proc/asound/pcm") != "";
}

}

SystemInfo SystemInfo::Gather() {
    SystemInfo info;
    GatherMachine(info);
    // Without graphics the fields keep their defaults, such as GraphicsInterface::Null and 0.
    if (Graphics::IsAvailable()) GatherGraphics(info);
    return info;
}

SystemFeatures SystemFeatures::Gather() {
    if (!Graphics::IsAvailable()) throw std::runtime_error("There is no graphics device to ask");
    SystemFeatures features;
    GatherDrawing(features, 10 * Number(GL_MAJOR_VERSION) + Number(GL_MINOR_VERSION));
    GatherSenses(features);
    return features;
}

}
