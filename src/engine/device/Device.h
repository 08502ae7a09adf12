#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Enum.h"
#include "engine/device/SystemLanguage.h"

namespace Engine {

ENUM(ERuntimePlatform, MacEditor, MacPlayer, WindowsEditor, WindowsPlayer, LinuxPlayer, IPhonePlayer, Android);
ENUM(EDeviceKind, Unknown, Handheld, Console, Desktop);
ENUM(EGraphicsApi, Null, OpenGLES2, OpenGLES3, OpenGLCore, Metal, Vulkan);
ENUM(ENpotSupport, None, Restricted, Full);
ENUM(ENetworkReachability, NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork);

/// What the graphics hardware can do. The defaults stand for a capable device; a host with a window fills in its own.
struct GraphicsFacts {
    EGraphicsApi Api = EGraphicsApi::Null;
    int DeviceId = 0;
    std::string DeviceName = "Null Device";
    int VendorId = 0;
    std::string Vendor;
    std::string Version;
    /// In megabytes.
    int MemorySize = 2048;
    bool IsMultiThreaded = false;
    int ShaderLevel = 35;
    int MaxTextureSize = 4096;
    int SupportedRenderTargetCount = 4;
    ENpotSupport NpotSupport = ENpotSupport::Full;
    bool Supports3DTextures = true;
    bool SupportsComputeShaders = true;
    bool SupportsImageEffects = true;
    bool SupportsInstancing = true;
    bool SupportsRenderTextures = true;
    bool SupportsRenderToCubemap = true;
    bool SupportsShadows = true;
    bool SupportsSparseTextures = false;
    bool SupportsStencil = true;
};

/// Facts about the machine. The defaults are the same everywhere, so that tests are too; the host replaces them with
/// `Device::Probe()`.
struct DeviceFacts {
    ERuntimePlatform Platform = ERuntimePlatform::LinuxPlayer;
    EDeviceKind Kind = EDeviceKind::Desktop;
    std::string Name = "localhost";
    std::string Model = "PC";
    std::string OperatingSystem = "Linux";
    /// Empty: see `Device::UniqueIdentifier`.
    std::string UniqueIdentifier;
    std::string ApplicationVersion = "1.0.0";

    ESystemLanguage Language = ESystemLanguage::English;
    /// Two letters: the country of the system's locale, and of the SIM card if the device has telephony.
    std::string LocaleCountry = "US";
    std::optional<std::string> SimCountry;

    std::string ProcessorType = "Generic";
    int ProcessorCount = 8;
    /// In megahertz.
    int ProcessorFrequency = 2400;
    /// In megabytes.
    int SystemMemorySize = 8192;
    GraphicsFacts Graphics;

    ENetworkReachability Reachability = ENetworkReachability::ViaLocalAreaNetwork;
    bool IsExternalStorageMounted = true;
    bool SupportsAccelerometer = false;
    bool SupportsAugmentedReality = false;
    bool SupportsGyroscope = false;
    bool SupportsLocationService = false;
    bool SupportsVibration = false;
};

/// The process's native heap, in bytes.
struct HeapFigures {
    std::int64_t Allocated = 0;
    std::int64_t Free = 0;
    std::int64_t Size = 0;
};

/// The machine that the application runs on.
namespace Device {

/// Writable, so that a host or a test can play another device; do that before any other thread reads it.
DeviceFacts& Facts();

/// The facts of the real machine, except for its graphics.
DeviceFacts Probe();

bool IsAndroid();
bool IsMobile();

/// The identifier of the facts or, where they have none, one drawn at random and kept with the data folders: each
/// data root is a device of its own, and a stored login moves with it. It is written once, in two checked copies, and
/// a damaged copy is mended from the other. Throws `IoError`, naming the file, when it can be neither read nor made.
std::string UniqueIdentifier();

/// None where the platform does not tell.
std::optional<HeapFigures> NativeHeap();

/// Hands the heap's unused pages back to the operating system.
void TrimHeap();

/// Whether the screen is kept from dimming; the host passes it on.
bool KeepsScreenAwake();
void SetKeepsScreenAwake(bool keepAwake);

} // namespace Device

} // namespace Engine
