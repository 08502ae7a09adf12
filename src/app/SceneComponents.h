#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class TextLabel;
}

namespace Vantreel {

/// Shows an error as plain text, without the menu system.
class ErrorOverlay final : public SceneBehaviour {
    REFLECTED(ErrorOverlay, SceneBehaviour);

public:
    Ref<TextLabel> Text;

    void Show(std::string text);
    void Close();
};

/// Says which half of the game a scene belongs to.
class StartApplication final : public SceneBehaviour {
    REFLECTED(StartApplication, SceneBehaviour);

public:
    ENUM(EMode, ActionGame, MetaGame);

    bool EnterMetagame() const { return _Mode == EMode::MetaGame; }

private:
    EMode _Mode = EMode::ActionGame;
};

/// Carries a switch for profiling tools; it does nothing itself.
class ProfilerDataSaverComponent final : public SceneBehaviour {
    REFLECTED(ProfilerDataSaverComponent, SceneBehaviour);

public:
    bool Perform = false;
};

/// Marks an object that only serves authoring; it switches itself off in the game.
class EditorOnly final : public SceneBehaviour {
    REFLECTED(EditorOnly, SceneBehaviour);

    void WhenCreated() override { GetSceneObject().SetActive(false); }
};

/// Moves a rectangle's left edge onto its parent's origin, once.
class MoveObjectToOrigin final : public SceneBehaviour {
    REFLECTED(MoveObjectToOrigin, SceneBehaviour);

    void WhenCreated() override;
    void WhenStarted() override { Destroy(this); }
};

} // namespace Vantreel
