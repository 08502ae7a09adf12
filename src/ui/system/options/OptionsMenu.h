#pragma once

#include "app/config/QualityConfig.h"
#include "framework/statemachines/ActivityState.h"
#include "ui/menus/UIMenu.h"
#include "ui/system/popups/EnterPlayernamePopUp.h"

namespace Vantreel {

class LocalizeTextAssigner;
class UIButton;

/// The player's settings. The sound switches act at once; they and the quality are stored when the menu closes.
class OptionsMenu final : public UIMenu<OptionsMenu> {
    REFLECTED(OptionsMenu, UIMenu<OptionsMenu>);

public:
    ENUM(EToggle, Enabled, Disabled);
    ENUM(EPlatformToggle, iOS, Android);

    ActivityStateProperty<EToggle> SoundEffectsToggle;
    ActivityStateProperty<EToggle> SoundMusicToggle;
    ActivityStateProperty<EToggle> VideoReplayFeatureToggle;
    ActivityStateProperty<EPlatformToggle> AchievementsToggle;
    Ref<SceneObject> SignOutOptionAndroid;
    /// Both are always hidden.
    Ref<SceneObject> CheatsButton;
    Ref<SceneObject> LevelSelectionButton;
    Ref<UIButton> LanguageButton;
    std::vector<Ref<UIButton>> VideoReplayButton;
    Ref<UIButton> QualityButton;
    /// By `EDefaultQuality`; the button steps through these.
    std::vector<Ref<LocalizeTextAsset>> QualityTexts;
    /// Their own texts take the value as {0}.
    Ref<LocalizeTextAssigner> textPlayerName;
    Ref<LocalizeTextAssigner> textPlayerID;

    void Refresh();

    // The sound handlers are named after the state in which their control is shown, and leave it.
    void OnClickSoundEffectsEnabled();
    void OnClickSoundEffectsDisabled();
    void OnClickSoundMusicEnabled();
    void OnClickSoundMusicDisabled();
    void OnClickVideoReplayFeatureEnabled();
    void OnClickVideoReplayFeatureDisabled();
    void OnClickQualitySettings();
    void OnClickLanguage();
    void OnEditNameClicked();
    void OnClickDataPrivacy();
    void OnClickHelpSupport();
    void OnClickTermsOfUse();
    void ShowGameCenter();
    void SignOut();
    void OnClickCredits();
    /// Accounts are the platform's business, so there is nothing to open.
    void OnClickAccounts() {}
    void OnClickCheatMenu();
    void OnClickLevelMenu();

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void OnShowing() override;
    void OnClosing() override;

    void OnPlayernameChanged(const EnterPlayernamePopUp::NameChangedSignal& signal);
    void StopListeningToName();

    Ref<SceneObject> _EditPlayerNameBtn;
    ActivityState<EToggle> _SoundEffectsState;
    ActivityState<EToggle> _SoundMusicState;
    ActivityState<EToggle> _VideoReplayFeatureState;
    ActivityState<EPlatformToggle> _AchievementsToggle;
    EDefaultQuality _QualityLevel = EDefaultQuality::Special;
};

} // namespace Vantreel
