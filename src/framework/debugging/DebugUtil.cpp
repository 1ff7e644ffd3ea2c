/*
 * Logs the device's properties and lists a type's operations as text. For the log, LogSystemInfo
 * gathers the data, LogDevice and LogFeatures pair it with labels, and LogEntries joins the pairs
 * into one line. The listings read the type's description instead, so an operation that is not
 * registered there does not appear.
 */
#include "framework/debugging/DebugUtil.h"

#include "framework/debugging/DebugLineRenderer.h"
#include "platform/window/SystemInfo.h"

namespace Corvantis::Debugging {
namespace {

void LogEntries(std::initializer_list<std::pair<std::string_view, FormatArgument>> entries) {
    std::string line;
    for (const auto& [label, value] : entries) {
        // The separator depends on what is already written: the first pair gives "DeviceModel:X",
        // the second adds ", DeviceType:Y". The inner FormatList turns a single value of whatever
        // type into text, as a list of one.
        line += Format("{0}{1}:{2}", line.empty() ? "" : ", ", label, FormatList("{0}", {&value, 1}));
    }
    Log::Info("Logging.LogSystemInfo(): ({0})", line);
}

void LogDevice(const SystemInfo& info) {
    LogEntries({{"DeviceModel", info.DeviceModel},
                {"DeviceType", info.Device},
                {"GfxDeviceID", info.GraphicsId},
                {"GfxDeviceName", info.GraphicsName},
                {"GfxDeviceType", info.Graphics},
                {"GfxDeviceVendor", info.GraphicsVendor},
                {"GfxDeviceVendorID", info.GraphicsVendorId},
                {"GfxDeviceVersion", info.GraphicsVersion},
                {"GfxMemorySize", info.GraphicsMegabytes},
                {"GfxMultiThreaded", info.GraphicsMultiThreaded},
                {"GfxShaderLevel", info.ShaderLevel},
                {"MaxCubemapSize", info.MaxCubemapSize},
                {"MaxTexSize", info.MaxTextureSize},
                {"NPOTSupport", info.Npot},
                {"OS", info.OperatingSystem},
                {"ProcessorCount", info.ProcessorCount},
                {"ProcessorFrequency", info.ProcessorMegahertz},
                {"ProcessorType", info.ProcessorType},
                {"SystemMemory", info.MemoryMegabytes}});
}

void LogFeatures(const SystemFeatures& info) {
    LogEntries({{"SupportedRenderTargetCount", info.RenderTargetCount},
                {"Supports2DArrayTextures", info.SupportsArrayTextures},
                {"Supports3DRenderTextures", info.Supports3DRenderTextures},
                {"Supports3DTextures", info.Supports3DTextures},
                {"SupportsAccelerometer", info.SupportsAccelerometer},
                {"SupportsAudio", info.SupportsAudio},
                {"SupportsComputeShaders", info.SupportsComputeShaders},
                {"SupportsCubemapArrayTextures", info.SupportsCubemapArrays},
                {"SupportsGyroscope", info.SupportsGyroscope},
                {"SupportsInstancing", info.SupportsInstancing},
                {"SupportsLocationService", info.SupportsLocationService},
                {"SupportsMotionVectors", info.SupportsMotionVectors},
                {"SupportsRawShadowDepthSampling", info.SupportsRawShadowDepthSampling},
                {"SupportsShadows", info.SupportsShadows},
                {"SupportsSparseTextures", info.SupportsSparseTextures},
                {"SupportsVibration", info.SupportsVibration}});
}

}

void DebugUtil::Describe(TypeBuilder<DebugUtil>& type) {
    type.Operation("LogSystemInfo", &DebugUtil::LogSystemInfo);
}

void DebugUtil::LogSystemInfo() {
    // A std::exception from gathering or logging ends here with a log entry, so diagnostics do not
    // stop the caller. The gathered temporaries live until each call returns.
    try {
        // Each line is written once it is gathered, so that a failure in the second leaves the first.
        LogDevice(SystemInfo::Gather());
        LogFeatures(SystemFeatures::Gather());
    } catch (const std::exception& error) {
        Log::Info("PreloaderModel.LogSystemInfo(): Unable to output system info: {0}", error.what());
    }
}

std::string DebugUtil::MethodsOfObject(const Object& obj, bool includeInfo) {
    // An object without a described type gives an empty string, the same as a type without
    // operations.
    return obj.DescribedType() ? MethodsOfType(*obj.DescribedType(), includeInfo) : "";
}

std::string DebugUtil::MethodsOfType(const TypeInfo& type, bool includeInfo) {
    std::string listing;
    for (const OperationInfo& operation : type.Operations) {
        // An operation has at most one parameter here; without one the brackets stay empty.
        const std::string parameter = operation.Parameter ? ShortTypeName(operation.Parameter->Type) : "";
        // For this class's own LogSystemInfo the line is "void LogSystemInfo()" with info and
        // "LogSystemInfo" without. The leading void is fixed text, and the last line also ends in
        // a newline.
        listing += Format(includeInfo ? "void {0}({1})\n" : "{0}\n", operation.Name, parameter);
    }
    return listing;
}

bool DebugUtil::Drawing() {
    // Answers for DebugLineRenderer alone; false does not mean that DiagnosticLines receives
    // nothing.
    return DebugLineRenderer::Active();
}

}
