#pragma once

#include "ui/hud/WorldWidget.h"

namespace Vantreel {

class Actor;
class ActorButtonConfig;
class Skill;
class UIButton;

/// A button over an actor, such as a trap or a barricade, that runs one of its skills, or sends the hero to run one
/// on it. It shows only while the hero is near, the fight runs and the skill could start.
class ActorButton final : public WorldWidget {
    REFLECTED(ActorButton, WorldWidget);

public:
    /// Shared by all actor buttons, and by the taps on traps and barricades: input is taken only in a later frame.
    static inline int InputConsumabledUntilFrame = 0;

    /// The visible button, active exactly while the button is interactable.
    Ref<UIButton> Button;

    void Initialize(Actor& actor, ActorButtonConfig& buttonConfig);
    Ref<Actor> Owner() const { return _Actor; }
    /// It is shown and its skill can be executed now: the last frame's test.
    bool IsInteractible() const { return _IsInteractible; }

    /// Bound to the visible button's click; also taken by a tap on the actor while the button is interactable.
    void OnPressedButton();

private:
    void WhenUpdated() override;
    void WhenDestroyed() override;

    Shared<Vantreel::Skill> Skill();
    bool IsInteractable();
    bool IsPlayerNear() const;

    Ref<Actor> _Actor;
    Ref<ActorButtonConfig> _ButtonConfig;
    Ref<Transform> _AttachmentPoint;
    /// The world height of the attachment point at set-up, which the button keeps.
    float _OrgY = 0.0f;
    Shared<Vantreel::Skill> _CachedSkill;
    bool _IsInteractible = false;
};

} // namespace Vantreel
