/*
 * Checks which stored gesture the buffer offers as the current one, by age, after consumption and
 * after the timeout.
 */
#include "engine/time/Time.h"
#include "game/actors/hero/InputBuffer.h"
#include "support/EngineTest.h"

namespace Vantreel {
namespace {

using EInputGestures = InputController::EInputGestures;
using InputBufferTest = Engine::EngineTest;

InputController::InputValues Gesture(EInputGestures gesture) {
    InputController::InputValues input;
    input.InputGesture = gesture;
    return input;
}

TEST_F(InputBufferTest, AGestureStoredAtGameTimeZeroCountsAsEmptyAndTheOldestOfTheOthersIsSelected) {
    InputBuffer buffer;
    ASSERT_EQ(Time::GameTime(), 0.0f);
    // A slot with time 0 counts as empty, so a gesture stored before the first step is lost.
    buffer.Update(Gesture(EInputGestures::Swipe), 1.0f);
    EXPECT_EQ(buffer.Current().InputGesture, EInputGestures::None);

    Step();
    buffer.Update(Gesture(EInputGestures::Tap), 1.0f);
    Step();
    buffer.Update(Gesture(EInputGestures::Swipe), 1.0f);
    EXPECT_EQ(buffer.Current().InputGesture, EInputGestures::Tap) << "the older gesture";
    buffer.Consume();
    // Updating without a gesture adds nothing but selects the current one anew after Consume.
    buffer.Update(Gesture(EInputGestures::None), 1.0f);
    EXPECT_EQ(buffer.Current().InputGesture, EInputGestures::Swipe);

    // Slightly longer than the timeout of 1 second that is passed to Update.
    StepSeconds(1.1f);
    buffer.Update(Gesture(EInputGestures::None), 1.0f);
    EXPECT_EQ(buffer.Current().InputGesture, EInputGestures::None) << "timed out";
}

} // namespace
} // namespace Vantreel
