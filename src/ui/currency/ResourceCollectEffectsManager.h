#pragma once

#include "framework/Vantreel.h"
#include "framework/content/WeakAssetReference.h"
#include "metagame/items/GameItemConfigIdentifier.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
class Texture;
} // namespace Engine

namespace Vantreel {

class BaseGameItemConfig;
class GameItemConfig;
class ResourceCollectFlyTarget;
class SpendableCostElement;
class StateTransitionsCollection;
struct LevelWillUnloadSignal;

/// Where the icons of one item land.
struct FlyTargetData {
    Ref<BaseGameItemConfig> GameConfig{};
    Ref<RectTransform> FlyTarget{};
    /// May be none.
    Ref<StateTransitionsCollection> PunchTarget{};
    /// The canvas that the icons fly on.
    Ref<Canvas> ReferenceCanvas{};
    /// The icons' scale on arrival.
    float ScaleMultiplier = 1;

    FlyTargetData() = default;
    FlyTargetData(Ref<RectTransform> flyTarget, Ref<StateTransitionsCollection> punchTarget,
                  Ref<BaseGameItemConfig> gameConfig, Ref<Canvas> referenceCanvas, float scaleMultiplier)
        : GameConfig(gameConfig),
          FlyTarget(flyTarget),
          PunchTarget(punchTarget),
          ReferenceCanvas(referenceCanvas),
          ScaleMultiplier(scaleMultiplier) {}
};

/// Lets the icons of a collected amount burst out where it was won and fly to the element that stands for its item,
/// usually its row of the resource bar. The caller's finish action runs when the first icon lands.
class ResourceCollectEffectsManager final : public SceneBehaviour {
    REFLECTED(ResourceCollectEffectsManager, SceneBehaviour);

public:
    using FlyTargetData = Vantreel::FlyTargetData;
    using FinishAction = Callback<void()>;

    static constexpr int PoolSize = 40;

    /// The flying icon.
    Ref<SceneObject> CurrencyIconAnimatedElement;

    /// The cached manager, else the first in the loaded scenes, else the global one.
    static Ref<ResourceCollectEffectsManager> Instance();
    static bool HasInstance();

    /// From a point of the 3D world.
    void PlayCollectEffect(Ref<BaseGameItemConfig> itemConf, int amount, Vector3 worldStartPos,
                           FinishAction onFinish = {}, std::optional<FlyTargetData> overrideFlyData = {},
                           std::optional<Vector3> resetScale = {});
    /// From a position on the target's canvas.
    void PlayCollectEffectInScreenSpace(Ref<BaseGameItemConfig> itemConf, int amount, Vector3 startScreenPos,
                                        FinishAction onFinish = {}, std::optional<FlyTargetData> overrideFlyData = {},
                                        std::optional<Vector3> resetScale = {}, Ref<Texture> overrideTex = nullptr);

    /// At least 1.
    static int GetAnimatingObjectCount(int amount);

    bool RegisterFlyTarget(const ResourceCollectFlyTarget& flyTarget, Ref<StateTransitionsCollection> punchTarget,
                           Ref<BaseGameItemConfig> gameConfig);
    /// Drops the entries whose element is gone.
    void UnregisterFlyTarget(const ResourceCollectFlyTarget& flyTarget);
    /// An active target first.
    std::optional<FlyTargetData> FindFlyTarget(const GameItemConfigIdentifier& configId) const;
    void PlayAddValueEffect(const SpendableCostElement& origin, int deltaAmount);

    const std::vector<FlyTargetData>& FlyTargets() const { return _FlyTargets; }
    /// Flights whose first landing has not pulsed yet.
    int FlightsAwaitingFirstLanding() const { return static_cast<int>(_FlyAnimInProcessForConfigs.size()); }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void WhenUpdated() override;

    void LaunchIcon(int counter, Ref<BaseGameItemConfig> itemConf, Vector3 startPos, const FlyTargetData& target,
                    FinishAction onFinish, std::optional<Vector3> resetScale, Ref<Texture> overrideTex);
    void OnIconLanded(Ref<SceneObject> icon, FlyTargetData target, FinishAction onFinish);

    std::vector<FlyTargetData> _FlyTargets;
    Ref<Camera> _CurrMainCam;
    std::vector<GameItemConfigIdentifier> _FlyAnimInProcessForConfigs;
    std::vector<Ref<SceneObject>> _Pool;
};

/// Marks an element as the landing place of one item's icons.
class ResourceCollectFlyTarget final : public SceneBehaviour {
    REFLECTED(ResourceCollectFlyTarget, SceneBehaviour);

public:
    /// The item received when registered at start.
    WeakAssetReference GameItemConfig;
    /// Defaults to the one on the same object.
    Ref<StateTransitionsCollection> PunchTarget;
    bool AttachOnStart = false;

    void RegisterFlyTarget(Ref<BaseGameItemConfig> config);

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnLevelWillUnload(const LevelWillUnloadSignal& signal);
};

} // namespace Vantreel
