#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class IslandConfig;
class IslandDialog;
struct IslandStatusChangedSignal;

/// Plays the dialogues of joining, finishing and the end boss of an island. It holds them as its children, lives for
/// the whole run and remembers on the device which joined and finished dialogues were played.
class IslandDialogsManager final : public SceneBehaviour {
    REFLECTED(IslandDialogsManager, SceneBehaviour);

public:
    /// The device setting that marks a dialogue as played is this, the island config's id and "_Joined" or "_Finished".
    static constexpr std::string_view KeyPrefix = "IslandDialogsManager:";

    /// A finished or end-boss dialogue that the manager started still runs.
    bool IsPlayingDialog() const { return _IsPlayingDialog; }
    /// Once per device. Runs by itself when the player joins an island.
    void PlayIslandJoinedDialogs(Ref<IslandConfig> justJoinedIsland);
    /// Once per device; whether a dialogue was started.
    bool PlayIslandFinishedDialogs(Ref<IslandConfig> justFinishedIsland);
    /// Every time; whether a dialogue was started.
    bool PlayIslandEndBossDialogs(Ref<IslandConfig> bossIsland);

    const std::vector<Ref<IslandDialog>>& Dialogs() const { return _Actions; }

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void OnIslandStatusChanged(const IslandStatusChangedSignal& signal);
    /// The first dialogue, in child order, for the island and the occasion.
    Ref<IslandDialog> Choose(const Ref<IslandConfig>& island, int playMode) const;
    /// Marks the dialogue of the occasion as played; false when it had been played already.
    static bool MarkPlayed(const Ref<IslandConfig>& island, std::string_view occasion);
    bool PlayAndWait(const Ref<IslandDialog>& dialog);

    std::vector<Ref<IslandDialog>> _Actions;
    bool _IsPlayingDialog = false;
};

} // namespace Vantreel
