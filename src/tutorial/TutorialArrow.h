#pragma once

#include "engine/math/Rect.h"
#include "engine/tween/Tween.h"
#include "framework/Vantreel.h"
#include "tutorial/TutorialArrowId.h"

namespace Vantreel {

class LocalizeTextAsset;
class LocalizeTextAssigner;

/// Points at what the tutorial wants the player to touch. Arrows are shown and hidden by id; an id asked for before
/// its arrow exists shows that arrow as soon as it registers.
class TutorialArrow final : public SceneBehaviour {
    REFLECTED(TutorialArrow, SceneBehaviour);

public:
    TutorialArrowId ArrowId = TutorialArrowId::Arrow_Invalid;
    /// Enter the table of arrows when created.
    bool RegisterArrow = true;
    /// Visible from creation unless hidden later.
    bool DefaultVisibility = false;
    /// How far the arrow moves away and back, in canvas units for a UI arrow and metres for a world arrow; zero
    /// keeps it still.
    Vector2 BounceDistance;
    /// Seconds of one movement.
    float BounceTime = 0.5f;
    /// The object that moves; the arrow's own object when none.
    Ref<SceneObject> TweenTarget;
    /// Labels that take the hint text given when the arrow is shown.
    std::vector<Ref<LocalizeTextAssigner>> HintText;

    /// Shows the arrow of `id`, with `hintText` in its labels when given. Ids outside the table are ignored.
    static void ShowArrow(TutorialArrowId id, Ref<LocalizeTextAsset> hintText = {});
    static void HideArrow(TutorialArrowId id);
    /// Hides every arrow but that of `ignore`.
    static void HideAll(TutorialArrowId ignore = TutorialArrowId::Arrow_Invalid);
    /// Whether `id` is to be shown.
    static bool IsVisible(TutorialArrowId id);
    /// The arrow now registered for `id`, or none.
    static Ref<TutorialArrow> Registered(TutorialArrowId id);

    /// Enters this arrow into the table under `id`, replacing the one there, and shows or hides it as the id asks.
    void Register(TutorialArrowId id);
    /// UI arrows only: the rest position, which the arrow moves to at once.
    void SetAnchoredPosition(Vector2 position);
    /// Takes effect the next time the arrow starts moving.
    void SetBounceDir(Vector2 distance);
    /// Takes effect the next time the arrow starts moving.
    void SetLoopType(ELoopType loopType) { _LoopType = loopType; }
    /// The upright screen rectangle that the arrow covers at every point of its movement, so that what keeps clear of
    /// it need not move as it bounces; a world arrow as the main camera shows it. None when nothing shows it.
    std::optional<Rect> ScreenRectOverItsMovement() const;

private:
    void WhenCreated() override;
    void StartMoving();
    void StopMoving();
    SceneObject& MovingObject() const;
    static void OnReset();

    /// How the movement repeats.
    ELoopType _LoopType = ELoopType::Yoyo;
    /// Rest positions, taken when the arrow first moves.
    std::optional<Vector3> originalPos3d;
    std::optional<Vector2> originalPos;
    Tween _Movement;

    /// The number of ids that the tables hold; `Count` itself is none of them.
    static constexpr std::size_t TableSize = 48;
    static inline std::array<Ref<TutorialArrow>, TableSize> _TutorialArrows;
    static inline std::array<bool, TableSize> _IsVisible{};
};

} // namespace Vantreel
