#pragma once

#include "tutorial/GameplayHint.h"

namespace Vantreel {

/// Holds the one bubble in which gameplay hints appear. It is made on first use, and goes with the level.
class GamePlayHintUI final : public SceneBehaviour {
    REFLECTED(GamePlayHintUI, SceneBehaviour);

public:
    Ref<GameplayHint> Hint;

    static Ref<GamePlayHintUI> Instance();
    static void ShowHint(const GameplayHint::Setup& data);
    static void CloseHint();
};

} // namespace Vantreel
