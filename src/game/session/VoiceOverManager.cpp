/*
 * Indexes voice cues by a hash of the line's name and plays one line at a time. `WhenCreated`
 * scans the asset folders into `_HashToAssetGuid`; `Play` stops the current line and looks for the
 * new one among the preloaded cues, then in that index. `WhenUpdated` watches the current handle
 * to hold or release the mixer snapshot. `Stop`, the unload hook and `GetCurrentDialogDelay` test
 * that the manager exists, so they may run without one.
 */
#include "game/session/VoiceOverManager.h"

#include "framework/audio/AudioCueConfig.h"
#include "framework/audio/SoundManager.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Dbg.h"
#include "framework/core/Globals.h"
#include "framework/core/Hooks.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/util/ZzzVantreelExtensions.h"
#include "metagame/items/BaseGameItemConfig.h"

namespace Vantreel {

REFLECT(VoiceOverManager, type) {}

GLOBAL(VoiceOverManager);
HOOK(SceneUnloading, VoiceOverManager::OnSceneUnloading);

namespace {

using Manager = Globals<VoiceOverManager>;

constexpr const char* SelectSuffix = "_Select";
constexpr const char* RewardSuffix = "_Reward_Screen";
constexpr std::array DialogVoiceOverPaths{"Assets/Audio/Voice/Game_Entry_Dialog", "Assets/Audio/Voice/Island_Dialog"};
constexpr const char* HeroVoiceOverPath = "Assets/Audio/Voice/Heroes";
constexpr std::string_view CueSuffix = "_Cue";
constexpr std::string_view HeroPrefix = "Vo_";
constexpr const char* DialogSnapshot = "Dialog";
constexpr float SnapshotReleaseSeconds = 1.0f;

AssetFileTable::EntryList AssetsIn(std::string_view folder) {
    return ContentManager::FindAssets(folder, {}, "asset", ESearchOption::AllDirectories);
}

// `Intro_Cue` gives `Intro`, and a name without the suffix gives nothing. The result is a view
// into the argument, so it must not outlive those characters.
std::optional<std::string_view> DialogLineOf(std::string_view cueName) {
    if (!cueName.ends_with(CueSuffix)) {
        return std::nullopt;
    }
    return cueName.substr(0, cueName.size() - CueSuffix.size());
}

// `Vo_Ada_Select_Cue` loses `Vo_` and then `_Cue`, which leaves `Ada_Select`, the name that
// `PlayHeroSelect` builds for an item called `Ada`. Hero cues with neither suffix stay out of the
// index.
std::optional<std::string_view> HeroLineOf(std::string_view cueName) {
    const auto line = cueName.starts_with(HeroPrefix) ? DialogLineOf(cueName.substr(HeroPrefix.size())) : std::nullopt;
    return line && (line->ends_with(SelectSuffix) || line->ends_with(RewardSuffix)) ? line : std::nullopt;
}

} // namespace

void VoiceOverManager::Init() {
    Manager::Create();
}

void VoiceOverManager::WhenCreated() {
    const auto listLines = [this](std::string_view folder, auto lineOf) {
        for (const auto& asset : AssetsIn(folder)) {
            if (const std::optional<std::string_view> line = lineOf(asset->AssetNameWithoutExtension)) {
                // The first asset keeps its hash, so on a duplicate name or a collision the
                // dialogue folders, which are listed first, win over the hero folder.
                _HashToAssetGuid.try_emplace(GetHash(*line), asset->AssetGuid);
            }
        }
    };
    for (const char* folder : DialogVoiceOverPaths) {
        listLines(folder, DialogLineOf);
    }
    listLines(HeroVoiceOverPath, HeroLineOf);
    if (_HashToAssetGuid.empty()) {
        Dbg::Error(this, "No voice over assets found.");
    }
}

void VoiceOverManager::WhenUpdated() {
    const bool isSpeaking = _CurrentVoiceOver.IsValid();
    // The snapshot is requested again in each frame of speech, and once more in the first silent
    // frame, this time with the release time. After that frame nothing is requested until a line
    // plays.
    if (isSpeaking || _WasSpeaking) {
        SoundManager::Snapshot(DialogSnapshot, isSpeaking ? 0.0f : SnapshotReleaseSeconds);
    }
    _WasSpeaking = isSpeaking;
}

void VoiceOverManager::OnSceneUnloading() {
    if (!Manager::IsInstantiated()) {
        return;
    }
    // Stops the line before the loop can unload the cue that it plays from.
    Stop();
    for (const auto& [hash, cue] : std::exchange(Manager::Instance()->_PreloadedVoiceOver, {})) {
        ContentManager::Unload(cue);
    }
}

std::uint32_t VoiceOverManager::GetHash(std::string_view voName) {
    return ZzzVantreelExtensions::GetFNV1a(voName);
}

std::optional<WeakAssetReference> VoiceOverManager::GetVoiceOverForText(std::string_view voName) {
    const auto& guids = Manager::Instance()->_HashToAssetGuid;
    const auto found = guids.find(GetHash(voName));
    return found == guids.end() ? std::nullopt : std::optional(WeakAssetReference::CreateFromGUID(found->second));
}

void VoiceOverManager::Preload(Ref<LocalizeTextAsset> textToShow) {
    if (!textToShow) {
        return;
    }
    auto& preloaded = Manager::Instance()->_PreloadedVoiceOver;
    const std::uint32_t hash = GetHash(textToShow->Name());
    const std::optional<WeakAssetReference> cue = GetVoiceOverForText(textToShow->Name());
    // Testing `contains` before loading means that a text preloaded twice is loaded once, which
    // matches its single `Unload`. A failed load is not recorded, so a later call tries again.
    if (cue && !preloaded.contains(hash) && ContentManager::Load<AudioCueConfig>(*cue)) {
        preloaded.emplace(hash, *cue);
    }
}

void VoiceOverManager::PlayDialog(Ref<LocalizeTextAsset> locaAsset) {
    locaAsset ? Manager::Instance()->Play(locaAsset->Name()) : Stop();
}

void VoiceOverManager::PlayHeroSelect(Ref<BaseGameItemConfig> heroItem) {
    heroItem ? Manager::Instance()->Play(heroItem->Name() + SelectSuffix) : Stop();
}

void VoiceOverManager::PlayHeroRewardScreen(Ref<BaseGameItemConfig> heroItem) {
    heroItem ? Manager::Instance()->Play(heroItem->Name() + RewardSuffix) : Stop();
}

void VoiceOverManager::Play(std::string_view voName) {
    Stop();
    const auto preloaded = _PreloadedVoiceOver.find(GetHash(voName));
    const auto reference = preloaded != _PreloadedVoiceOver.end() ? preloaded->second : GetVoiceOverForText(voName);
    if (const Ref<AudioCueConfig> cue = reference ? reference->Load<AudioCueConfig>() : nullptr) {
        _CurrentVoiceOver = SoundManager::Play(cue);
    }
}

void VoiceOverManager::Stop() {
    if (Manager::IsInstantiated()) {
        // The exchange leaves an empty handle behind, so nothing keeps referring to the stopped
        // sound.
        std::exchange(Manager::Instance()->_CurrentVoiceOver, {}).Stop(/*asAuthored=*/false);
    }
}

float VoiceOverManager::GetCurrentDialogDelay() {
    return Manager::IsInstantiated() ? Manager::Instance()->_CurrentVoiceOver.ReturnTime() - Time::GameTime() : -1.0f;
}

} // namespace Vantreel
