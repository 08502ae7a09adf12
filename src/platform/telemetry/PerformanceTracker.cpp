/*
 * Counts frames over windows of about a second and can turn the result into one telemetry event.
 * The start hook creates a kept object whose update closes a window, publishes the frame rate and
 * frame time, and, while collecting is enabled, stores a sample and fills a histogram. `Send` puts
 * both into an event with the level, mission, screen and quality settings, hands it to
 * `SplunkConnector` and then clears the data. Before the hook has run, `Send` does nothing.
 */
#include "platform/telemetry/PerformanceTracker.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/QualityConfig.h"
#include "engine/rendering/Screen.h"
#include "framework/core/CommandLine.h"
#include "framework/core/DontDestroyOnLoad.h"
#include "framework/core/Hooks.h"
#include "framework/core/PerfTracker.h"
#include "framework/core/SceneUtils.h"
#include "game/level/hordes/Spawner.h"
#include "game/session/GameMain.h"
#include "metagame/island/IslandMissionConfig.h"
#include "platform/telemetry/SplunkConnector.h"

namespace Vantreel {
namespace {

constexpr float WindowSeconds = 1.0f;
constexpr float MillisecondsPerSecond = 1000.0f;

void AddQuality(Json& event, const QualityConfig& quality) {
    event.Set("Quality_Name", quality.Name());
    event.Set("Quality_ScreenResolution", quality.ScreenResolution);
    event.Set("Quality_ShadowResolution", EnumName(quality.ShadowResolution));
    event.Set("Quality_TextureResolution", EnumName(quality.TextureResolution));
    event.Set("Quality_ShaderQuality", EnumName(quality.ShaderQuality));
    event.Set("Quality_FrameRateLimit", EnumName(quality.FrameRateLimit));
}

} // namespace

HOOK(ApplicationStartMethod, PerformanceTracker::OnApplicationStart);

void PerformanceTracker::OnApplicationStart() {
    _Instance = Utils::FindOrCreateKept<PerformanceTrackerInternal>("zzz_PerformanceTracker");
}

void PerformanceTracker::Send() {
    if (_Instance) {
        _Instance->Send();
    }
}

REFLECT(PerformanceTrackerInternal, type) {}

void PerformanceTrackerInternal::WhenCreated() {
    // Sample times count from the level load, so a newly opened scene starts a fresh collection.
    Scene::Opened() += {this, [this](Scene&, ELoadMode) { Dump(); }};
}

void PerformanceTrackerInternal::WhenUpdated() {
    if (const float elapsed = Time::UnscaledTime() - _UnscaledTime; elapsed >= WindowSeconds) {
        // A plain count of frames, not divided by the window's length: 50 frames in 1.25 s give a
        // rate of 50 and a frame time of 1.25 / 50 * 1000 = 25 ms.
        PerformanceTracker::FrameRate = Time::FrameCount() - std::exchange(_FrameCount, Time::FrameCount());
        PerformanceTracker::FrameTime =
            elapsed / static_cast<float>(PerformanceTracker::FrameRate) * MillisecondsPerSecond;
        _UnscaledTime = Time::UnscaledTime();
        if (PerformanceTracker::Enabled) {
            _Samples.push_back(
                {Time::TimeSinceLevelLoad(), PerformanceTracker::FrameRate, PerformanceTracker::FrameTime});
        }
    }
    if (PerformanceTracker::Enabled) {
        // Unscaled time keeps slow motion and pauses out of the lengths. 16.6 ms counts in slot
        // 17, and 250 ms is clamped to the last slot, 99.
        const int milliseconds = Math::CeilToInt(Time::UnscaledDeltaTime() * MillisecondsPerSecond);
        ++_Histogram[std::clamp(milliseconds, 0, static_cast<int>(_Histogram.size()) - 1)];
    }
}

void PerformanceTrackerInternal::Dump() {
    // With fewer than six samples nothing is cleared, so a short stay in a scene is carried over.
    // Samples and histogram go together, as they cover the same span.
    if (_Samples.size() >= MinSamplesToDump) {
        _Samples.clear();
        _Histogram = {};
    }
}

void PerformanceTrackerInternal::AddMeasurements(Json& event) const {
    for (const PerformanceSample& sample : _Samples) {
        event["PerformanceData"].Add(Json::Object(
            {{"Time", sample.Time}, {"FrameRate", sample.FrameRate}, {"FrameTimeMS", sample.FrameTimeMS}}));
    }
    for (const Shared<PerfTracker>& tracker : PerfTracker::All) {
        if (std::optional<Json> data = tracker->GetData()) {
            std::string key = "PerformanceData_" + tracker->Name;
            // Replaces dots in the whole key: a tracker named "Ui.Draw" reports under
            // "PerformanceData_Ui_Draw".
            std::ranges::replace(key, '.', '_');
            event.Set(key, std::move(*data));
        }
    }
    event.Set("HistogramData", Json::ArrayOf(_Histogram));

    float frames = 0.0f;
    float milliseconds = 0.0f;
    for (size_t length = 0; length < _Histogram.size(); ++length) {
        frames += static_cast<float>(_Histogram[length]);
        // Weights each slot by its length: 30 frames of 20 ms and 10 of 40 ms make 40 frames in
        // 1000 ms, which is 25 ms a frame or 40 FPS.
        milliseconds += static_cast<float>(length * _Histogram[length]);
    }
    // An empty histogram leaves the average out instead of dividing by zero.
    if (milliseconds > 0.0f) {
        event.Set("AverageFPS", MillisecondsPerSecond / (milliseconds / frames));
    }
}

void PerformanceTrackerInternal::Send() {
    if (!GlobalFeatureToggleConfig::Instance()->SendPerformanceTrackingToSplunk) {
        return;
    }
    Json event = Json::Object();
    AddMeasurements(event);
    event.Set("LevelName", SceneUtils::loadedLevelName());
    event.Set("MissionName", GameMain::Mission() ? GameMain::Mission()->Name() : "none");
    event.Set("Type", "Performance");
    event.Set("ScreenResolution", Format("{0}x{1}", Screen::Width(), Screen::Height()));
    if (const Ref<Spawner> spawner = GameMain::GetSpawner()) {
        event.Set("MaxZombieCount", spawner->GetMaxLivingZombieCount());
    }
    AddQuality(event, *QualityConfig::Active());
    event.Set("ExtraTag", CommandLine::GetString("-PerformanceTrackingTag", "None"));
    SplunkConnector::SendData(std::move(event));
    Dump();
}

} // namespace Vantreel
