#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class CanvasGroup;
class Image;
} // namespace Engine

namespace Vantreel {

class AttachmentPoint;
class Skill;
class Trap;
class WorldWidget;

/// The recharge of a trap's skill, over the trap's trigger button. It shows only while the skill recharges, and ends
/// the skill when it goes.
class TrapRechargeWidget final : public SceneBehaviour {
    REFLECTED(TrapRechargeWidget, SceneBehaviour);

public:
    /// Filled from 0 to 1.
    Ref<Image> FillImage;
    Ref<Engine::CanvasGroup> CanvasGroup;

    void Init(Ref<Trap> trap, Shared<Skill> skill);
    void Bounce() {}

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;

    Vector3 Anchor() const;

    Ref<Trap> _Trap;
    Shared<Skill> _Skill;
    Ref<WorldWidget> _WorldToScreen;
    Ref<Vantreel::AttachmentPoint> _AttachmentPoint;
};

} // namespace Vantreel
