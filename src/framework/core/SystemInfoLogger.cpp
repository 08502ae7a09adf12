/*
 * At application start, writes a block of device, graphics and screen facts to the log if the
 * device is a mobile one. The hook calls Log, which checks the platform and has the whole block
 * built as one string, so that it arrives as a single log entry. Nothing is kept between calls.
 */
#include "framework/core/SystemInfoLogger.h"

#include "engine/device/Device.h"
#include "engine/rendering/Screen.h"
#include "framework/core/Dbg.h"
#include "framework/core/Hooks.h"

namespace Vantreel {
namespace {

std::string DescribeDevice() {
    const DeviceFacts& device = Device::Facts();
    const GraphicsFacts& graphics = device.Graphics;
    // The rule carries its own line break and is used twice, as the start of the text and as its
    // end.
    const std::string rule = std::string(64, '-') + '\n';
    std::string text = rule;
    // Holds the text by reference and appends one line per call, so the order of the calls below
    // is the order in the log. A processor count of 8 becomes "processorCount: 8".
    const auto add = [&](std::string_view name, const FormatArgument& value) {
        text += Format("{0}: {1}\n", name, value);
    };
    // The labels are written out by hand and some differ from the field they show, such as
    // graphicsDeviceType for Api. Renaming a field therefore leaves the log as it was.
    add("deviceModel", device.Model);
    add("deviceName", device.Name);
    add("deviceType", device.Kind);
    add("deviceUniqueIdentifier", Device::UniqueIdentifier());
    add("graphicsDeviceID", graphics.DeviceId);
    add("graphicsDeviceName", graphics.DeviceName);
    add("graphicsDeviceType", graphics.Api);
    add("graphicsDeviceVendor", graphics.Vendor);
    add("graphicsDeviceVendorID", graphics.VendorId);
    add("graphicsDeviceVersion", graphics.Version);
    add("graphicsMemorySize", graphics.MemorySize);
    add("graphicsMultiThreaded", graphics.IsMultiThreaded);
    add("graphicsShaderLevel", graphics.ShaderLevel);
    add("maxTextureSize", graphics.MaxTextureSize);
    add("npotSupport", graphics.NpotSupport);
    add("operatingSystem", device.OperatingSystem);
    add("processorCount", device.ProcessorCount);
    add("processorType", device.ProcessorType);
    add("processorFrequency", device.ProcessorFrequency);
    add("supportedRenderTargetCount", graphics.SupportedRenderTargetCount);
    add("supports3DTextures", graphics.Supports3DTextures);
    add("supportsAccelerometer", device.SupportsAccelerometer);
    add("supportsComputeShaders", graphics.SupportsComputeShaders);
    add("supportsGyroscope", device.SupportsGyroscope);
    add("supportsImageEffects", graphics.SupportsImageEffects);
    add("supportsInstancing", graphics.SupportsInstancing);
    add("supportsLocationService", device.SupportsLocationService);
    add("supportsRenderTextures", graphics.SupportsRenderTextures);
    add("supportsRenderToCubemap", graphics.SupportsRenderToCubemap);
    add("supportsShadows", graphics.SupportsShadows);
    add("supportsSparseTextures", graphics.SupportsSparseTextures);
    add("supportsStencil", graphics.SupportsStencil);
    add("supportsVibration", device.SupportsVibration);
    add("systemMemorySize", device.SystemMemorySize);
    // Two numbers share this line, so they are joined first: 1920 and 1080 give "1920x1080".
    add("screenSize", Format("{0}x{1}", Screen::Width(), Screen::Height()));
    add("ScreenDpi", Screen::Dpi());
    return text + rule;
}

} // namespace

HOOK(ApplicationStartMethod, SystemInfoLogger::Log, 1);

void SystemInfoLogger::Log() {
    if (Device::IsMobile()) {
        DEBUG_ONLY(Dbg::Log("%{0}%", DescribeDevice()));
    }
}

} // namespace Vantreel
