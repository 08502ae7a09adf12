#pragma once

#include "engine/tween/Tween.h"
#include "framework/Vantreel.h"
#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

class BaseGameItem;
class CustomLineRenderer;
class ShipItem;
class ShipPartWorldUIInstance;
class WorldWidget;

/// Gives the ship part beside it a widget on a thin leader line: built when the part starts, placed once from the UI
/// configuration, and shown, hidden, locked and unlocked by the ship controller. A part that the running tutorial
/// mission does not offer removes itself.
class ShipPartWorldUI final : public SceneBehaviour {
    REFLECTED(ShipPartWorldUI, SceneBehaviour);

public:
    ENUM(ELineType, TopRight, LeftBotton);

    /// Seconds of an animated show or hide, and the scale that a hide shrinks to.
    static constexpr float FadeSeconds = 0.25f;
    static constexpr float HiddenScale = 0.8f;

    WeakAssetReference PrefabLink;
    ELineType LineType = ELineType::LeftBotton;

    void Create();
    void Show(bool animated);
    void Hide(bool animated);
    void Lock();
    void Unlock();
    /// Empty before the widget exists.
    std::vector<Shared<BaseGameItem>> CurrWaitForCollectItem() const;

    Ref<WorldWidget> Widget() const { return _WorldWidget; }
    bool IsPlaced() const { return _IsInitDone; }
    /// Whether the running tutorial mission offers this part.
    bool IsAvailableInTutorial() const;

private:
    void WhenStarted() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;

    Routine StartUp();
    void StartInt();
    void PlaceWidget();
    void SetUpCurve(Vector3 start, Vector3 bend, Vector3 end);
    void StopFade();
    void SetWidgetAlphaAndScale(float alpha, float scale) const;

    float _LineWidth = 0.1f;
    Ref<ShipItem> _ShipItem;
    Ref<CustomLineRenderer> _LineRenderer;
    Ref<WorldWidget> _WorldWidget;
    Ref<ShipPartWorldUIInstance> _ShipUIGameObject;
    bool _IsInitDone = false;
    /// Asked for before the widget was built.
    bool _CreateRequested = false;
    Ref<Transform> _NotificationTr;
    Ref<SceneObject> _HelperAnchor;
    Tween _Fade;
    bool _IsFadingOut = false;
};

} // namespace Vantreel
