#pragma once

#include "framework/audio/SoundHandle.h"
#include "framework/effects/EffectHandle.h"
#include "framework/types/ObjectHandle.h"
#include "framework/types/TimePeriod.h"
#include "game/actors/BuffTypes.h"
#include "game/actors/DamagedArgs.h"

namespace Vantreel {

class Agent;
class BuffConfig;

/// One applied `BuffConfig` on one actor. While it runs it shows its category, repeats its buffed values every frame
/// and sends its operations whenever its trigger fires. Once completed, it does nothing more.
class Buff final : public Trackable, public std::enable_shared_from_this<Buff> {
public:
    /// The most ticks that one buff spreads over its life.
    static constexpr int MaxTickNumber = 99;

    /// Starts at once, and adds its category to `activeBuffCategories`.
    Buff(Actor& owner, std::uint64_t& activeBuffCategories, BuffConfig& config, const OperationContext& context);

    Ref<BuffConfig> Config() const { return _Config; }
    bool Completed() const { return _Completed; }

    /// Adds its category to `activeBuffCategories`, unless it is waiting or suppressed.
    void Update(std::uint64_t& activeBuffCategories);

    /// When the owner is being destroyed, the end operations are not sent.
    void Deactivate(bool fromOnDestroy);

    /// Pauses the buff, its ageing included, for that many seconds.
    void Suppress(float duration);

    /// Starts the duration anew; ticks that have run stay counted. False when the buff has completed.
    bool Renew();

    /// Sends the operations, unless the cooldown or a delay is running. With `checkDelay`, the config's initial delay
    /// comes first, after which the buff's own target holds again.
    void Trigger(bool checkDelay, Ref<Actor> overrideTarget = nullptr);

private:
    enum class EListen : bool { Stop, Start };

    void Listen(EListen listen);
    void PlaySound();
    bool PlayVFX();
    float DrawInitialDelay() const;

    /// Runs down whichever timer holds the buff back; false when none does.
    bool UpdateWaiting();
    void UpdateTickDuration();
    void UpdateTicks(bool willDeactivate);
    int DueTicks(bool willDeactivate) const;
    void UpdateValueBuffs();

    bool DamageArgsPass(const DamagedArgs& args) const;
    void HandleDamagedCB(const DamagedArgs& args);
    void HandleDamagedFromNewSourceCB(const DamagedArgs& args);
    void HandleDamagedOtherAsOriginatorCB(const DamagedArgs& args);
    void HandleHealedCB(float) { Trigger(true); }
    void HandleCancelOnHitCB(const DamagedArgs& args);
    void HandleCancelCB() { Deactivate(false); }
    void HandleSuppressOnHitCB(const DamagedArgs&) { HandleSuppressCB(); }
    void HandleSuppressCB();

    Ref<Actor> _Actor;
    OperationContext _OpContext;
    Ref<BuffConfig> _Config;
    /// The agent whose push ends the buff: the one that applied it.
    Ref<Agent> _PushWatched;
    std::uint64_t _CategoryBit = 0;
    EffectHandle _Effect;
    SoundHandle _ActiveSound;

    // All in seconds.
    float _Duration = Math::Infinity;
    float _Age = 0.0f;
    float _SuppressDuration = 0.0f;
    float _SuppressTime = 0.0f;
    float _TriggerCooldown = 0.0f;
    float _DelayTimer = 0.0f;
    float _InitialTickDelayTimer = 0.0f;
    float _ElapsedTickDuration = 0.0f;

    TimePeriod _TickCooldown;
    int _TriggerCallCount = 0;
    int _Ticks = 1;
    int _TicksExecuted = 0;
    std::vector<ObjectHandle<Actor>> _DamageSources;
    bool _Completed = false;
};

} // namespace Vantreel
