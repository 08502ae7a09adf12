#pragma once

#include "engine/tween/Ease.h"
#include "framework/statemachines/ActivityState.h"
#include "tutorial/TutorialArrowId.h"

namespace Vantreel {

class LocalizeTextAsset;
class LocalizeTextAssigner;

/// A pointer hint placed in a menu or the world: an arrow in one of four directions or a pointing hand, bouncing, with
/// an optional text. It hands its motion and text to the `TutorialArrow` on its own object.
class TutorialHint final : public SceneBehaviour {
    REFLECTED(TutorialHint, SceneBehaviour);

public:
    ENUM(Direction, Top, Left, Bottom, Right);
    ENUM(EElement, Arrow, Hand);
    ENUM(ShowText, On, Off);

    /// How a hint looks and moves.
    struct Parameters {
        REFLECTED_VALUE(Parameters);

        Direction Dir = Direction::Top;
        EElement Element = EElement::Arrow;
        TutorialArrowId ArrowId = TutorialArrowId::Arrow_Invalid;
        Vector2 BounceDistance;
        /// Seconds of one movement.
        float BounceTime = 0.5f;
        ELoopType LoopType = ELoopType::Yoyo;
        bool HideText = false;
    };

    /// A text for the hint of one arrow.
    struct HintEntry {
        REFLECTED_VALUE(HintEntry);

        TutorialArrowId ArrowId = TutorialArrowId::Arrow_Invalid;
        Ref<LocalizeTextAsset> TextToShow;
    };

    Ref<SceneObject> _Hand;
    Ref<SceneObject> _LeftArrow;
    Ref<SceneObject> _BottomArrow;
    Ref<SceneObject> _RightArrow;
    Ref<SceneObject> _TopArrow;
    std::vector<Ref<LocalizeTextAssigner>> _HintText;
    ActivityStateProperty<Direction> DirectionState;
    ActivityStateProperty<EElement> ElementState;
    ActivityStateProperty<ShowText> ShowTextState;

    /// Configures the hint and its arrow; `registerArrow` enters the arrow into the table of arrows shown by id. A hint
    /// without a `TutorialArrow` on its object switches itself off.
    void Init(const Parameters& parameters, Ref<LocalizeTextAsset> textToShow, bool registerArrow);
    /// Binds the three visible states to their properties, once.
    void InitActivities();

    Direction CurrentDirection() const { return _DirectionState.State(); }
    EElement CurrentElement() const { return _ElementState.State(); }
    ShowText CurrentShowText() const { return _ShowTextState.State(); }

private:
    void WhenCreated() override;

    ActivityState<Direction> _DirectionState;
    ActivityState<EElement> _ElementState;
    ActivityState<ShowText> _ShowTextState;
};

} // namespace Vantreel
