/*
 * Shows one horde on the island map: its model, animation, effects, timer, tap buttons and death.
 * InitWithIslandObject sets up the model before the reward marker, because the marker hangs at the
 * model's head. SetCurrentState turns the horde's data into a clip and effects, while
 * UpdateRegular keeps clips running, refreshes the timer and glides or turns the body. Selection
 * creates the overhead widget and deselection destroys it. Death runs from CleanUp through
 * PlayKillAndDestroy and a sinking tween to DestroyView, which calls CleanUp again to remove the
 * view.
 */
#include "ui/map/IslandHordeView.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/GlobalLocalizationConfigs.h"
#include "app/config/GlobalSoundConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextLabel.h"
#include "framework/audio/SoundManager.h"
#include "framework/content/AssignAnimatorController.h"
#include "framework/content/ContentManager.h"
#include "framework/content/NestedPrefab.h"
#include "framework/effects/EffectManager.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/util/AnimatorWrapper.h"
#include "framework/util/EngineTypesExtenstions.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/session/InputController.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandHorde.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/Session.h"
#include "tutorial/IslandTutorialManager.h"
#include "ui/hud/TapInfoView.h"
#include "ui/hud/WorldWidget.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/island/IslandMessages.h"
#include "ui/map/GlobalIslandVisualConfig.h"
#include "ui/map/IslandCamera.h"
#include "ui/map/IslandHordeOverheadUI.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/menus/widgets/UINonStyledButton.h"
#include "ui/system/popups/TextPopup.h"

namespace Vantreel {

REFLECT(IslandHordeView, type) {
    type.FIELD(OverHeadUIPrefab).FIELD(PlayerAttackedButtonStyle).FIELD(EventHordeAttackedButtonStyle);
    type.FIELD(Reward3DTr).FIELD(_Rigidbody);
    type.HANDLER(AttackHordeAlreadyAttacked).HANDLER(EventHordeAlreadyAttacked).HANDLER(MessageButtonClicked);
    type.HANDLER(OnAnimEventRaidHitVFX);
}

namespace {

const HashString IdleState = "Idle";
const HashString MoveState = "Move";
const HashString EventRileState = "Event_Rile";
const HashString RaidState = "Attack_Standard_01";
const HashString KnockdownState = "Hit_Pushed_Short_Knockdown";
const HashString WalkRunBlend = "WalkRunBlend";
constexpr std::string_view HeadBone = "Bip001 Head";
constexpr std::string_view RaidHitEvent = "FirstTick";

// Playback speeds for the animator; the idle, event and raid clips run at 1 unless the horde
// mutates.
constexpr float MutatingAnimatorSpeed = 5;
constexpr float FastWalkSpeed = 0.25f;
constexpr float NormalWalkSpeed = 0.25f;
constexpr float SlowWalkSpeed = 0.1f;
constexpr float FastBlend = 1;
constexpr float NormalBlend = 0.25f;
/// The reward marker's pop on selection: to this share of its scale and back, each way in this time.
constexpr float RewardPopScale = 0.75f;
constexpr float RewardPopSeconds = 0.1f;
/// The overhead widget stands this far over the head, or at this height without one.
constexpr float OverHeadAboveHead = 0.25f;
constexpr float OverHeadWithoutHead = 1;
constexpr float OverHeadDiscRadius = -0.5f;
/// The death: the body sinks this far over this time, after this delay.
constexpr float SinkDepth = -2;
constexpr float SinkSeconds = 6;
constexpr float SinkDelaySeconds = 5;

const Vector3 OneUp(0, 1, 0);

// The minimal date stands for "no mutation", so MutationStartedAt must not be used in a sum before
// this test.
bool IsMutating(const IslandHorde& horde) {
    return horde.MutationStartedAt != DateTime::MinValue();
}

// Turns configured hours into server time. At a game speed of 2, a configured 3 hours last 1.5.
TimeSpan Hours(float hours) {
    return TimeSpan::FromHours(hours / MetaGameGlobalConfig::ServerGameSpeed);
}

Ref<Sprite> LoadIcon(const WeakAssetReference& icon) {
    return icon.IsNullOrEmpty() ? nullptr : ContentManager::Load<Sprite>(icon);
}

/// Whole seconds, truncated toward zero; an earliest-date arrival lies far outside 32 bits.
int WholeSeconds(TimeSpan timer) {
    // Converting a double outside the range of int is undefined behaviour, hence the clamp before
    // the cast. Within the range, 59.9 gives 59 and -0.5 gives 0.
    constexpr double Lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double Highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<int>(std::clamp(timer.TotalSeconds(), Lowest, Highest));
}

void SetActiveIfChanged(const Ref<TextLabel>& label, bool active) {
    if (label && label->GetSceneObject().ActiveSelf() != active) {
        label->GetSceneObject().SetActive(active);
    }
}

// Leaves a running clip alone, so that repeated calls do not throw it back to its first frame.
void PlayIfNotPlaying(AnimatorWrapper& animator, HashString state) {
    if (!animator.IsPlaying(state)) {
        animator.Play(state);
    }
}

// Also restarts a clip that has played to its end (normalized time 1 or more), which keeps a clip
// going that does not loop by itself. It has to be called again and again to do so, as
// UpdateRegular does.
void PlayLooping(AnimatorWrapper& animator, HashString state) {
    if (!animator.IsPlaying(state) || animator.PlayingAnimationNormalizedTime() >= 1) {
        animator.Play(state);
    }
}

void StopEffect(EffectHandle& handle) {
    if (handle.IsValid()) {
        handle.Stop(false);
    }
}

} // namespace

// Creation

void IslandHordeView::WhenCreated() {
    Super::WhenCreated();
    if (!_ColliderTr) {
        _ColliderTr = GetTransform();
    }
    if (!_Rigidbody) {
        _Rigidbody = GetComponent<Rigidbody>();
    }
}

// The method has the same name as the class it returns. A name before `::` is looked up among
// types and namespaces only, so the call below still reaches the class.
Ref<IslandConfig> IslandHordeView::IslandConfig() {
    return IslandConfig::Current();
}

void IslandHordeView::InitWithIslandObject(const Shared<BaseIslandObject>& islandObject) {
    Super::InitWithIslandObject(islandObject);
    _IsSelected = false;
    const Shared<IslandHorde> horde = Horde();
    if (horde) {
        // Has to come before MakeReward, which reads _Head to place the marker.
        SetupHordeModel(*horde);
    }
    // CleanUp compares this hash with the current island's, to tell a horde that dies in view from
    // one left behind on another island.
    _BornOnIslandIdHashCode = NameHash(Island::Client().IslandId());
    if (horde) {
        MakeReward(*horde);
    }
}

void IslandHordeView::MakeReward(const IslandHorde& horde) {
    const Ref<GlobalIslandVisualConfig> config = GlobalIslandVisualConfig::Instance();
    if (!config || config->IslandHordeViewRewards.empty() || !Reward3DTr) {
        return;
    }
    const WeakAssetReference reward = config->RewardFor(horde.MutationType);
    if (reward.IsNullOrEmpty()) {
        return;
    }
    const Ref<SceneObject> marker = ContentManager::Instantiate<SceneObject>(reward);
    if (!marker) {
        return;
    }
    marker->GetTransform().SetParent(Reward3DTr, EKeep::Local);
    // Lifts the marker one unit above Reward3DTr, on top of the offset that its own prefab brings.
    marker->GetTransform().SetLocalPosition(marker->GetTransform().LocalPosition() + OneUp);
    const Vector3 viewPosition = GetTransform().Position();
    // Without a head bone the marker floats one unit over the view.
    Reward3DTrOffset = _Head ? _Head->Position() - viewPosition : OneUp;
    Reward3DTr->SetPosition(viewPosition + Reward3DTrOffset);
}

// Model choice

void IslandHordeView::SetupHordeModel(const IslandHorde& horde) {
    // Swaps the nested model for the one that fits the horde, and does nothing if the view has no
    // nested prefab. The animator and the head bone belong to the model instance, so both are
    // renewed with it.
    const Ref<NestedPrefab> nested = ModelTransform ? ModelTransform->GetComponent<NestedPrefab>() : nullptr;
    if (!nested || !Horde()) {
        return;
    }
    const Ref<GlobalIslandVisualConfig> config = GlobalIslandVisualConfig::Instance();
    // A boss whose prefab is set and is none of the three level models already wears its own
    // model, and keeps it together with its scale. A boss still wearing a level model goes on to
    // the pick below.
    if (horde.IsBoss() && config && !nested->Prefab.IsNullOrEmpty() &&
        nested->Prefab != config->IslandHordeModelLevel1 && nested->Prefab != config->IslandHordeModelLevel2 &&
        nested->Prefab != config->IslandHordeModelLevel3) {
        return;
    }
    const WeakAssetReference picked = PickHordeModel(horde);
    if (picked.IsNullOrEmpty()) {
        return;
    }
    // PickHordeModel has just set this scale as a side effect, so the pick has to come first. It
    // is applied even when the prefab stays the same.
    ModelTransform->SetLocalScale(_InitialModelTransformScale);
    if (nested->Prefab == picked) {
        return;
    }
    // Dropped before the swap, so that the next ValidHorde looks up the new model's animator and
    // subscribes to its events.
    _AnimatorWrapper = nullptr;
    nested->Prefab = picked;
    nested->RefreshNestedPrefabInstance();
    if (nested->Instance) {
        if (const Ref<AssignAnimatorController> assign = nested->Instance->GetComponent<AssignAnimatorController>()) {
            assign->AssignAnimatorRuntimeController();
        }
    }
    InitMaterial(ModelTransform);
    // Searched only after the refresh, since the bone is part of the new instance. The result may
    // be null, and the users of _Head have a fallback for that.
    _Head = EngineTypesExtenstions::FindDeepChild(ModelTransform, HeadBone);
}

// Returns the model's prefab and, as a second result, stores the matching scale in
// _InitialModelTransformScale. An empty reference means that there is no model to show, and
// SetupHordeModel then leaves the present one in place.
WeakAssetReference IslandHordeView::PickHordeModel(const IslandHorde& horde) {
    if (horde.IsBoss()) {
        _InitialModelTransformScale = Vector3::One * horde.BossConfig->IslandScale;
        const std::vector<PrefabItem>& items = horde.BossConfig->PrefabContainer.Items;
        if (items.empty()) {
            return WeakAssetReference::Empty;
        }
        // The boss's first prefab is only a wrapper here: it is loaded, not instantiated, and the
        // model is the prefab nested in it.
        const Ref<SceneObject> bossTemplate = ContentManager::Load<SceneObject>(items.front().Prefab);
        const Ref<NestedPrefab> nested = bossTemplate ? bossTemplate->GetComponent<NestedPrefab>() : nullptr;
        return nested ? nested->Prefab : WeakAssetReference::Empty;
    }
    const Ref<GlobalIslandVisualConfig> config = GlobalIslandVisualConfig::Instance();
    if (!config) {
        return WeakAssetReference::Empty;
    }
    switch (horde.HordeLevel) {
    case 1:
        _InitialModelTransformScale = Vector3::One * config->IslandHordeModelLevel1ExtraScale;
        return config->IslandHordeModelLevel1;
    case 2:
        _InitialModelTransformScale = Vector3::One * config->IslandHordeModelLevel2ExtraScale;
        return config->IslandHordeModelLevel2;
    case 3:
        _InitialModelTransformScale = Vector3::One * config->IslandHordeModelLevel3ExtraScale;
        return config->IslandHordeModelLevel3;
    case 4:
        Dbg::Error("Boss with no valid BossConfig!");
        return WeakAssetReference::Empty;
    default:
        Dbg::Error("Unexpected HordeLevel!");
        return WeakAssetReference::Empty;
    }
}

namespace {

// Shared by the tap and the death sound. A boss brings its own sounds and is tested first, because
// the level tables cover levels 1 to 3 only. Level 4 without a boss config gets its own error
// message; any other level outside the tables gets the general one.
WeakAssetReference PickSound(const IslandHorde& horde, bool death) {
    if (horde.IsBoss()) {
        return death ? horde.BossConfig->IslandDeathSound : horde.BossConfig->IslandTapSound;
    }
    if (horde.HordeLevel == 4) {
        Dbg::Error("Boss with no valid BossConfig!");
        return WeakAssetReference::Empty;
    }
    if (horde.HordeLevel < 1 || horde.HordeLevel > 3) {
        Dbg::Error("Unexpected HordeLevel!");
        return WeakAssetReference::Empty;
    }
    const Ref<GlobalSoundConfig> sounds = GlobalSoundConfig::Instance();
    if (!sounds) {
        return WeakAssetReference::Empty;
    }
    const std::array<const WeakAssetReference*, 3> tap{&sounds->Horde_Level1_Sound, &sounds->Horde_Level2_Sound,
                                                       &sounds->Horde_Level3_Sound};
    const std::array<const WeakAssetReference*, 3> dying{
        &sounds->Horde_Death_Level1_Sound, &sounds->Horde_Death_Level2_Sound, &sounds->Horde_Death_Level3_Sound};
    // Level 1 maps to index 0 and level 3 to index 2. The range check above keeps the index inside
    // the arrays.
    return *(death ? dying : tap).at(static_cast<std::size_t>(horde.HordeLevel - 1));
}

void PlayAtOrigin(const WeakAssetReference& sound) {
    if (!sound.IsNullOrEmpty()) {
        SoundManager::Play(sound, Vector3::Zero);
    }
}

} // namespace

WeakAssetReference IslandHordeView::PickTapSound(const IslandHorde& horde) {
    return PickSound(horde, false);
}

WeakAssetReference IslandHordeView::PickDeathSound(const IslandHorde& horde) {
    return PickSound(horde, true);
}

// Validity and state

bool IslandHordeView::ValidHorde() {
    // More than a test: it also finds and caches the animator. SetCurrentState and UpdateRegular
    // dereference the horde, the animator and the rigidbody without further checks, so they must
    // return when this says false.
    const Shared<IslandHorde> horde = Horde();
    if (!horde || !IslandConfig() || !ModelTransform) {
        return false;
    }
    if (!_AnimatorWrapper) {
        _AnimatorWrapper = ModelTransform->GetComponentInChildren<AnimatorWrapper>(EInactive::Include);
        if (_AnimatorWrapper) {
            // Subscribes once per animator found, because the lookup runs only while
            // _AnimatorWrapper is null.
            _AnimatorWrapper->OnEvent += {this, &IslandHordeView::OnAnimEventRaidHitVFX};
        }
    }
    return _AnimatorWrapper && !horde->LocationId.empty() && _Rigidbody;
}

bool IslandHordeView::IsEndFightHorde() const {
    const Shared<IslandHorde> horde = Horde();
    return horde && horde->IsEndFightHorde();
}

bool IslandHordeView::IsRaidingCamp() const {
    const Shared<IslandHorde> horde = Horde();
    if (!horde) {
        return false;
    }
    // While a tutorial manager exists, its answer alone counts; the camp, the destination and the
    // mutation are not looked at.
    if (const Ref<IslandTutorialManager> tutorial = IslandTutorialManager::Instance()) {
        return tutorial->IsHordeRaiding(*horde);
    }
    // A camp blocked until now or later is not raided.
    return _CurrentCampLocation && !horde->HasDestination() &&
           _CurrentCampLocation->RaidBlockedUntil < Session::ServerTime() && !IsMutating(*horde);
}

// Starts an effect one unit above the body and ties it to the view, so that it follows the horde.
// The handle is overwritten, so a caller has to stop the old effect first or lose hold of it.
// _Rigidbody must be set.
void IslandHordeView::CreateEffectInto(EffectHandle& handle, const WeakAssetReference& effect) {
    handle = EffectManager::CreateInstance(effect, _Rigidbody->Position() + OneUp, Quaternion::Identity);
    handle.SetParent(GetTransform(), OneUp, Quaternion::Identity, Vector3::One);
    handle.Play();
}

void IslandHordeView::SetCurrentState() {
    if (!ValidHorde()) {
        return;
    }
    // Valid after the check above. The branches below are ordered by priority: mutation, event
    // horde, attack by a player, raid, walk and, last, idle. A mutating horde with a destination
    // therefore plays the fast idle, not the walk.
    const IslandHorde& horde = *Horde();
    AnimatorWrapper& animator = *_AnimatorWrapper;
    const Ref<GlobalIslandVisualConfig> config = GlobalIslandVisualConfig::Instance();
    const bool mutating = IsMutating(horde);
    const bool raiding = IsRaidingCamp();
    if (!horde.IsEventHorde) {
        StopEffect(_EventHordeHandle);
    }

    // This branch and the next ignore the horde's IsDying, while the three after them require it
    // to be false. A dying horde that neither mutates nor belongs to an event thus falls through
    // to idle.
    if (mutating) {
        animator.SetSpeed(MutatingAnimatorSpeed);
        PlayIfNotPlaying(animator, IdleState);
        // The effect is stopped and created anew on each call, so calling this method often
        // restarts it.
        StopEffect(_MutatingHandle);
        if (config) {
            CreateEffectInto(_MutatingHandle, config->MutatingHordeVFX);
        }
    } else if (horde.IsEventHorde) {
        animator.SetSpeed(1);
        PlayIfNotPlaying(animator, EventRileState);
        StopEffect(_MutatingHandle);
        StopEffect(_EventHordeHandle);
        if (config) {
            CreateEffectInto(_EventHordeHandle, config->EventHordeIslandVFX);
        }
    } else if (horde.IsAttackedByPlayer() && !horde.IsDying) {
        animator.SetSpeed(1);
        PlayIfNotPlaying(animator, IdleState);
        // Asked for now, so that the name is likely to be there when the player taps the "already
        // attacked" button.
        RequestAttackByPlayerName();
        StopEffect(_MutatingHandle);
    } else if (raiding && !horde.IsDying) {
        animator.SetSpeed(1);
        PlayLooping(animator, RaidState);
        StopEffect(_MutatingHandle);
    } else if (horde.HasDestination() && !horde.IsDying) {
        PlayIfNotPlaying(animator, MoveState);
        switch (horde.HordeSpeed) {
        case HordeSpeed::Fast:
            // The blend value picks the gait between walk and run; the playback speed is set
            // separately.
            animator.SetFloat(WalkRunBlend, FastBlend);
            animator.SetSpeed(FastWalkSpeed);
            break;
        case HordeSpeed::Normal:
            animator.SetFloat(WalkRunBlend, NormalBlend);
            animator.SetSpeed(NormalWalkSpeed);
            break;
        case HordeSpeed::Slow:
            animator.SetFloat(WalkRunBlend, 0);
            animator.SetSpeed(SlowWalkSpeed);
            break;
        default:
            animator.SetFloat(WalkRunBlend, 0);
            break;
        }
        StopEffect(_MutatingHandle);
    } else {
        animator.SetSpeed(1);
        PlayIfNotPlaying(animator, IdleState);
        StopEffect(_MutatingHandle);
    }

    // The widget exists only between ShowObjectUI and Deselected. A dying horde is reported as not
    // raiding.
    if (IsSelected() && OverHeadUI) {
        OverHeadUI->UpdateUI(horde, mutating, raiding && !horde.IsDying, _DestinationCamp != nullptr);
    }
}

// The frame

void IslandHordeView::UpdateRegular() {
    Super::UpdateRegular();
    if (!ValidHorde() || !InputController::Instance()) {
        return;
    }
    // Repeats a name request that was turned down as busy, until one is accepted.
    if (_NeedRequestPlayerName) {
        RequestAttackByPlayerName();
    }
    const IslandHorde& horde = *Horde();
    // Hides the event horde's marker once the player has no try left, while the view is dying, or
    // after the selection pop has finished. The flag _IsSelected, unlike IsSelected(), becomes
    // true only at the end of that pop, so the marker stays visible during it.
    if (horde.IsEventHorde && Reward3DTr) {
        const bool tryLeft = Island::Client().HasTryLeftForEventHorde(PlayerProfile::Client(), horde.ObjectID);
        const bool show = tryLeft && !IsDying && !_IsSelected;
        if (Reward3DTr->GetSceneObject().ActiveSelf() != show) {
            Reward3DTr->GetSceneObject().SetActive(show);
        }
    }
    AnimateReward(Reward3DTr, Reward3DTrOffset);

    // A previous position is set while the body is on its way to a new one. The mutation and raid
    // clips wait until then, so they do not replace the clip that plays during the glide.
    const bool gliding = PreviousPosition.has_value();
    if (IsMutating(horde) && !gliding) {
        _AnimatorWrapper->SetSpeed(MutatingAnimatorSpeed);
        // SetCurrentState does not run each frame, so the clips that must go on are restarted from
        // here when they end.
        PlayLooping(*_AnimatorWrapper, IdleState);
    } else if (IsRaidingCamp() && !horde.IsDying && !gliding) {
        _AnimatorWrapper->SetSpeed(1);
        PlayLooping(*_AnimatorWrapper, RaidState);
    }

    UpdateTime(_ElapsedTime);

    if (gliding && _MoveToNewPositionInterpolation <= 1) {
        Glide();
    } else if (horde.IsEventHorde) {
        // An event horde that is not gliding faces the camera, provided that the main camera is
        // the island map's.
        const Ref<Camera> camera = Camera::Main();
        if (camera && camera->GetComponent<IslandCamera>()) {
            LookAt(camera->GetTransform().Position(), _Rigidbody->Position());
        }
    }
    if (IsSelected()) {
        UpdatePathVisualizations();
    }
}

// Time and overhead texts

void IslandHordeView::UpdateTime(TimeSpan& elapsedSpan) {
    // Gives the time left until the horde's next step in elapsedSpan: positive before it, negative
    // after it. The span is written even without an overhead widget, and only the texts need the
    // widget.
    const Shared<IslandHorde> horde = Horde();
    if (!horde) {
        return;
    }
    const Ref<MetaGameGlobalConfig> config = MetaGameGlobalConfig::Instance();
    const DateTime now = Session::ServerTime();
    TimeSpan span = horde->ArrivalTime - now;
    // A raiding horde has already arrived, so its span runs to the end of the raid. Having arrived
    // 1 hour ago with a raid of 4 hours at game speed 1, it has 3 hours left.
    if (IsRaidingCamp()) {
        span = horde->ArrivalTime + Hours(config->HordeRaidInHours) - now;
    }
    elapsedSpan = span;
    if (!OverHeadUI) {
        return;
    }

    // The displayed timer is a copy, so its additions below do not reach elapsedSpan.
    TimeSpan timer = span;
    if (horde->IsEventHorde) {
        // An event horde counts down to its expiry; if the island does not know it, the plain span
        // stays.
        if (const Shared<EventHorde> eventHorde = Island::Client().FindEventHorde(horde->ObjectID)) {
            timer = eventHorde->ExpiresAt() - now;
        }
    } else {
        const TimeSpan base =
            IsMutating(*horde) ? horde->MutationStartedAt + Hours(config->MutationDurationInHours) - now : span;
        // An empty predicted path still subtracts one idle period.
        const auto roads = static_cast<float>(horde->PredictedPathLocationIds.size());
        // Each location still ahead costs one road, with an idle period between two roads. With 3
        // locations, roads of 2 hours, idles of 1 hour, a base of 0.5 hours and game speed 1, the
        // timer shows 0.5 + 6 + 2 = 8.5 hours.
        timer = base + Hours(roads * config->RoadDurationInHours) + Hours((roads - 1) * config->HordeIdleInHours);
    }

    const int seconds = WholeSeconds(timer);
    // A timer under one whole second hides both texts, so neither a zero nor a negative time is
    // shown.
    const bool show = !IslandTutorialManager::IsOnTutorialIsland() && seconds >= 1 && !IsEndFightHorde();
    SetActiveIfChanged(OverHeadUI->LevelText, show && !horde->IsEventHorde);
    if (OverHeadUI->LevelText) {
        const Ref<IslandSpawnConfig> spawn = Island::Client().CurrentSpawnConfig();
        OverHeadUI->LevelText->SetText(
            Localize(GlobalLocalizationConfigs::Instance()->LevelX, spawn ? spawn->ZombieLevel : 0));
    }
    SetActiveIfChanged(OverHeadUI->TimeText, show);
    // The text is built again only when the whole second changes, not on each call.
    if (seconds != lastTotalSeconds) {
        lastTotalSeconds = seconds;
        if (OverHeadUI->TimeText) {
            OverHeadUI->TimeText->SetText(UIGameUtils::ToStringDynamicDHHMMSS_Localized(timer, nullptr, true));
        }
    }
}

// Selection

void IslandHordeView::Select() {
    const Ref<IslandVisual> current = IslandVisual::Current();
    // Needs a current island visual, and does nothing for a view that is selected already.
    if (current && current->SelectedObject() != this) {
        Super::Select();
    }
}

void IslandHordeView::Selected() {
    Super::Selected();
    if (Reward3DTr) {
        // The scale at this moment is the one the pop returns to: a scale of 2 goes to 1.5 and
        // back to 2 in 0.2 seconds.
        const Vector3 scale = Reward3DTr->LocalScale();
        Tweens::Sequence()
            .Append(Tweens::Scale(Reward3DTr, scale * RewardPopScale, RewardPopSeconds))
            .Append(Tweens::Scale(Reward3DTr, scale, RewardPopSeconds))
            .OnComplete({this, &IslandHordeView::OnRewardPopDone});
    }
    StopPathVisualizations();
    _SpawnPathVisualizationsRoutine = StartRoutine(SpawnPathVisualizations());
    if (const Shared<IslandHorde> horde = Horde()) {
        PlayAtOrigin(PickTapSound(*horde));
    }
    // Comes before SetCurrentState, which fills the overhead widget only if it exists.
    ShowObjectUI();
    SetCurrentState();
}

void IslandHordeView::OnRewardPopDone() {
    // A deselection during the pop has shown the reward again, and it stays shown.
    if (!IsSelected()) {
        return;
    }
    // Keeps UpdateRegular from showing an event horde's marker again while the horde stays
    // selected.
    _IsSelected = true;
    if (Reward3DTr) {
        Reward3DTr->GetSceneObject().SetActive(false);
    }
}

void IslandHordeView::Deselected() {
    Super::Deselected();
    StopPathVisualizations();
    if (OverHeadUI) {
        // Destroying the widget and clearing the reference go together: ShowObjectUI creates a new
        // one only when OverHeadUI is null.
        Destroy(OverHeadUI->GetSceneObject());
        OverHeadUI = nullptr;
    }
    if (Reward3DTr) {
        Reward3DTr->GetSceneObject().SetActive(true);
    }
    _IsSelected = false;
}

void IslandHordeView::ShowObjectUI() {
    const Shared<IslandHorde> horde = Horde();
    // Messages take the place of the buttons and of the overhead widget. Callers must therefore
    // expect OverHeadUI to be null afterwards.
    if (!horde || HasRelatedMessages() || IslandMessages::IsShowingView(this)) {
        return;
    }
    const Ref<GlobalIslandVisualConfig> visuals = GlobalIslandVisualConfig::Instance();
    if (!visuals) {
        return;
    }
    const bool chat = GlobalFeatureToggleConfig::Instance()->UseMessaging &&
                      !IslandTutorialManager::IsOnTutorialIsland() && !horde->IsEndFightHorde();
    // Only an event horde can run out of tries, and only another kind of horde can count as
    // attacked by another player. The two flags never both block the attack.
    const bool tryLeft =
        !horde->IsEventHorde || Island::Client().HasTryLeftForEventHorde(PlayerProfile::Client(), horde->ObjectID);
    const bool attackedByOther =
        !horde->IsEventHorde && horde->IsAttackedByOtherPlayer(PlayerProfile::Client().PlayerProfileId());

    using Settings = TapInfoView::UIButtonSettings;
    Settings first;
    // Three cases: the horde can be attacked, another player is at it, or it is an event horde
    // without a try left. The last two buttons only open a popup that gives the reason.
    if (tryLeft && !attackedByOther) {
        first = Settings(nullptr, LoadIcon(visuals->IslandHordeAttackButtonIcon),
                         SafeDelegate<>(this, &IslandMissionView::AttackHorde), false, true);
    } else if (attackedByOther) {
        first = Settings(PlayerAttackedButtonStyle, LoadIcon(visuals->IslandHordeAlreadyAttackedButtonIcon),
                         SafeDelegate<>(this, &IslandHordeView::AttackHordeAlreadyAttacked), false, true);
    } else {
        first = Settings(EventHordeAttackedButtonStyle, LoadIcon(visuals->EventHordeAlreadyAttackedButtonIcon),
                         SafeDelegate<>(this, &IslandHordeView::EventHordeAlreadyAttacked), false, true);
    }
    if (chat) {
        const Settings second(nullptr, LoadIcon(visuals->IslandChatButtonIcon),
                              SafeDelegate<>(this, &IslandHordeView::MessageButtonClicked), false, true);
        TapInfoView::Show2(GetTransform(), false, first, second);
    } else {
        TapInfoView::Show1(GetTransform(), false, first);
    }
    // Applied after either Show call, so it covers one button as well as two.
    TapInfoView::SetInteractable(!IslandTutorialManager::BlockingHordeFight());

    if (!OverHeadUI) {
        OverHeadUI = WorldWidgetCanvas::CreateWidget<IslandHordeOverheadUI>(OverHeadUIPrefab, GetTransform());
        if (OverHeadUI) {
            if (const Ref<WorldWidget> widget = OverHeadUI->GetComponent<WorldWidget>()) {
                widget->WorldBoundingDiscRadius = OverHeadDiscRadius;
                // The height is measured from the view's origin, not from the ground: a head 1.8
                // units above it gives 2.05.
                widget->WorldHeightOffset =
                    _Head ? _Head->Position().y - GetTransform().Position().y + OverHeadAboveHead : OverHeadWithoutHead;
            }
        }
    }
}

// Damage, death and clean-up

void IslandHordeView::PlayDamageEffect() {
    const Ref<GlobalIslandVisualConfig> visuals = GlobalIslandVisualConfig::Instance();
    if (!visuals || !_Rigidbody) {
        return;
    }
    // The position is taken once and no parent is set here, so the effect stays where the horde
    // was hit while the body sinks.
    _DieVFXHandle =
        EffectManager::CreateInstance(visuals->DieHordeVFX, _Rigidbody->Position() + OneUp, Quaternion::Identity);
    _DieVFXHandle.Play();
}

void IslandHordeView::PlayKillAndDestroy() {
    // Set first, because CleanUp reads it to avoid starting a second death while the body is still
    // sinking. Collider, marker and button go next, so that the dying horde cannot be tapped.
    IsDying = true;
    if (_ColliderTr) {
        if (const Ref<Collider> collider = _ColliderTr->GetComponent<Collider>()) {
            collider->SetEnabled(false);
        }
    }
    if (Reward3DTr) {
        Reward3DTr->GetSceneObject().SetActive(false);
    }
    if (_Button) {
        _Button->OnClick.RemoveAllListeners();
    }
    // Without an animator only the fall is skipped: the view still sinks and goes.
    if (_AnimatorWrapper) {
        _AnimatorWrapper->Play(KnockdownState);
    }
    if (const Shared<IslandHorde> horde = Horde()) {
        PlayAtOrigin(PickDeathSound(*horde));
    }
    PlayDamageEffect();
    // The move is relative, so the body sinks 2 units from wherever it stands. OnSinkDone follows
    // 11 seconds after the kill, 5 of delay and 6 of sinking.
    Tweens::Move(GetTransform(), Vector3(0, SinkDepth, 0), SinkSeconds)
        .SetRelative()
        .SetDelay(SinkDelaySeconds)
        .OnComplete({this, &IslandHordeView::OnSinkDone});
}

void IslandHordeView::OnSinkDone() {
    // Set before DestroyView, so that later CleanUp calls know the death has been shown, even if
    // this one cannot remove the view yet.
    _SinkDone = true;
    DestroyView();
}

void IslandHordeView::DestroyView() {
    // Marks the view first, as CleanUp may refuse a view that is not due.
    MarkedForCleanup = true;
    CleanUp(true);
}

bool IslandHordeView::CleanUp(bool immediate) {
    if (_SinkDone) {
        // A sink that ended during a redraw has its view removed by the first clean-up after it.
        MarkedForCleanup = true;
    }
    if (!ShouldCleanup()) {
        return false;
    }
    _IsSelected = false;
    if (Reward3DTr) {
        Reward3DTr->GetSceneObject().SetActive(false);
    }
    const Island& island = Island::Client();
    // A horde removed from the island on screen dies visibly first. An immediate call, a finished
    // sink, an empty island id or another island skips the death and goes straight to the base
    // clean-up.
    if (!immediate && !_SinkDone && !island.IslandId().empty() &&
        NameHash(island.IslandId()) == _BornOnIslandIdHashCode) {
        if (!IsDying) {
            PlayKillAndDestroy();
        }
        // Reports true although the view is still there; repeated calls during the sink end here
        // too, until OnSinkDone forces the removal.
        return true;
    }
    Super::CleanUp(immediate);
    return true;
}

void IslandHordeView::OnAnimEventRaidHitVFX(const std::string& eventName) {
    const Ref<GlobalIslandVisualConfig> visuals = GlobalIslandVisualConfig::Instance();
    // The animator reports its other events here as well, so the name is compared first.
    if (eventName != RaidHitEvent || !visuals || !_Rigidbody) {
        return;
    }
    const Vector3 from = _Rigidbody->Position();
    // Places the hit one unit from the body towards LookAtPos and one unit up. For a body at the
    // origin that looks at (0, 0, 5), that is (0, 1, 1).
    EffectManager::PlayOneShot(visuals->IslandRaidHitVFX, from + (LookAtPos - from).Normalized() + OneUp,
                               Quaternion::Identity);
}

// The attacker's name and messages

void IslandHordeView::RequestAttackByPlayerName() {
    // Cleared before the request, so that only a busy answer sets it again and has UpdateRegular
    // repeat the call.
    _NeedRequestPlayerName = false;
    const Shared<IslandHorde> horde = Horde();
    if (!horde || horde->AttackedByPlayerId.empty()) {
        return;
    }
    const TryRequestProfileResult result = PlayerProfile::Client().RequestPlayerNameById(
        horde->AttackedByPlayerId, {this, [this](const std::string& name) { _PlayerName = name; }});
    if (result.Busy) {
        _NeedRequestPlayerName = true;
    }
}

void IslandHordeView::AttackHordeAlreadyAttacked() {
    const Ref<GlobalLocalizationConfigs> texts = GlobalLocalizationConfigs::Instance();
    if (_PlayerName.empty()) {
        _PlayerName = Localize(texts->UnknownPlayer);
    }
    Dbg::Verify(!_PlayerName.empty());
    TextPopup::Show(Localize(texts->Island_AlreadyAttackedByAnotherPlayerText, _PlayerName));
}

void IslandHordeView::EventHordeAlreadyAttacked() {
    TextPopup::Show(Localize(GlobalLocalizationConfigs::Instance()->InfoTextEventHordeAlreadyAttacked));
}

void IslandHordeView::MessageButtonClicked() {
    // While the messages show this view, ShowObjectUI returns early and puts up neither buttons
    // nor the overhead widget.
    IslandMessages::Show(GetTransform(), this);
    if (const Ref<IslandVisual> current = IslandVisual::Current()) {
        current->SetSelectedObject(this);
    }
}

} // namespace Vantreel
