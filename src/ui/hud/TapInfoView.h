#pragma once

#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "framework/Vantreel.h"
#include "framework/core/SafeDelegate.h"
#include "ui/hud/ClearShiftSearch.h"

namespace Engine {
class Animator;
class Graphic;
class Sprite;
} // namespace Engine

namespace Vantreel {

class UIButton;
class WorldWidget;

/// The one pop-up of up to three buttons over a tapped world object. It follows its target, picks the layout for the
/// number of buttons and hides itself when the player taps elsewhere. All of its operations are static.
class TapInfoView final : public SceneBehaviour {
    REFLECTED(TapInfoView, SceneBehaviour);

public:
    /// One slot; a slot without a callback is empty.
    struct UIButtonSettings {
        /// Empty for the pop-up's `DefaultStyle`.
        Ref<SceneObject> ButtonStyle;
        Ref<Sprite> Icon;
        SafeDelegate<> Delgate;
        bool Busy = false;
        bool Interactable = false;

        UIButtonSettings() = default;
        UIButtonSettings(Ref<SceneObject> style, Ref<Sprite> icon, SafeDelegate<> deleg, bool busy, bool interactable)
            : ButtonStyle(style), Icon(icon), Delgate(std::move(deleg)), Busy(busy), Interactable(interactable) {}
    };

    Ref<SceneObject> DefaultStyle;
    /// Plays "Appear" on every show.
    Ref<Engine::Animator> Animator;
    /// The layout groups for one, two and three buttons.
    Ref<SceneObject> Buttons1;
    Ref<SceneObject> Buttons2;
    Ref<SceneObject> Buttons3;
    /// Each holds its slot's button in every layout group that has the slot.
    std::vector<Ref<UIButton>> ButtonsA;
    std::vector<Ref<UIButton>> ButtonsB;
    std::vector<Ref<UIButton>> ButtonsC;

    /// Made hidden on first use, on the world-widget canvas; empty when it cannot be made.
    static Ref<TapInfoView> Instance();
    /// The pop-up while it shows; never makes one.
    static Ref<TapInfoView> Shown();
    static void DestroyInstance();

    /// Three slots of the default style, not busy and interactable.
    static void Show(Ref<Transform> target, bool hideOnTap, SafeDelegate<> clickedA, Ref<Sprite> iconA,
                     SafeDelegate<> clickedB, Ref<Sprite> iconB, SafeDelegate<> clickedC, Ref<Sprite> iconC,
                     Ref<Object> userdata = nullptr);
    static void Show1(Ref<Transform> target, bool hideOnTap, UIButtonSettings settingsA,
                      Ref<Object> userdata = nullptr);
    /// With `busyUpdateOnly`, a show for the current target that changes no busy state changes nothing, so that a
    /// caller may refresh the busy states in every frame.
    static void Show2(Ref<Transform> target, bool hideOnTap, UIButtonSettings settingsA, UIButtonSettings settingsB,
                      Ref<Object> userdata = nullptr, bool busyUpdateOnly = false);
    static void Show3(Ref<Transform> target, bool hideOnTap, UIButtonSettings settingsA, UIButtonSettings settingsB,
                      UIButtonSettings settingsC, Ref<Object> userdata = nullptr);

    /// These three never make the pop-up.
    static void Hide();
    static void HideIfTargetIs(const Object& target);
    static void SetInteractable(bool set);

    static Ref<Object> Userdata();
    static bool IsShowing();
    static Ref<Transform> Target();
    /// Two missing ones count as the same.
    static bool IsTarget(Ref<Transform> target);

    /// How often the place of the buttons has been searched: only in a frame in which something that the search reads
    /// (the buttons where they stand over the target, the screen, the areas that they keep clear of) has changed.
    int PlaceSearches() const { return _PlaceSearches; }

    void EXTERNAL_OnClickA();
    void EXTERNAL_OnClickB();
    void EXTERNAL_OnClickC();

private:
    void WhenCreated() override;
    void WhenLateUpdated() override;

    void ShowInt(Ref<Transform> target, bool hideOnTap, const UIButtonSettings& a, const UIButtonSettings& b,
                 const UIButtonSettings& c, Ref<Object> userdata, bool busyUpdateOnly);
    void HideInt();
    void ActivateButtons(int count);
    void KeepButtonsWithinReach();
    Ref<SceneObject> ActiveButtons() const;
    /// Screen rectangles, widened by the clearance, that the buttons are to stay out of.
    void CollectKeepOutAreas(std::vector<Rect>& areas) const;
    bool IsInTheWay(const Graphic& graphic) const;
    bool TapHides() const;
    void OnClick(const SafeDelegate<>& clicked) const;

    static void SetStyle(const std::vector<Ref<UIButton>>& targets, Ref<SceneObject> style);
    static void SetIcon(const std::vector<Ref<UIButton>>& targets, Ref<Sprite> icon);
    static void SetBusy(const std::vector<Ref<UIButton>>& targets, bool busy);
    static void SetInteractable(const std::vector<Ref<UIButton>>& targets, bool interact);
    static bool HasBusyChanged(const std::vector<Ref<UIButton>>& targets, bool busy);

    static inline Ref<TapInfoView> _Instance;

    Ref<Transform> _Target;
    SafeDelegate<> _ClickedA;
    SafeDelegate<> _ClickedB;
    SafeDelegate<> _ClickedC;
    Ref<Object> _Userdata;
    bool _HideOnTap = true;
    /// Taps hide the pop-up only in frames after this one.
    int _IgnoreTapHideUntilFrame = -1;
    /// -1 for none.
    int _HideOnFrame = -1;
    Ref<WorldWidget> _WorldWidget;

    /// What a search of the buttons' place reads: the buttons and a tutorial's pointer at one where they stand
    /// unshifted, the screen within its margin, and the areas to keep clear of, all in screen pixels.
    struct PlaceInputs {
        std::vector<Rect> Buttons;
        Rect ScreenArea;
        std::vector<Rect> KeepOut;

        bool operator==(const PlaceInputs&) const = default;
    };
    /// This frame's, and those of the last search with the shift in screen pixels that it found.
    PlaceInputs _Read;
    std::optional<PlaceInputs> _Searched;
    std::optional<Vector2> _SearchedShift;
    ClearShiftSearch _PlaceSearch;
    int _PlaceSearches = 0;
};

} // namespace Vantreel
