/*
 * Gathers the island dialogues among its children and starts the one that fits an island and an
 * occasion. Joining is noticed through a signal, while finished and end-boss dialogues are
 * requested by callers, who can follow them through _IsPlayingDialog. Joined and finished
 * occasions pass through MarkPlayed first, which lets each through once per island and device.
 */
#include "tutorial/IslandDialogsManager.h"

#include "engine/storage/Preferences.h"
#include "framework/core/Dbg.h"
#include "framework/core/Globals.h"
#include "framework/signals/Signal.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "tutorial/IslandDialog.h"
#include "ui/map/ArchipelagoView.h"

namespace Vantreel {

REFLECT(IslandDialogsManager, type) {}

GLOBAL(IslandDialogsManager, "Assets/Prefabs/Globals/IslandDialogsManager.prefab",
       GlobalAttribute::EFallback::CreateDefaultWithError);

namespace {

/// The device setting's value once a dialogue was played.
constexpr int Played = 1;

} // namespace

void IslandDialogsManager::WhenCreated() {
    // Only active direct children count, and their order matters, since Choose takes the first
    // match.
    for (const Ref<Transform>& child : GetTransform().Children()) {
        if (!child->GetSceneObject().ActiveSelf()) {
            continue;
        }
        if (const Ref<IslandDialog> dialog = child->GetComponent<IslandDialog>()) {
            _Actions.push_back(dialog);
        }
    }
}

void IslandDialogsManager::WhenStarted() {
    // The manager outlives every level, so its listener must too; a restart drops it with the manager.
    Signal<IslandStatusChangedSignal>::Event +=
        DontUnregisterOnLoad(this, &IslandDialogsManager::OnIslandStatusChanged);
}

void IslandDialogsManager::OnIslandStatusChanged(const IslandStatusChangedSignal& signal) {
    if (!signal.OnIsland) {
        return;
    }
    DEBUG_ONLY(Dbg::Assert(Island::Client().IsValid(), "Joined an island without an island model"));
    PlayIslandJoinedDialogs(Island::Client().Config());
}

// A dialogue without a config fits every island, so one placed before a specific dialogue of the
// same mode hides it. The mode is an int because the header only forward-declares IslandDialog and
// cannot name its nested enum.
Ref<IslandDialog> IslandDialogsManager::Choose(const Ref<IslandConfig>& island, int playMode) const {
    for (const Ref<IslandDialog>& dialog : _Actions) {
        if (dialog && dialog->ShouldPlayForIsland(island) && ToInt(dialog->PlayMode) == playMode) {
            return dialog;
        }
    }
    return nullptr;
}

bool IslandDialogsManager::MarkPlayed(const Ref<IslandConfig>& island, std::string_view occasion) {
    // Island id "isle3" on joining gives "IslandDialogsManager:isle3_Joined"; without an island
    // the id part is empty.
    const std::string key = Format("{0}{1}{2}", KeyPrefix, island ? island->ConfigId() : std::string(), occasion);
    if (Preferences::HasKey(key) && Preferences::GetInt(key) == Played) {
        return false;
    }
    Preferences::SetInt(key, Played);
    Preferences::Save();
    return true;
}

void IslandDialogsManager::PlayIslandJoinedDialogs(Ref<IslandConfig> justJoinedIsland) {
    // The mark is set before a dialogue is looked up, so an island that has none is marked too.
    if (!MarkPlayed(justJoinedIsland, "_Joined")) {
        return;
    }
    if (const Ref<IslandDialog> dialog = Choose(justJoinedIsland, ToInt(IslandDialog::EPlayMode::JoinIsland))) {
        dialog->StartTutorial();
    }
}

bool IslandDialogsManager::PlayIslandFinishedDialogs(Ref<IslandConfig> justFinishedIsland) {
    if (!MarkPlayed(justFinishedIsland, "_Finished")) {
        _IsPlayingDialog = false;
        return false;
    }
    return PlayAndWait(Choose(justFinishedIsland, ToInt(IslandDialog::EPlayMode::FinishIsland)));
}

bool IslandDialogsManager::PlayIslandEndBossDialogs(Ref<IslandConfig> bossIsland) {
    return PlayAndWait(Choose(bossIsland, ToInt(IslandDialog::EPlayMode::IslandBoss)));
}

bool IslandDialogsManager::PlayAndWait(const Ref<IslandDialog>& dialog) {
    if (!dialog) {
        _IsPlayingDialog = false;
        return false;
    }
    dialog->StartTutorial();
    _IsPlayingDialog = true;
    // The flag falls when the last action is done, which ends the wait of whoever polls
    // IsPlayingDialog.
    dialog->OnFinish = {this, [this] { _IsPlayingDialog = false; }};
    return true;
}

} // namespace Vantreel
