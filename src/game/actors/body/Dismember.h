#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Cuts limbs off a character.
class Dismember final : public SceneBehaviour {
    REFLECTED(Dismember, SceneBehaviour);

public:
    bool DisableBlood = false;

    bool HasArmL() const;
    bool HasArmR() const;

    void CutHead();
    void CutArmL();
    void CutArmR();
    void CutLegL();
    void CutLegR();
    void CutUpperBody();
    void CutEntireBody();

    /// Pushes the cut parts; without a direction, some way upwards.
    void AddForce(Vector3 direction, float strength);
    void AddForce(float strength);
};

} // namespace Vantreel
