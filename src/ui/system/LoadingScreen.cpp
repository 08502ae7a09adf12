/*
 * Covers a level change with a picture, hints and names, and takes them away again. StartLoading
 * and EndLoading hand the Cover and Uncover coroutines to Replace, which first stops the screen's
 * running routines and its fade. Cover picks the content before it fades in; Uncover fades out,
 * unloads the picture and destroys the screen. The alpha of CanvasGroup doubles as the record of
 * whether the screen is up. The first-start flag and the bundle name are static, so they outlive
 * each screen.
 */
#include "ui/system/LoadingScreen.h"

#include "app/ApplicationMain.h"
#include "engine/rendering/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Dbg.h"
#include "framework/core/DontDestroyOnLoad.h"
#include "framework/core/Globals.h"
#include "framework/core/SeededRandom.h"
#include "game/level/LevelMetaDataLibrary.h"
#include "game/session/GameMainParameters.h"
#include "metagame/island/GameModeConfig.h"
#include "metagame/island/IslandMissionConfig.h"
#include "ui/currency/ResourceBar.h"
#include "ui/hud/GamePlayHintUI.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIUtils.h"

namespace Vantreel {
namespace {

constexpr float FirstFadeInSeconds = 3;
constexpr float FailSafeSeconds = 45;

// Shared by all loadings, so the draws go on from one screen to the next instead of starting again
// at the seed.
SeededRandom hintRandom{1};

// Null entries are skipped before the predicate sees them, and null comes back when no entry fits.
template <class Predicate>
Ref<LoadingScreenConfig> FirstOf(std::span<const Ref<LoadingScreenConfig>> configs, Predicate hasIt) {
    const auto found =
        std::ranges::find_if(configs, [&](Ref<LoadingScreenConfig> config) { return config && hasIt(*config); });
    return found == configs.end() ? nullptr : *found;
}

// The first entry whose path contains the name decides, even if it has no configuration. An empty
// name would match the first entry, but InitLoadingScreen returns before that.
Ref<LoadingScreenConfig> ConfigOfLevel(const LevelMetaDataLibrary& library, const std::string& levelName) {
    for (const auto& entry : library.Entries) {
        if (ContentManager::ToPath(entry->LevelLink).find(levelName) != std::string::npos) {
            return entry->LoadingScreenConfig;
        }
    }
    return nullptr;
}

} // namespace

REFLECT(LoadingScreen, type) {
    type.FIELD(CanvasGroup).FIELD(BGImage).FIELD(Hint).FIELD(HintBackground).FIELD(IslandName).FIELD(LevelName);
    type.FIELD(RescueScreen).FIELD(CollectScreen).FIELD(ReactivateScreen).FIELD(OnslaughtScreen);
    type.FIELD(FadeInDuration).FIELD(FadeOutDuration);
    type.FIELD(EmergencyCallYourCampLoadingLoca).FIELD(EmergencyCallOtherCampLoadingLoca);
}

GLOBAL(LoadingScreen, "Assets/Prefabs/Globals/LoadingScreen.prefab",
       GlobalAttribute::EFallback::CreateDefaultWithError);

Ref<LoadingScreen> LoadingScreen::Instance() {
    return Globals<LoadingScreen>::Instance();
}

void LoadingScreen::WhenCreated() {
    Utils::SafeDontDestroyOnLoad(GetSceneObject());
    GetSceneObject().SetActive(false);
    // Alpha 0 makes IsFadedOut true, so the first Cover fades in instead of jumping to full.
    CanvasGroup->SetAlpha(0);
}

void LoadingScreen::WhenStarted() {
    GetTransform().SetParent(nullptr);
}

Shared<SafeCoroutine> LoadingScreen::StartLoading(std::string levelName,
                                                  Shared<GameMainParameters> gameMainParameters) {
    GamePlayHintUI::CloseHint();
    if (const Ref<ResourceBar> bar = ResourceBar::Instance()) {
        bar->SetGlobalHidden(true);
    }
    const Ref<LoadingScreen> screen = Instance();
    return screen->Replace(screen->Cover(std::move(levelName), std::move(gameMainParameters)));
}

Shared<SafeCoroutine> LoadingScreen::EndLoading() {
    const Ref<LoadingScreen> screen = Instance();
    return screen->Replace(screen->Uncover());
}

void LoadingScreen::StartEndFailSafe() {
    if (Globals<LoadingScreen>::IsInstantiated()) {
        // Started beside the current routine, not through Replace, so a Cover in progress goes on.
        // A later Replace stops this wait too.
        StartSafeCoroutine(Instance(), Instance()->EndLoadingFailSafe());
    }
}

bool LoadingScreen::IsFadedOut() const {
    return CanvasGroup->Alpha() <= 0;
}

// Jumps to the opposite alpha first, then tweens. It runs on unscaled time to match the
// RealSeconds waits of Cover and Uncover, which set the final alpha themselves.
void LoadingScreen::Fade(bool fadeIn, float duration) {
    CanvasGroup->SetAlpha(fadeIn ? 0.0f : 1.0f);
    Tweens::Fade(CanvasGroup, fadeIn ? 1.0f : 0.0f, duration).SetUnscaled();
}

// A fade that went on would uncover the next loading.
Shared<SafeCoroutine> LoadingScreen::Replace(Routine routine) {
    StopAllRoutines();
    Tweens::KillOf(CanvasGroup);
    GetSceneObject().SetActive(true);
    return StartSafeCoroutine(this, std::move(routine));
}

Routine LoadingScreen::Cover(std::string levelName, Shared<GameMainParameters> parameters) {
    InitLoadingScreen(levelName, parameters);
    // A loading that interrupts Uncover at alpha 0.3 skips the fade and goes straight to 1; Fade
    // would first drop the screen to 0 and bare the scene.
    if (IsFadedOut()) {
        const float seconds = _IsFirstStart ? FirstFadeInSeconds : FadeInDuration;
        Fade(true, seconds);
        co_yield RealSeconds(seconds);
    }
    CanvasGroup->SetAlpha(1);
    // Cleared only here because the setup above reads it; a first fade that is cut short leaves it
    // set.
    _IsFirstStart = false;
}

Routine LoadingScreen::Uncover() {
    Fade(false, FadeOutDuration);
    co_yield RealSeconds(FadeOutDuration);
    CanvasGroup->SetAlpha(0);
    // Must come before the texture is cleared, since it unloads only while BGImage has one. The
    // destruction comes last because it ends the object this coroutine works on.
    ReleaseBackgroundImage();
    BGImage->SetTexture(nullptr);
    DestroyImmediate(GetSceneObject());
}

Routine LoadingScreen::EndLoadingFailSafe() {
    co_yield RealSeconds(FailSafeSeconds);
    // Does nothing while a level still loads or once the screen is transparent.
    if (!ApplicationMain::IsLoadingLevel() && !IsFadedOut()) {
        Dbg::Error("EndLoadingFailSafe triggered.");
        StartSafeCoroutine(this, Uncover());
    }
}

void LoadingScreen::InitLoadingScreen(const std::string& levelName, const Shared<GameMainParameters>& parameters) {
    const Ref<LevelMetaDataLibrary> library = levelName.empty() ? nullptr : LevelMetaDataLibrary::Instance();
    if (!library) {
        return;
    }
    const Ref<IslandMissionConfig> mission = parameters ? parameters->Mission : nullptr;
    // Each part searches this list by itself, so one screen can mix sources: if the mode has only
    // hints and the level only a picture, both are used. The default must stay last, as
    // SetupSidemission cuts it off.
    const Configs configs{mission ? mission->LoadingScreenConfig : nullptr,
                          mission && mission->GameModeCfg ? mission->GameModeCfg->LoadingConfig : nullptr,
                          ConfigOfLevel(*library, levelName),
                          _IsFirstStart ? library->FirstLoadingScreenConfig : library->DefaultLoadingScreenConfig};

    const bool isSideMission = SetupSidemission(configs);
    SetupBackgroundImage(configs);
    HintBackground->SetActive(!isSideMission && SetupHints(configs, parameters));
    SetupName(*IslandName, configs, &LoadingScreenConfig::IslandName);
    SetupName(*LevelName, configs, &LoadingScreenConfig::LevelName);
}

bool LoadingScreen::SetupSidemission(const Configs& configs) const {
    using EType = LoadingScreenConfig::ELoadingScreenType;
    // Keeps the first three of the four entries, so the default configuration cannot bring up a
    // panel.
    const auto allButDefault = std::span(configs).first(configs.size() - 1);
    const Ref<LoadingScreenConfig> config =
        FirstOf(allButDefault, std::mem_fn(&LoadingScreenConfig::UseSideMissionScreen));
    const auto isChosen = [&](EType type) { return config && config->Type == type; };

    UIUtils::SetActive(CollectScreen, isChosen(EType::Collect));
    UIUtils::SetActive(ReactivateScreen, isChosen(EType::Reactivate));
    UIUtils::SetActive(RescueScreen, isChosen(EType::Rescue));
    UIUtils::SetActive(OnslaughtScreen, isChosen(EType::Onslaught));
    return config != nullptr;
}

void LoadingScreen::SetupBackgroundImage(const Configs& configs) {
    const auto config = FirstOf(
        configs, [](const LoadingScreenConfig& candidate) { return !candidate.BackgroundImage.IsNullOrEmpty(); });
    if (!config) {
        // A picture that is still up stays, and is released at the end.
        return;
    }
    // Loaded first, so that a bundle which holds both pictures stays open.
    const Ref<Texture> picture = ContentManager::Load<Texture>(config->BackgroundImage);
    ReleaseBackgroundImage();
    _BackgroundImageRef = config->BackgroundImage;
    BGImage->SetTexture(picture);
    if (const auto entry = ContentManager::ToEntry(_BackgroundImageRef)) {
        _BackgroundAssetBundle = entry->BundleName;
    }
}

bool LoadingScreen::SetupHints(const Configs& configs, const Shared<GameMainParameters>& parameters) const {
    const ELevelMode mode = parameters ? parameters->LevelMode : ELevelMode::Invalid;
    if (mode == ELevelMode::EmergencyCallOtherCamp) {
        // The parameters cannot be null here, as null gives the mode Invalid above.
        Hint->SetLocaWithArgs(EmergencyCallOtherCampLoadingLoca, {parameters->CampPlayerName});
        return true;
    }
    if (mode == ELevelMode::EmergencyCallYourCamp) {
        Hint->SetLoca(EmergencyCallYourCampLoadingLoca);
        return true;
    }

    const auto config = FirstOf(configs, [](const LoadingScreenConfig& candidate) { return !candidate.Hints.empty(); });
    // The first start shows no hint from the configurations; the two camp texts above are not held
    // back.
    if (_IsFirstStart || !config) {
        return false;
    }
    Hint->SetLoca(config->Hints[hintRandom.Next(static_cast<int>(config->Hints.size()))]);
    return true;
}

// The member pointer chooses which name to look up, so the same search serves both labels.
void LoadingScreen::SetupName(TextLabel& label, const Configs& configs,
                              Ref<LocalizeTextAsset> LoadingScreenConfig::* name) {
    const auto config =
        FirstOf(configs, [&](const LoadingScreenConfig& candidate) { return candidate.*name != nullptr; });
    const bool isShown = config && !_IsFirstStart;
    label.GetSceneObject().SetActive(isShown);
    if (isShown) {
        label.SetText(Localize(*config.*name));
    }
}

void LoadingScreen::ReleaseBackgroundImage() {
    // A texture without a reference was not loaded here, so it is not unloaded. Clearing the
    // reference afterwards makes a second call unload nothing.
    if (BGImage->GetTexture() && !_BackgroundImageRef.IsNullOrEmpty()) {
        ContentManager::Unload(_BackgroundImageRef);
    }
    _BackgroundImageRef = {};
}

} // namespace Vantreel
