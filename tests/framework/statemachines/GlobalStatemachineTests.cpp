/*
 * Drives a state machine whose phases are child objects in the scene, with a lamp that the machine
 * switches by state. Requests are served at a step: the old phase leaves, the lamp is switched,
 * then the new phase is entered. Shift writes those moments into a trace with its enabled flag and
 * the lamp's state, so the order can be read off. The current phase is asked for through static
 * members of the machine's type.
 */
#include "framework/statemachines/GlobalStatemachine.h"
#include "support/EngineTest.h"

namespace Vantreel {
namespace {

ENUM(EShift, Invalid, Day, Night, Holiday);

class Rota final : public GlobalStatemachine<EShift, Rota> {
    REFLECTED(Rota, GlobalStatemachine<EShift, Rota>);

public:
    ActivityStateProperty<EShift> Objects;

private:
    void WhenCreated() override {
        Super::WhenCreated();
        Setup(Objects);
    }
};

REFLECT(Rota, type) {}

class Shift final : public GlobalGameState<EShift, Shift> {
    REFLECTED(Shift, GlobalGameState<EShift, Shift>);

public:
    static inline std::string Trace;

    EShift Id = EShift::Invalid;
    Ref<SceneObject> Lamp;
    Callback<void()> WhenEntered;

    EShift StateId() const override { return Id; }

private:
    void OnDeactivate() override { Trace += Format("-{0}:{1}:{2} ", Id, Enabled(), Lamp->ActiveSelf()); }

    void OnActivate() override {
        Trace += Format("+{0}:{1}:{2} ", Id, Enabled(), Lamp->ActiveSelf());
        WhenEntered();
    }
};

REFLECT(Shift, type) {}

class GameFlow : public EngineTest {
protected:
    GameFlow() {
        const auto root = SceneObject::Create("Rota");
        // Kept inactive so that the pairs and phases are in place before the machine starts.
        root->SetActive(false);
        _Rota = root->AddComponent<Rota>();
        // The lamp is lit in Night and while no phase is active.
        _Rota->Objects.Pairs = {
            {ActivityStatePair::BitOf(ToInt(EShift::Invalid)) | ActivityStatePair::BitOf(ToInt(EShift::Night)), _Lamp}};
        _Day = AddShift(EShift::Day);
        _Night = AddShift(EShift::Night);
        root->SetActive(true);
        // Taken before the first step, to show that the lamp waits for it.
        _LitBeforeFirstStep = _Lamp->ActiveSelf();
        Step();
    }

    Ref<Shift> AddShift(EShift id) {
        const auto shift = Make<Shift>(EnumName(id), _Rota->GetTransform());
        shift->Id = id;
        shift->Lamp = _Lamp;
        return shift;
    }

    Ref<SceneObject> _Lamp = SceneObject::Create("Lamp");
    Ref<Rota> _Rota;
    Ref<Shift> _Day;
    Ref<Shift> _Night;
    bool _LitBeforeFirstStep = true;
};

TEST_F(GameFlow, APhaseIsEnteredAtTheNextStepAfterTheOldOneLeftAndTheObjectsSwitched) {
    EXPECT_FALSE(_LitBeforeFirstStep);
    EXPECT_TRUE(_Lamp->ActiveSelf());
    EXPECT_FALSE(Rota::ActiveState() || _Day->Enabled());
    _Rota->SwitchState(EShift::Day);
    Step();
    _Rota->SwitchState(EShift::Night);
    // Day is still active here, so the next step enters Night and this request leaves no mark on
    // the trace.
    _Rota->SwitchState(EShift::Day);
    EXPECT_EQ(Rota::ActiveStateId(), EShift::Day);
    Step();
    // Day leaves while it is enabled and the lamp is still dark; Night is entered with the lamp
    // already lit.
    EXPECT_EQ(Shift::Trace, "+Day:True:False -Day:True:False +Night:True:True ");
    EXPECT_TRUE(Rota::IsActive<Shift>() && !Rota::IsActive<GameState<EShift>>() && !_Day->Enabled());

    Rota::ForceDestroyInstance();
    ExpectError("ForceDestroy #Rota#");
    EXPECT_EQ(Rota::ActiveStateId(), EShift::Invalid);
}

TEST_F(GameFlow, RequestsQueueBehindADelayInGameTime) {
    _Rota->SwitchState(EShift::Day, 1.0f);
    // This delay runs after Day's, so Night is due near 1.5 seconds and not at 0.5. At 1.2 Day is
    // active, at 1.7 Night.
    _Rota->SwitchState(EShift::Night, 0.5f);
    Time::SetTimeScale(0.0f);
    StepSeconds(3.0f);
    EXPECT_EQ(Rota::ActiveStateId(), EShift::Invalid);
    Time::SetTimeScale(1.0f);
    StepSeconds(1.2f);
    EXPECT_EQ(Rota::ActiveStateId(), EShift::Day);
    StepSeconds(0.5f);
    EXPECT_EQ(Rota::ActiveStateId(), EShift::Night);
}

TEST_F(GameFlow, RequestsFromCallbacksAreServedAndAFailingPhaseIsSurvived) {
    _Day->WhenEntered = [&] { _Rota->SwitchState(EShift::Night); };
    _Night->WhenEntered = [] { throw Error("no watchman"); };
    // Holiday has no phase object, yet its callback runs, and the request for Day made there is
    // served within the same step.
    _Rota->SwitchState(EShift::Holiday, 0.0f, [&] { _Rota->SwitchState(EShift::Day); });
    Step();
    EXPECT_EQ(Rota::ActiveStateId(), EShift::Day);
    Step();
    ExpectError("no watchman");
    EXPECT_EQ(Rota::ActiveState(), _Night);
    // The phase that threw remains the active state but ends up disabled.
    EXPECT_FALSE(_Night->Enabled());
}

} // namespace
} // namespace Vantreel
