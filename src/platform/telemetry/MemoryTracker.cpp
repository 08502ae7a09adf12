/*
 * Samples the native heap and the loaded assets, and sends the figures to Splunk as two kinds of
 * event. LogAllocatedMemory folds each heap sample into the shared peaks;
 * SendAllocatedMemoryToSplunk takes one more sample, reports the extremes and clears them for the
 * next period. SendManagedMemoryUsageToSplunk uses no peaks and walks the loaded assets by kind at
 * the moment of the call. One feature toggle governs both events, but sampling and resetting go on
 * without it.
 */
#include "platform/telemetry/MemoryTracker.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/QualityConfig.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/device/Device.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Texture.h"
#include "framework/core/CommandLine.h"
#include "framework/core/Dbg.h"
#include "framework/core/SceneUtils.h"
#include "game/level/LevelInstance.h"
#include "game/session/GameMain.h"
#include "metagame/island/IslandMissionConfig.h"
#include "platform/telemetry/SplunkConnector.h"

namespace Vantreel {
namespace {

constexpr std::int64_t BytesPerMebibyte = 1 << 20;

float WholeMebibytes(std::int64_t bytes) {
    // Integer division drops the fraction: 1,572,864 bytes, one and a half mebibytes, give 1.
    const std::int64_t whole = bytes / BytesPerMebibyte;
    return static_cast<float>(whole);
}

/// In whole mebibytes.
struct Extremes {
    // The first sample replaces both start values as long as it lies between 0 and 999999: 300
    // mebibytes give a Min and a Max of 300.
    float Min = 999999.0f;
    float Max = -1.0f;

    void Add(std::int64_t bytes) {
        Min = std::min(Min, WholeMebibytes(bytes));
        Max = std::max(Max, WholeMebibytes(bytes));
    }
};

struct Peaks {
    Extremes Allocated;
    Extremes Reserved;
    Extremes Unused;
    // Stays in bytes, unlike the extremes above, and holds maxima only.
    NativeMemory::MemoryInfo Native;
};

constinit Peaks peaks;

bool CanSendMemoryUsageToSplunk() {
    // Read on the first call and kept for the rest of the run, so a later change of the toggle has
    // no effect.
    static const bool canSend = GlobalFeatureToggleConfig::Instance()->SendMemoryUsageToSplunk;
    return canSend;
}

Shared<LevelVariation> ActiveVariation() {
    return LevelInstance::HasInstance() ? LevelInstance::Instance()->ActiveVariation : nullptr;
}

// An estimate from dimensions and array lengths, not a measurement. With a Color32 of four bytes,
// a 1024 by 1024 texture comes to 4,194,304 bytes, or 4 mebibytes. Kinds other than textures and
// meshes give 0, so Track counts them without weight.
std::size_t BytesOf(Object* asset) {
    if (const Texture* texture = ObjectCast<Texture>(asset)) {
        return sizeof(Color32) * texture->Width() * texture->Height();
    }
    if (const Mesh* mesh = ObjectCast<Mesh>(asset)) {
        return std::span(mesh->Vertices()).size_bytes() + std::span(mesh->Normals()).size_bytes() +
               std::span(mesh->Colors()).size_bytes() + std::span(mesh->Uvs()).size_bytes();
    }
    return 0;
}

} // namespace

NativeMemory::MemoryInfo NativeMemory::MemoryInfo::Max(const MemoryInfo& a, const MemoryInfo& b) {
    // Each field is compared on its own, so the result can mix two samples: {50, 30, 80} and {60,
    // 10, 70} give {60, 30, 80}, where allocated and free no longer add up to the size.
    return {std::max(a.NativeHeapAllocatedSize, b.NativeHeapAllocatedSize),
            std::max(a.NativeHeapFreeSize, b.NativeHeapFreeSize), std::max(a.NativeHeapSize, b.NativeHeapSize)};
}

void NativeMemory::MemoryInfo::ToSplunk(Json& data) const {
    data.Set("NativeHeapAllocatedSize", NativeHeapAllocatedSize);
    data.Set("NativeHeapFreeSize", NativeHeapFreeSize);
    data.Set("NativeHeapSize", NativeHeapSize);
}

NativeMemory::MemoryInfo NativeMemory::GetMemoryInfo() {
    if (const std::optional<HeapFigures> heap = Device::NativeHeap()) {
        return {heap->Allocated, heap->Free, heap->Size};
    }
    static bool wasReported = false;
    // The platform is tested before the exchange, so the flag is used up only on Android and the
    // error appears once a run. Later calls still return zeros.
    if (Device::IsAndroid() && !std::exchange(wasReported, true)) {
        Dbg::ReleaseError("AndroidDebug: Could not create 'android.os.Debug' object.");
    }
    return {};
}

std::uint64_t NativeMemory::GetCurrentUsedMemory() {
    return GetMemoryInfo().GetUsedMemory();
}

void MemoryTracker::LogAllocatedMemory() {
    const NativeMemory::MemoryInfo now = NativeMemory::GetMemoryInfo();
    peaks.Allocated.Add(now.NativeHeapAllocatedSize);
    peaks.Reserved.Add(now.NativeHeapSize);
    peaks.Unused.Add(now.NativeHeapFreeSize);
    peaks.Native = NativeMemory::MemoryInfo::Max(peaks.Native, now);
}

void MemoryTracker::Reset() {
    peaks = {};
}

Json MemoryTracker::LevelEvent(std::string_view type) {
    const Ref<IslandMissionConfig> mission = GameMain::Mission();
    const Shared<LevelVariation> variation = ActiveVariation();
    // A missing mission or variation is sent as "none", so the event has the same keys in and out
    // of a level. A quality config must be active, since its name is read directly.
    return Json::Object({{"Type", type},
                         {"LevelName", SceneUtils::loadedLevelName()},
                         {"Quality", QualityConfig::Active()->Name()},
                         {"islandMissionConfig", mission ? mission->Name() : "none"},
                         {"variationId", variation ? variation->VariationId : "none"},
                         {"variationName", variation ? variation->Name : "none"}});
}

void MemoryTracker::SendAllocatedMemoryToSplunk(const std::string& extraTag) {
    // Sampling first ensures that the extremes hold at least one reading, even when nothing was
    // logged since the last reset.
    LogAllocatedMemory();
    if (CanSendMemoryUsageToSplunk()) {
        Json event = LevelEvent("MemoryAllocatedMinMax");
        event.Set("_MinTotalAllocated", peaks.Allocated.Min).Set("_MaxTotalAllocated", peaks.Allocated.Max);
        event.Set("_MinTotalReserved", peaks.Reserved.Min).Set("_MaxTotalReserved", peaks.Reserved.Max);
        event.Set("_MinTotalUnused", peaks.Unused.Min).Set("_MaxTotalUnused", peaks.Unused.Max);
        peaks.Native.ToSplunk(event);
        // The caller's tag wins; an empty one falls back to the command line, and then to "None".
        event.Set("ExtraTag", extraTag.empty() ? CommandLine::GetString("-ExtraTag", "None") : extraTag);
        SplunkConnector::SendData(std::move(event));
    }
    // Runs with the toggle off too, so each call ends a period whether or not it was sent.
    Reset();
}

MemoryTracker::Entry MemoryTracker::Track(std::string name, const TypeInfo& kind) {
    Entry entry{std::move(name)};
    for (Object* asset : DataAsset::AllLoaded(kind)) {
        ++entry.Count;
        // Converted as a float, so assets smaller than a mebibyte still add to the sum, unlike in
        // the heap figures.
        entry.Memory += static_cast<float>(BytesOf(asset)) / BytesPerMebibyte;
    }
    return entry;
}

void MemoryTracker::SendManagedMemoryUsageToSplunk(const std::string& add) {
    if (!CanSendMemoryUsageToSplunk()) {
        return;
    }
    // The catch-all DataAsset group must stay last, because the steps below treat the back of the
    // array as the remainder.
    std::array groups = {
        Track("Texture", Texture2D::StaticType()),
        Track("RenderTexture", RenderTexture::StaticType()),
        Track("Mesh", Mesh::StaticType()),
        Track("Material", Material::StaticType()),
        Track("Animation", AnimatorController::StaticType()),
        Track("Audio", AudioClip::StaticType()),
        Track("DataAsset", DataAsset::StaticType()),
    };
    // To the engine all of them are data assets; the last group is to be the rest.
    for (const Entry& group : std::span(groups).first(groups.size() - 1)) {
        // With 100 data assets loaded, 60 of them in the groups before, the last count ends at 40.
        // This holds only while those groups do not overlap.
        groups.back().Count -= group.Count;
    }
    // The walk over all data assets weighed the textures and meshes again; keeping that weight
    // would count them twice in TotalMemory.
    groups.back().Memory = 0.0f;

    const Shared<LevelVariation> variation = ActiveVariation();
    Json event = Json::Object({{"Type", "LevelMemoryUsage"},
                               {"LevelName", SceneUtils::loadedLevelName()},
                               {"Extra", add},
                               {"VariationId", variation ? variation->VariationId : "null"}});
    float assetMemory = 0.0f;
    for (const Entry& group : groups) {
        event.Set(group.Name + "Memory", group.Memory).Set(group.Name + "Count", group.Count);
        assetMemory += group.Memory;
    }
    const NativeMemory::MemoryInfo heap = NativeMemory::GetMemoryInfo();
    event.Set("MonoHeapUsed", WholeMebibytes(heap.NativeHeapAllocatedSize));
    event.Set("MonoHeapReseverd", WholeMebibytes(heap.NativeHeapSize));
    // Adds the heap's full size, not just its allocated part, so free heap space is included.
    event.Set("TotalMemory", assetMemory + WholeMebibytes(heap.NativeHeapSize));
    SplunkConnector::SendData(std::move(event));
}

} // namespace Vantreel
