/*
 * Shows frame time, memory, graphics device, mission and server facts as one text, colored by
 * frame rate. WhenCreated instantiates the display prefab and keeps its label and canvas;
 * WhenUpdated then rebuilds the whole text at intervals of at least RefreshSeconds. CreateString
 * joins the slower-changing facts, and MissionFacts and ServerFacts return nothing when there is
 * no mission or session. Frame figures come from PerformanceTracker and the heap size from
 * NativeMemory.
 */
#include "platform/telemetry/PerformanceOverlay.h"

#include "app/AssetUpdater.h"
#include "app/config/QualityConfig.h"
#include "engine/content/Resources.h"
#include "engine/device/Device.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "framework/core/SeededRandom.h"
#include "framework/util/GameVersionManager.h"
#include "game/level/LevelInstance.h"
#include "game/session/GameMain.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandMissionConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/client/HalClient.h"
#include "network/session/Session.h"
#include "platform/telemetry/GameDataTracker.h"
#include "platform/telemetry/MemoryTracker.h"
#include "platform/telemetry/PerformanceTracker.h"

namespace Vantreel {
namespace {

constexpr float RefreshSeconds = 1.0f;
constexpr int MebibyteShift = 20;
constexpr Color SlowColor(1.0f, 0.8f, 0.0f, 1.0f);

struct RateThresholds {
    EFrameRateLimit Limit;
    int SlowBelow;
    int BadBelow;
};

// Looked up by limit, so the order of rows is free. Under the _30 limit a rate of 30 is white, 25
// to 29 is SlowColor, and 24 or less is red. BadBelow must stay below SlowBelow, or the middle
// color cannot occur.
constexpr std::array<RateThresholds, 4> Thresholds = {{
    {EFrameRateLimit::None, 45, 35},
    {EFrameRateLimit::_30, 30, 25},
    {EFrameRateLimit::_60, 45, 35},
    {EFrameRateLimit::_20, 20, 15},
}};

Color ColorOf(int frameRate, EFrameRateLimit limit) {
    const auto thresholds = std::ranges::find(Thresholds, limit, &RateThresholds::Limit);
    // A limit without a row gives white; the end test must come first, before the iterator is
    // read.
    if (thresholds == Thresholds.end() || frameRate >= thresholds->SlowBelow) {
        return Color::White;
    }
    return frameRate < thresholds->BadBelow ? Color::Red : SlowColor;
}

std::string MissionFacts() {
    if (!GameMain::Mission()) {
        return {};
    }
    std::string text =
        Format(" | Mission: {0}", GameMain::Mission()->Name()) + Format(" | Mission Seed: {0}", GameMain::HordeSeed());
    if (!GameMain::IgnorePlayerPower()) {
        // A negative level means that no override is set, while 0 counts as an override and is
        // shown.
        text += GameMain::OverridePowerLevel() >= 0.0f
                    ? Format(" | Overrid.Pl.Power: {0}", GameMain::OverridePowerLevel())
                    : Format(" | Player Power: {0}", PlayerProfile::Camp().GetPlayerPower());
    }
    text += Format(" | Horde Power: {0}", GameDataTracker::HordePowerLevel);
    if (LevelInstance::HasInstance() && LevelInstance::Instance()->ActiveVariation) {
        text += Format(" | Variation: {0}", LevelInstance::Instance()->ActiveVariation->Name);
    }
    return text;
}

std::string ServerFacts() {
    if (!Session::IsInstantiated()) {
        return {};
    }
    std::string text;
    // Without a server version the server and config revision are left out; the profile id below
    // needs only the session.
    if (const Session& session = Session::Instance(); !session.ServerVersion.empty()) {
        text += Format("\nServer {0} {1}", session.ServerVersion, session.ServerInstance);
        text += Format(" | ConfigRev {0}", AssetUpdater::GameDataPerforceRevision);
    }
    text += Format(" | ProfileId {0}", PlayerProfile::Client().Id());
    if (Island::Client().IsValid()) {
        text += Format(" | IslandId {0}", Island::Client().IslandId());
    }
    // Each test guards the next: the instance is fetched only once it exists, and its
    // authenticator is followed only when there is one.
    if (HalClient::IsInstantiated() && HalClient::Instance().IsInitialized() && HalClient::Instance().Authenticator()) {
        text += "\nAuthenticationInfo " + HalClient::Instance().Authenticator()->AuthenticationInfo().Username;
    }
    return text;
}

std::string CreateString() {
    return Format("Client {0}", GameVersionManager::Revision()) +
           Format(" | Seed: {0}", InitializeRandomizerAttribute::Seed()) + MissionFacts() +
           Format(" | Quality: {0}", QualityConfig::Active()->Name()) + ServerFacts();
}

} // namespace

REFLECT(PerformanceOverlay::PerformanceOverlayInternal, type) {}

void PerformanceOverlay::PerformanceOverlayInternal::WhenCreated() {
    // Without the prefab both references stay null, and WhenUpdated returns at its first test.
    if (const auto prefab = Resources::Load<SceneObject>("Prefabs/PerformanceOverlay")) {
        const Ref<SceneObject> display = Instantiate(prefab, GetTransform());
        _Text = display->GetComponentInChildren<TextLabel>();
        _Canvas = display->GetComponentInChildren<Canvas>();
    }
}

void PerformanceOverlay::PerformanceOverlayInternal::WhenUpdated() {
    // Unscaled time keeps the refresh going while game time is slowed or stopped. The active
    // quality config is required because its limit and name are read below.
    if (!_Canvas || !QualityConfig::IsActive() || Time::UnscaledTime() - _UnscaledTime < RefreshSeconds) {
        return;
    }
    _UnscaledTime = Time::UnscaledTime();
    // Comes before the early return so that clearing Enabled also hides the canvas; a change shows
    // at the next refresh.
    _Canvas->GetSceneObject().SetActive(PerformanceOverlay::Enabled);
    if (!PerformanceOverlay::Enabled) {
        return;
    }
    const std::uint64_t used = NativeMemory::GetCurrentUsedMemory();
    // The peak is static and so outlives a single component. It is sampled only on refreshes with
    // the display enabled, so a short spike between two of them is missed.
    _MaxUsedMemory = std::max(_MaxUsedMemory, used);
    const GraphicsFacts& graphics = Device::Facts().Graphics;
    _Text->SetColor(ColorOf(PerformanceTracker::FrameRate, QualityConfig::Active()->FrameRateLimit));
    // The shift divides by 1,048,576 and drops the rest: 210,000,000 bytes are shown as 200.
    _Text->SetText(Format("{0:F1} ms ({1} fps) | {2} mb ({3}) | {4} ({5}) res:{6}x{7}\n", PerformanceTracker::FrameTime,
                          PerformanceTracker::FrameRate, used >> MebibyteShift, _MaxUsedMemory >> MebibyteShift,
                          graphics.Api, graphics.DeviceName, Screen::Width(), Screen::Height()) +
                   CreateString());
}

} // namespace Vantreel
