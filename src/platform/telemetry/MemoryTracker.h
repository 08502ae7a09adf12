#pragma once

#include "engine/json/Json.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// The process's native heap. Every figure is 0 where the platform tells none.
namespace NativeMemory {

/// In bytes.
struct MemoryInfo {
    std::int64_t NativeHeapAllocatedSize = 0;
    std::int64_t NativeHeapFreeSize = 0;
    std::int64_t NativeHeapSize = 0;

    static MemoryInfo Max(const MemoryInfo& a, const MemoryInfo& b);

    std::uint64_t GetUsedMemory() const { return static_cast<std::uint64_t>(NativeHeapSize); }
    void ToSplunk(Json& data) const;
};

MemoryInfo GetMemoryInfo();
std::uint64_t GetCurrentUsedMemory();

} // namespace NativeMemory

/// Reports memory use as telemetry. The engine has no heap of its own, so its figures are those of the native one.
namespace MemoryTracker {

/// The loaded assets of one kind. Only pixels and vertices are weighed.
struct Entry {
    std::string Name;
    int Count = 0;
    /// In mebibytes.
    float Memory = 0.0f;
};

/// Folds the present figures into the extremes that the next report gives.
void LogAllocatedMemory();
void Reset();

/// Reports the extremes, and resets them.
void SendAllocatedMemoryToSplunk(const std::string& extraTag);

Entry Track(std::string name, const TypeInfo& kind);

/// Reports the loaded assets by kind.
void SendManagedMemoryUsageToSplunk(const std::string& add);

/// The beginning of a memory event: its type, and the level, quality, mission and variation that are running.
Json LevelEvent(std::string_view type);

} // namespace MemoryTracker
} // namespace Vantreel
