#pragma once

#include "framework/statemachines/ActivityState.h"

namespace Engine {
class Image;
}

namespace Vantreel {

class AudioCueConfig;
class LocalizeTextAssigner;
class UIList;

/// The root of a button's style template: the parts that a `UIButton` fills, and which of them each state shows.
class UIButtonStyle final : public SceneBehaviour {
    REFLECTED(UIButtonStyle, SceneBehaviour);

public:
    ENUM(ELayout, Title, Icon, IconsTitle, CurrencyList, BigCurrencyList, RarityLevel);
    ENUM(EState, None = -1, Normal, Pressed, Inactive, Busy);

    std::vector<Ref<Image>> Icon;
    std::vector<Ref<LocalizeTextAssigner>> Title;
    std::vector<Ref<Component>> OptionalDataObjects;
    std::vector<Ref<UIList>> List;
    std::vector<Ref<Image>> GlintImages;

    /// Screens fill these themselves.
    Ref<LocalizeTextAssigner> TxtLevel;
    Ref<SceneObject> TextLevelObject;
    Ref<LocalizeTextAssigner> TxtAmount;
    Ref<SceneObject> TextAmountObject;
    Ref<Image> RarityImage;

    Ref<AudioCueConfig> TapSound;
    /// The back key clicks the button, usable or not.
    bool FireOnBackPressed = false;

    ActivityStateProperty<ELayout> ViewState;
    ActivityStateProperty<EState> State;

    /// `None` until the style is initialised.
    EState ButtonState() const { return _State ? _State.State() : EState::None; }
    void SetButtonState(EState state);
    void ApplyLayout(ELayout layout);

    /// Silent in the inactive state.
    void PlaySound() const;

private:
    void WhenCreated() override;
    void Init();

    ActivityState<ELayout> _ViewState;
    ActivityState<EState> _State;
};

/// Scales a button's look for a press, or back. A missing one is ignored.
void TweenPressScale(Ref<Transform> look, bool isPressed);

} // namespace Vantreel
