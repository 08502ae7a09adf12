/*
 * Plays the flight of collected item icons from a start point to a registered UI element. Fly
 * targets register themselves with the manager, which keeps one entry per scene object and looks
 * entries up by item id. PlayCollectEffect turns a world position into a canvas position and
 * passes on to PlayCollectEffectInScreenSpace, which launches a number of pooled icons through
 * LaunchIcon. Each tween ends in OnIconLanded, which returns the icon to the pool, pulses the
 * target and runs the finish action if that icon carries it. A target therefore has to be
 * registered, or passed as an override, before an effect is played.
 */
#include "ui/currency/ResourceCollectEffectsManager.h"

#include "app/config/GlobalConfig.h"
#include "app/config/GlobalSoundConfig.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/SoundManager.h"
#include "framework/content/GameObjectPool.h"
#include "framework/core/Dbg.h"
#include "framework/core/Globals.h"
#include "framework/core/SeededRandom.h"
#include "framework/signals/Signal.h"
#include "framework/statemachines/StateTransitionHandler.h"
#include "framework/types/ZSystemRandomExtension.h"
#include "framework/util/EngineTypesExtenstions.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "ui/currency/CurrencyIconAnimatedElement.h"

namespace Vantreel {
namespace {

/// Between two icons of one flight.
constexpr float IconDelaySeconds = 0.025f;
constexpr int PathSubdivisions = 5;

/// The burst directions.
SeededRandom burstRandom{16};
// Shared by Instance, HasInstance and WhenDestroyed. It stays empty until Instance is first
// called, even if a manager already exists in the scene.
Ref<ResourceCollectEffectsManager> cachedInstance;

std::string NameOf(const Ref<BaseGameItemConfig>& config) {
    return config ? config->ToString() : std::string("null");
}

/// The units of the canvas that the icons fly on, in world units.
float CanvasUnit(const Canvas& canvas) {
    // Only x is read, so the canvas is taken to be scaled evenly.
    return canvas.GetTransform().WorldScale().x;
}

} // namespace

REFLECT(ResourceCollectEffectsManager, type) {
    type.FIELD(CurrencyIconAnimatedElement);
}

REFLECT(ResourceCollectFlyTarget, type) {
    type.FIELD(GameItemConfig).FIELD(PunchTarget).FIELD(AttachOnStart);
}

GLOBAL(ResourceCollectEffectsManager, "Assets/Prefabs/Globals/ResourceCollectEffectsManager.prefab",
       GlobalAttribute::EFallback::CreateDefault);

Ref<ResourceCollectEffectsManager> ResourceCollectEffectsManager::Instance() {
    // The search through the scenes runs only while the cache is empty; later calls return at
    // once.
    if (cachedInstance) {
        return cachedInstance;
    }
    cachedInstance = FindObjectOfType<ResourceCollectEffectsManager>();
    if (!cachedInstance) {
        cachedInstance = Globals<ResourceCollectEffectsManager>::Instance();
    }
    return cachedInstance;
}

bool ResourceCollectEffectsManager::HasInstance() {
    // Looks at the cache alone and never searches, so teardown code can ask without bringing up a
    // manager.
    return static_cast<bool>(cachedInstance);
}

void ResourceCollectEffectsManager::WhenCreated() {
    Super::WhenCreated();
    if (CurrencyIconAnimatedElement) {
        GameObjectPool::CreatePool(CurrencyIconAnimatedElement, PoolSize);
    }
}

void ResourceCollectEffectsManager::WhenDestroyed() {
    // Another manager may be the cached one, and destroying this one must not clear that
    // reference.
    if (cachedInstance.Get() == this) {
        cachedInstance = nullptr;
    }
    Super::WhenDestroyed();
}

void ResourceCollectEffectsManager::WhenUpdated() {
    // The camera is looked up again only while the reference is empty. PlayCollectEffect falls
    // back on it when there is no main camera at that moment.
    if (!_CurrMainCam) {
        _CurrMainCam = Camera::Main();
    }
}

int ResourceCollectEffectsManager::GetAnimatingObjectCount(int amount) {
    // log10 of 0 or less is no number of icons.
    if (amount <= 0) {
        return 1;
    }
    // The power is the number of digits less one, and the multiplier is applied once for each. An
    // amount of 7 has power 0 and gives 7 icons; with a multiplier of 0.5, an amount of 200 has
    // power 2 and gives 200 * 0.25 = 50.
    const auto power = static_cast<float>(std::floor(std::log10(static_cast<float>(amount))));
    const float count =
        static_cast<float>(amount) * std::pow(GlobalConfig::Instance()->CollectResourceMultiplier, power);
    const auto rounded = static_cast<int>(std::nearbyint(count));
    // A small multiplier can round the count down to 0, but one icon is still needed to carry the
    // finish action.
    return rounded == 0 ? 1 : rounded;
}

std::optional<FlyTargetData>
ResourceCollectEffectsManager::FindFlyTarget(const GameItemConfigIdentifier& configId) const {
    const auto isFor = [&](const FlyTargetData& entry) {
        return entry.GameConfig && entry.GameConfig->ConfigId == configId;
    };
    // Several elements may stand for the same item, so the first pass takes one that is active on
    // screen.
    for (const FlyTargetData& entry : _FlyTargets) {
        if (isFor(entry) && entry.FlyTarget && entry.FlyTarget->GetSceneObject().ActiveInHierarchy()) {
            return entry;
        }
    }
    // The second pass accepts an inactive element, or an entry whose element is gone. LaunchIcon
    // fades the icons out in the latter case, so the effect still plays on the entry's canvas.
    for (const FlyTargetData& entry : _FlyTargets) {
        if (isFor(entry)) {
            return entry;
        }
    }
    return std::nullopt;
}

bool ResourceCollectEffectsManager::RegisterFlyTarget(const ResourceCollectFlyTarget& flyTarget,
                                                      Ref<StateTransitionsCollection> punchTarget,
                                                      Ref<BaseGameItemConfig> gameConfig) {
    const Ref<Canvas> canvas = EngineTypesExtenstions::GetComponentRecursiveInParent<Canvas>(&flyTarget.GetTransform());
    if (!canvas) {
        Dbg::Error("Fly target {0} is located not under UI Canvas. Fly resource animation will not work for this fly "
                   "target",
                   flyTarget.ToString());
        return false;
    }
    const Ref<RectTransform> rect = flyTarget.GetComponent<RectTransform>();
    FlyTargetData entry(rect, punchTarget, gameConfig, canvas, 1);
    // Registering the same scene object again replaces its entry, so an element can change its
    // item without leaving the old one behind.
    for (FlyTargetData& registered : _FlyTargets) {
        if (registered.FlyTarget && &registered.FlyTarget->GetSceneObject() == &flyTarget.GetSceneObject()) {
            registered = std::move(entry);
            return true;
        }
    }
    _FlyTargets.push_back(std::move(entry));
    return true;
}

void ResourceCollectEffectsManager::UnregisterFlyTarget(const ResourceCollectFlyTarget&) {
    // Only entries whose element is gone are dropped; a live element keeps its entry until then.
    for (auto index = static_cast<std::ptrdiff_t>(_FlyTargets.size()) - 1; index >= 0; --index) {
        if (!_FlyTargets[static_cast<std::size_t>(index)].FlyTarget) {
            // Going from the back, an erase shifts only entries that were already checked. The
            // signed index lets the loop end below 0, also for an empty list.
            _FlyTargets.erase(_FlyTargets.begin() + index);
        }
    }
}

void ResourceCollectEffectsManager::PlayCollectEffect(Ref<BaseGameItemConfig> itemConf, int amount,
                                                      Vector3 worldStartPos, FinishAction onFinish,
                                                      std::optional<FlyTargetData> overrideFlyData,
                                                      std::optional<Vector3> resetScale) {
    // An override wins over the registered targets; without one, an item is needed to look a
    // target up.
    const std::optional<FlyTargetData> target =
        overrideFlyData ? overrideFlyData : (itemConf ? FindFlyTarget(itemConf->ConfigId) : std::nullopt);
    if (!target || !target->ReferenceCanvas) {
        Dbg::Error("Failed to find fly effct target for game item " + NameOf(itemConf));
        // The caller unfreezes its figures or closes its panel when the flight ends, so it must end.
        SafeCall(onFinish);
        return;
    }
    // The order is the main camera, the one remembered by WhenUpdated, then the canvas's own.
    Ref<Camera> camera = Camera::Main();
    if (!camera) {
        camera = _CurrMainCam;
    }
    if (!camera) {
        camera = target->ReferenceCanvas->WorldCamera();
    }
    const Vector3 start = EngineTypesExtenstions::CalculatePositionFromTransformToRectTransform(
        *target->ReferenceCanvas, worldStartPos, camera);
    // The target found here goes along as the override, so the second method does not search again
    // and the icons land on the canvas for which the start was calculated.
    PlayCollectEffectInScreenSpace(itemConf, amount, start, std::move(onFinish), target, resetScale, nullptr);
}

void ResourceCollectEffectsManager::PlayCollectEffectInScreenSpace(Ref<BaseGameItemConfig> itemConf, int amount,
                                                                   Vector3 startScreenPos, FinishAction onFinish,
                                                                   std::optional<FlyTargetData> overrideFlyData,
                                                                   std::optional<Vector3> resetScale,
                                                                   Ref<Texture> overrideTex) {
    const std::optional<FlyTargetData> target =
        overrideFlyData ? overrideFlyData : (itemConf ? FindFlyTarget(itemConf->ConfigId) : std::nullopt);
    if (!target || !target->ReferenceCanvas) {
        Dbg::Error("Failed to find fly effect target for game item " + NameOf(itemConf));
        SafeCall(onFinish);
        return;
    }
    const int count = GetAnimatingObjectCount(amount);
    if (target->PunchTarget) {
        target->PunchTarget->ForceEnd();
    }
    // One entry is added per flight, not per icon, and the same id may be listed several times
    // while flights overlap. OnIconLanded removes one entry on a landing.
    _FlyAnimInProcessForConfigs.push_back(itemConf->ConfigId);
    for (int counter = 1; counter <= count; ++counter) {
        // Only the first icon carries the finish action, so it runs once per flight however many
        // icons there are.
        LaunchIcon(counter, itemConf, startScreenPos, *target, counter == 1 ? onFinish : FinishAction(), resetScale,
                   overrideTex);
    }
}

void ResourceCollectEffectsManager::LaunchIcon(int counter, Ref<BaseGameItemConfig> itemConf, Vector3 startPos,
                                               const FlyTargetData& target, FinishAction onFinish,
                                               std::optional<Vector3> resetScale, Ref<Texture> overrideTex) {
    const Ref<SceneObject> icon = GameObjectPool::TryAcquire(CurrencyIconAnimatedElement);
    if (!icon) {
        // Nothing flies, but the flight still ends for its caller.
        SafeCall(onFinish);
        return;
    }
    Transform& transform = icon->GetTransform();
    // A reused icon must not be pulled along by a tween left from its last flight.
    Tweens::KillOf(&transform);
    icon->SetActive(true);
    transform.SetParent(&target.ReferenceCanvas->GetTransform(), EKeep::Local);
    // The position is set after the parent, because keeping the local values under a new parent
    // moves the icon in the world.
    transform.SetPosition(startPos);
    const Ref<Image> picture = icon->GetComponentInChildren<Image>(EInactive::Include);
    if (picture) {
        // An icon that faded out last time comes back from the pool transparent.
        picture->SetAlpha(1);
    }
    if (const Ref<Vantreel::CurrencyIconAnimatedElement> element =
            icon->GetComponent<Vantreel::CurrencyIconAnimatedElement>()) {
        element->SetModel({.Config = itemConf, .OverrideTex = overrideTex});
    }

    const GlobalConfig& config = *GlobalConfig::Instance();
    const float x = ZSystemRandomExtension::Range(burstRandom, -1.0f, 1.0f);
    const float y = ZSystemRandomExtension::Range(burstRandom, -1.0f, 1.0f);
    // The random direction is brought to length 1, so the icons burst onto a circle around the
    // start. The radius is in canvas units: a radius of 100 on a canvas scaled by 0.01 is 1 world
    // unit.
    const Vector3 burst =
        startPos + Vector3(x, y, 0).Normalized() * config.CollectResourceBurstRad * CanvasUnit(*target.ReferenceCanvas);
    if (resetScale) {
        transform.SetLocalScale(*resetScale);
    }
    const float duration = config.CollectResourceFlyTime;
    // The counter starts at 1, so the first icon waits 0.025 s and the fourth 0.1 s. All flights
    // last equally long, which makes the first icon the first to land.
    const float delay = static_cast<float>(counter) * IconDelaySeconds;
    // Scale, movement and fade share the same delay, duration and easing, so they end together on
    // arrival.
    Tweens::Scale(&transform, target.ScaleMultiplier, duration).SetDelay(delay).SetEase(EEase::InCubic);

    std::vector<Vector3> path{burst};
    if (target.FlyTarget) {
        // The position is read once at launch; a target that moves during the flight is not
        // followed.
        path.push_back(target.FlyTarget->Position());
    } else if (picture) {
        // With no element to land on, the path ends at the burst point and the icon fades out on
        // its way there.
        Tweens::Float(
            picture, [picture] { return picture->Alpha(); }, [picture](float alpha) { picture->SetAlpha(alpha); }, 0,
            duration)
            .SetDelay(delay)
            .SetEase(EEase::InCubic);
    }
    // The callback holds its own copies of the icon, target and finish action, so the target's
    // entry may be replaced or erased while the icon is in the air.
    Tweens::MoveAlong(&transform, std::move(path), duration, PathSubdivisions)
        .SetDelay(delay)
        .SetEase(EEase::InCubic)
        .OnComplete({this, [this, icon, target, onFinish] { OnIconLanded(icon, target, onFinish); }});
}

void ResourceCollectEffectsManager::OnIconLanded(Ref<SceneObject> icon, FlyTargetData target, FinishAction onFinish) {
    if (icon) {
        GameObjectPool::Return(icon);
    }
    if (target.PunchTarget && target.PunchTarget->GetSceneObject().ActiveInHierarchy()) {
        // This pulse plays for each icon that lands, while the one-shot below plays only if a
        // flight of this item is still listed.
        target.PunchTarget->PlayRepetitive();
        const GameItemConfigIdentifier configId =
            target.GameConfig ? target.GameConfig->ConfigId : GameItemConfigIdentifier();
        if (const auto listed = std::ranges::find(_FlyAnimInProcessForConfigs, configId);
            listed != _FlyAnimInProcessForConfigs.end()) {
            // Erases a single entry, so another flight of the same item that is still under way
            // keeps its own one-shot.
            _FlyAnimInProcessForConfigs.erase(listed);
            target.PunchTarget->PlayOneShot();
        }
    }
    SoundManager::Play(GlobalSoundConfig::Instance()->ResourceCountGoesUp, Vector3());
    SafeCall(onFinish);
}

void ResourceCollectEffectsManager::PlayAddValueEffect(const SpendableCostElement&, int) {
    // The cost rows carry no effect root in this game.
}

void ResourceCollectFlyTarget::RegisterFlyTarget(Ref<BaseGameItemConfig> config) {
    ResourceCollectEffectsManager::Instance()->RegisterFlyTarget(*this, PunchTarget, config);
}

void ResourceCollectFlyTarget::WhenStarted() {
    // The default has to be found before registering, since the entry takes over the PunchTarget
    // of that moment.
    if (!PunchTarget) {
        PunchTarget = GetComponent<StateTransitionsCollection>();
    }
    if (AttachOnStart && !GameItemConfig.IsNullOrEmpty()) {
        RegisterFlyTarget(GameItemConfig.Load<BaseGameItemConfig>());
    }
    // Subscribed whether or not a target was registered here, since RegisterFlyTarget can also be
    // called later. WhenDestroyed removes the same pair of object and method.
    Signal<LevelWillUnloadSignal>::Event += {this, &ResourceCollectFlyTarget::OnLevelWillUnload};
}

void ResourceCollectFlyTarget::OnLevelWillUnload(const LevelWillUnloadSignal&) {
    // Without this check, Instance would search for a manager during unloading merely to
    // unregister from it.
    if (!ResourceCollectEffectsManager::HasInstance()) {
        return;
    }
    try {
        ResourceCollectEffectsManager::Instance()->UnregisterFlyTarget(*this);
    } catch (const std::exception& exception) {
        // The exception is logged and goes no further, so it does not disturb the sending of the
        // signal.
        Dbg::Error("Failed to unregister fly target\n{0}", exception.what());
    }
}

void ResourceCollectFlyTarget::WhenDestroyed() {
    if (ResourceCollectEffectsManager::HasInstance()) {
        ResourceCollectEffectsManager::Instance()->UnregisterFlyTarget(*this);
    }
    Signal<LevelWillUnloadSignal>::Event -= {this, &ResourceCollectFlyTarget::OnLevelWillUnload};
    Super::WhenDestroyed();
}

} // namespace Vantreel
