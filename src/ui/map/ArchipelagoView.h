#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Vantreel.h"
#include "framework/audio/SoundHandle.h"
#include "metagame/items/GameItemReward.h"

namespace Engine {
class Camera;
class MeshRenderer;
class RenderTexture;
} // namespace Engine

namespace Vantreel {

class ArchipelagoConfig;
class AudioCueConfig;
class AudioMusicEmitter;
class ChildIdMap;
class CoroutineRunner;
class IslandCamera;
class IslandConfig;
class IslandState;
class IslandVisual;

/// Says whether the map has gained or lost its current island; a change from one island to another is not one.
struct IslandStatusChangedSignal {
    bool OnIsland = false;
};

/// The map of all islands: it builds one visual per configured island, keeps the map in step with the island and
/// profile models through a queue of jobs, flies the map camera and blocks taps while its jobs run.
class ArchipelagoView final : public SceneBehaviour {
    REFLECTED(ArchipelagoView, SceneBehaviour);

public:
    /// What the island-finished sequence carries from one job to the next.
    struct FinishingData {
        Ref<IslandConfig> FinishedIsland;
        /// The island that a successful finish request forwards to; none until then, and for good after a failure.
        Shared<IslandState> AutoForwardToIsland;
        /// The finish request has succeeded.
        bool RequestSucceeded = false;
    };

    /// The scene layer of the islands' range spheres, and its mask.
    static constexpr int ArchipelagoRangeCollider = 26;
    static constexpr int ArchipelagoRangeColliderMask = 1 << ArchipelagoRangeCollider;

    /// Empty outside the map scene.
    static Ref<ArchipelagoView> Instance();
    /// The map of cloud controller ids to the island groups' clouds; none without a view.
    static Ref<ChildIdMap> Clouds();
    /// The island the player lives on; none while the player is on no island. It outlives the scene and then tests as
    /// none.
    static Ref<IslandVisual> CurrentIsland() { return _CurrentIsland; }
    /// Also makes it the island that the map shows to the model (`ShownMap`).
    static void SetCurrentIsland(Ref<IslandVisual> visual);

    Ref<AudioMusicEmitter> Music;
    Ref<AudioCueConfig> WaterAudioCue;
    Ref<AudioCueConfig> WindAudioCue;
    /// The sea routes between islands, shown only in the overview.
    Ref<Transform> DottedLines;
    /// Renders the cut-outs of unlocked groups into the mask through which the cloud layer is cut away.
    Ref<Camera> CloudsCamera;
    Ref<MeshRenderer> CloudsMesh;
    /// Set when the camera flies to an emergency call; the scene is left right after, so nothing clears it.
    bool EnteringEmergencyCall = false;

    Ref<Vantreel::ArchipelagoConfig> ArchipelagoConfig() const { return _ArchipelagoConfig; }
    Ref<Vantreel::IslandCamera> IslandCamera() const { return _IslandCamera; }
    /// In configuration order.
    const std::vector<Ref<IslandVisual>>& Islands() const { return _Islands; }
    Ref<RenderTexture> CloudsCutout() const { return _CloudsCutout; }

    /// The camera shows the whole archipelago.
    bool ArchipelagoMode() const;
    /// Jobs are queued or running.
    bool HasJobs() const;
    /// False while the HUD's progress bar animates, a fight result waits to be shown or jobs run.
    bool InteractionsAllowed() const;
    bool IsFinishingIsland() const { return _FinishingIsland; }
    /// A device setting.
    bool HasSeenEndOfContentPop() const;
    void SetHasSeenEndOfContentPop(bool seen);

    /// Has the map refreshed once no job runs.
    void SetDirty();
    /// The same at once.
    void ForceUpdate();
    /// Queues a camera flight. Zoom 0 is the overview, 1 the preferred island zoom, -1 keeps the zoom.
    void MoveCameraToPosition(Vector3 pos, float zoom, float distanceRelatvieTime, Callback<void()> onFinish = nullptr);
    void MoveCameraToEmergencyCallOnIsland(Ref<IslandConfig> config, const std::string& playerId,
                                           Callback<void()> onFinish = nullptr);
    void PlayMusic();
    void ShowDottedLines(bool show);
    /// Plays the unlock of the first unlocked group whose cut-out is still off.
    Routine FixCloudIssue();

    // Finishing the island

    bool CanFinishIsland() const;
    /// Plays the end-boss dialogs once per island.
    void PlayIslandEndBossDialogs();
    /// Starts the island-finished sequence.
    void IslandIsDone();
    /// Opens the island information for the island of `state`.
    void ShowIsland(const IslandState& state);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;

    void BuildIslands();
    void AddIsland(const Ref<IslandConfig>& config, const struct IslandGroup& group);
    void PreloadTemplates();
    void SetupCloudCutout();
    void PlaceCamera();
    Vector3 FindCurrentCampPosition() const;
    void UpdateAmbience();
    void SetCurrentIslandIfChanged();
    Ref<IslandVisual> FindIsland(std::string_view configId) const;
    void QueueJob(Routine job);

    Routine UpdateDirty();
    Routine UpdateIslandGroups();
    Routine PlayEndBossDialogsJob();
    Routine FinishingIsland();
    Routine ShowRewardsForFinishingIsland(std::vector<GameItemReward> sortedRewards);
    Routine PlayIslandFinishedDialogs();
    Routine EnterPlayername();
    Routine AutoForward();
    Routine ShowIslandJob(Ref<IslandVisual> visual, Shared<IslandState> state);
    Routine PlayFireworks(Ref<IslandVisual> visual);

    Ref<Vantreel::ArchipelagoConfig> _ArchipelagoConfig;
    Ref<ChildIdMap> _Clouds;
    Ref<CoroutineRunner> _CoroutineController;
    Ref<Vantreel::IslandCamera> _IslandCamera;
    Ref<RenderTexture> _CloudsCutout;
    SoundHandle _WaterHandle;
    SoundHandle _WindHandle;
    std::vector<Ref<IslandVisual>> _Islands;
    std::vector<WeakAssetReference> _Preloaded;
    bool _Dirty = true;
    FinishingData _IslandFinishData;
    bool _FinishingIsland = false;

    static inline Ref<ArchipelagoView> _Instance;
    static inline Ref<IslandVisual> _CurrentIsland;
};

} // namespace Vantreel
