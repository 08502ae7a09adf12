#pragma once

#include "engine/tween/Tween.h"
#include "framework/content/WeakAssetReference.h"
#include "framework/core/ApplicationUtils.h"
#include "ui/menus/MenuTypes.h"
#include "ui/menus/UIBase.h"
#include "ui/menus/stack/WindowSettings.h"

namespace Engine {
class Canvas;
class CanvasGroup;
} // namespace Engine

namespace Vantreel {

class GlobalSoundConfig;
class IShowMenuCommand;
class ResourceBarSpawner;

/// What all menus share: their kind, their visibility, and the show and hide sequences that the menu manager starts.
/// A menu class derives from `UIMenu`. It starts hidden and inactive, and never shows or hides itself.
class UIMenuBase : public UIBase {
    REFLECTED(UIMenuBase, UIBase);

public:
    EMenuKind MenuKind = EMenuKind::RootMenu;
    /// Gameplay hints are hidden while this menu is the topmost.
    bool HideGameHints = false;
    /// A pop-up may be queued again while it is already active or queued.
    bool CanQueueMultiple = true;
    /// The global sounds stand in for those that the menu lacks.
    bool PlayDefaultSound = true;
    WeakAssetReference MenuOpenSound;
    WeakAssetReference MenuCloseSound;
    /// Without this, the three background switches all count as on.
    bool OverrideDefaultBehaviour = false;
    /// Creates the window of `WindowSettings`, with its heading and close button.
    bool Window = false;
    Vantreel::WindowSettings WindowSettings;
    /// Each list plays as one sequence.
    std::vector<Ref<StateTransitionTween>> ShowTweens;
    std::vector<Ref<StateTransitionTween>> HideTweens;

    bool BlurredScreenshot() const { return !OverrideDefaultBehaviour || _BlurredScreenshot; }
    bool DarkenedBackground() const { return !OverrideDefaultBehaviour || _DarkenedBackground; }
    bool CloseMenuOnOutsideClick() const { return !OverrideDefaultBehaviour || _CloseOnOutsideClick; }
    bool HasBackgroundEventHandler() const;

    EMenuVisibility Visibility() const { return _Visibility; }
    EMenuTransitionDetails TransitionDetails() const { return _TransitionDetails; }
    bool IsTransitioning() const;
    /// Also true while the menu waits as the manager's next one.
    bool ShowingOrShown() const;

    Ref<Canvas> GetCanvas() const { return _Canvas; }
    Ref<CanvasGroup> GetCanvasGroup() const { return _CanvasGroup; }

    /// Follows the menu's place in the stack. Asynchronous and error pop-ups do not pass it on to their canvas.
    virtual int CanvasOrder() const { return _CanvasOrder; }
    virtual void SetCanvasOrder(int order);

    std::string_view MenuTypeName() const { return GetType().Name(); }
    std::string ToString() const override;
    void CreatePreview() override;

    /// From its showing until its hiding, and until the next level unload.
    bool HearsBackKey() const;
    /// Whether a press of the back key is for `menu` (none for a listener outside every menu), which then takes it: the
    /// topmost menu of the stack that hears the key, or, when none does, the first listener that asks.
    static bool TakeBackKey(const ApplicationUtils::BackKeyPressedEvent& press, const UIMenuBase* menu);

    /// Asks the manager to close the menu, which it does only to one that is fully shown.
    virtual void Close() = 0;

    // For the menu manager and its commands.
    void OnShowFromManager(EMenuTransitionDetails transitionDetails);
    void OnHideFromManager(EMenuTransitionDetails transitionDetails);
    void OnClickedBackgroundFromManager() { OnClickedBackground(); }
    void OnPlayerStateChangedFromManager() { OnPlayerStateChanged(); }
    /// Shows the menu again as it is now.
    virtual Shared<IShowMenuCommand> GetRestoreShowCommand() = 0;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

    /// An override of these five calls the base. Its exception is logged, and the sequence goes on.
    /// Suspending and restoring run them too, all but `OnClosing`.
    virtual void OnShowing();
    virtual void OnShown();
    virtual void OnHiding();
    virtual void OnClosing();
    virtual void OnHidden();

    /// Only the topmost menu hears these two.
    virtual void OnPlayerStateChanged() {}
    virtual void OnClickedBackground() { Close(); }
    /// The topmost menu that is showing or shown hears the back key; the menus below it do not.
    virtual void OnBackBtnClicked(const ApplicationUtils::BackKeyPressedEvent& event) = 0;

    /// The transition ends when the tween completes or is killed, and at once with an empty one.
    /// A menu may open while game time stands still, so the tween should be unscaled.
    virtual Tween PlayShowTween();
    virtual Tween PlayHideTween();

    /// The show sequence, with `showingStep` in the place of `OnShowing`.
    void RunShowSequence(EMenuTransitionDetails transitionDetails, const std::function<void()>& showingStep);

    // The typed menus' way to the manager, which may be gone while the application quits.
    static Ref<UIMenuBase> FindInstance(const TypeInfo& type);
    static void RequestShow(Shared<IShowMenuCommand> command);
    static void RequestClose(Ref<UIMenuBase> menu);
    static void CloseAndDestroy(Ref<UIMenuBase> menu);

    Ref<CanvasGroup> _CanvasGroup;
    Ref<ResourceBarSpawner> _Resources;
    bool _BlurredScreenshot = true;
    bool _DarkenedBackground = true;
    bool _CloseOnOutsideClick = true;

private:
    void RunStep(EMenuVisibility outcome, const std::function<void()>& step);
    void OnShownSafe();
    void OnHiddenSafe();
    void OnShownCallback();
    void OnHiddenCallback();

    void ChangeVisibility(EMenuVisibility visibility);
    void HearBackKey(const ApplicationUtils::BackKeyPressedEvent& press);
    void StopListeningToBackKey();
    void PlaySound(const WeakAssetReference& own, WeakAssetReference GlobalSoundConfig::* standard) const;

    void InitTweensFromWindow();
    bool ScalesItsWindow() const;
    bool FadesItsGroup() const;

    Ref<Canvas> _Canvas;
    int _CanvasOrder = 0;
    EMenuVisibility _Visibility = EMenuVisibility::Hidden;
    EMenuTransitionDetails _TransitionDetails = EMenuTransitionDetails::Opening;
    Tween _CachedShowSequence;
    Tween _CachedHideSequence;
};

} // namespace Vantreel
