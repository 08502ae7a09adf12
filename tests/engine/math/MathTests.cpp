/*
 * Pins down the numeric conventions of the math types: rounding, clamping, the direction of turns,
 * the order of rotations, and the results for NaN, zero vectors and values out of range. Each test
 * calls the functions directly and compares with numbers worked out by hand, exactly where the
 * result should be exact and within a tolerance where rounding comes in. The tests share no state
 * beyond the NaN constant.
 */
#include "engine/math/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/NameHash.h"
#include "engine/math/Noise.h"
#include "engine/math/Plane.h"
#include "support/MathMatchers.h"

namespace Engine {
namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

TEST(Math, RoundsHalvesToEvenAndRefusesWhatDoesNotFit) {
    EXPECT_EQ(Math::RoundToInt(2.5f), 2);
    EXPECT_EQ(Math::RoundToInt(3.5f), 4);
    EXPECT_EQ(Math::RoundToInt(-2.5f), -2);
    // Truncation drops the fraction towards zero, leaving -2147483648, which still fits.
    EXPECT_EQ(Math::TruncateToInt(-2147483648.9), INT32_MIN);
    // 2147483648 is 2^31, one more than the largest int.
    for (const float bad : {NaN, Math::Infinity, 2147483648.0f}) {
        EXPECT_THROW(Math::FloorToInt(bad), OutOfRangeError);
    }
    EXPECT_EQ(Math::SaturateToInt(NaN), 0);
    EXPECT_EQ(Math::SaturateToInt(Math::Infinity), INT32_MAX);
    EXPECT_THROW(Math::Divide(1, 0), ArgumentError);
    // The quotient would be 2^31, which an int cannot hold, and C++ leaves the plain operation
    // undefined.
    EXPECT_THROW(Math::Remainder(INT32_MIN, -1), ArgumentError);
}

TEST(Math, ClampsAgainstTheLowerLimitFirst) {
    // With the limits the wrong way round, 2 is below 3 and gives 3, while 4 passes the lower
    // limit and is then cut to 1.
    EXPECT_EQ(Math::Clamp(2, 3, 1), 3);
    EXPECT_EQ(Math::Clamp(4, 3, 1), 1);
    // Comparisons with NaN are false, so the way they are written decides which limit comes out;
    // here it is the upper one.
    EXPECT_EQ(Math::Clamp(NaN, 0.0f, 5.0f), 5.0f);
}

TEST(Math, WorksWithBits) {
    EXPECT_EQ(Math::FindFirstSet(0), 32);
    EXPECT_EQ(Math::FindFirstSet(12), 2);
    EXPECT_EQ(Math::FindFirstSet(INT32_MIN), 31);
    EXPECT_EQ(Math::ClosestPowerOfTwo(95), 64);
    // 96 lies midway between 64 and 128, and a tie goes up.
    EXPECT_EQ(Math::ClosestPowerOfTwo(96), 128);
    EXPECT_EQ(NameHash(""), 0);
    EXPECT_EQ(static_cast<std::uint32_t>(NameHash("123456789")), 0xCBF43926u);
}

TEST(Math, TurnsTheShorterWay) {
    EXPECT_EQ(Math::DeltaAngle(350, 10), 20);
    // From 10 to 350 the shorter way is 20 degrees down through 0. A step of 5 gives 5, and a step
    // of 25 would pass the target, so it ends exactly on it.
    EXPECT_EQ(Math::MoveTowardsAngle(10, 350, 5), 5);
    EXPECT_EQ(Math::MoveTowardsAngle(10, 350, 25), 350);
    EXPECT_EQ(Math::Repeat(-1, 4), 3);
    EXPECT_EQ(Math::PingPong(5, 4), 3);
}

TEST(Math, SmoothDampArrivesWithoutOvershootingAndWaitsInAPause) {
    float value = 0;
    // At 500 a second the first frame alone would carry the value about 16.7 far, past the target
    // of 10, unless the overshoot is caught.
    float velocity = 500;
    // A frame of no length must leave the value alone, whatever the velocity.
    EXPECT_EQ(Math::SmoothDamp(value, 10, velocity, 0.2f, Math::Infinity, 0), 0);
    for (int frame = 0; frame < 60; ++frame) {
        value = Math::SmoothDamp(value, 10, velocity, 0.2f, Math::Infinity, 1 / 30.0f);
        ASSERT_LE(value, 10);
    }
    EXPECT_NEAR(value, 10, 1e-3);

    Vector3 point;
    Vector3 speed;
    // Thirty frames make one second, and the speed limit of 2 keeps the point below 2 on its way
    // to 100.
    for (int frame = 0; frame < 30; ++frame) {
        point = Vector3::SmoothDamp(point, {100, 0, 0}, speed, 0.1f, 2, 1 / 30.0f);
    }
    EXPECT_THAT(point.x, testing::AllOf(testing::Gt(1), testing::Lt(2)));
}

TEST(Vector3, SurvivesDegenerateInput) {
    EXPECT_TRUE(Vector3(1e-5f, 0, 0).Normalized().Equals(Vector3::Zero));
    EXPECT_EQ(Vector3::Angle(Vector3::Zero, Vector3::Up), 0);
    // A zero vector has no direction to turn from, so the blend is a straight one. Opposite
    // vectors, on the next line, swing round at full length and do not pass through zero.
    EXPECT_THAT(Vector3::Slerp(Vector3::Zero, {0, 0, 2}, 0.5f), IsAt(0, 0, 1));
    EXPECT_THAT(Vector3::Slerp({0, 0, 2}, {0, 0, -2}, 0.5f), IsAt(2, 0, 0));
    EXPECT_THROW(Vector3()[3], OutOfRangeError);
}

TEST(Vector3, BlendsDirectionAndLengthApart) {
    // A third of the way turns 30 of the 90 degrees and takes the length from 1 to 2, giving 2 sin
    // 30 = 1 and 2 cos 30 = √3.
    EXPECT_THAT(Vector3::Slerp({0, 0, 1}, {4, 0, 0}, 1 / 3.0f), IsAt(1, 0, std::sqrt(3.0f)));
    EXPECT_THAT(Vector3::RotateTowards({0, 0, 2}, {5, 0, 0}, Math::Pi / 6, 0), IsAt(1, 0, std::sqrt(3.0f)));
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward, Vector3::Left, Vector3::Up), -90, 1e-3);
    EXPECT_EQ(Vector3(1, 2.54f, -3).ToString(), "(1.0, 2.5, -3.0)");
}

TEST(Quaternion, YawTurnsForwardIntoRightAndPitchLooksDown) {
    EXPECT_THAT(Quaternion::Euler(0, 90, 0) * Vector3::Forward, IsAt(1, 0, 0));
    EXPECT_THAT(Quaternion::Euler(90, 0, 0) * Vector3::Forward, IsAt(0, -1, 0));
    // Tells the order of the turns: roll first lifts right to up, which yaw leaves alone. Yaw
    // first would have ended at back.
    EXPECT_THAT(Quaternion::Euler(0, 90, 90) * Vector3::Right, IsAt(0, 1, 0));
    EXPECT_THAT(Quaternion(0, 0, 0, 0) * Vector3(1, 2, 3), IsAt(1, 2, 3));
}

TEST(Quaternion, EulerAnglesReadBackBetween0And360) {
    // At pitches of 90 and 270 yaw and roll turn about the same axis, so the 40 comes back as yaw
    // only if the roll is taken as 0.
    for (const Vector3 angles :
         {Vector3(0, 270, 0), Vector3(0, 180, 0), Vector3(30, 200, 310), Vector3(90, 40, 0), Vector3(270, 40, 0)}) {
        EXPECT_THAT(Quaternion::Euler(angles).EulerAngles(), IsWithin(0.01f, angles));
    }
    EXPECT_THAT(Quaternion::Euler(0, -90, 0).EulerAngles(), IsAt(0, 270, 0));
    EXPECT_THAT(Quaternion::Euler(0, 360, 0).EulerAngles(), IsAt(0, 0, 0));
}

TEST(Quaternion, LooksInEveryDirection) {
    // Up and Down run along the usual up axis, and a turn to the exact opposite has no single
    // axis, so both need a substitute.
    for (const Vector3 direction : {Vector3(1, 2, 3), Vector3::Up, Vector3::Down, Vector3::Back}) {
        EXPECT_THAT(Quaternion::LookRotation(direction) * Vector3::Forward, IsWithin(1e-4f, direction.Normalized()));
        EXPECT_THAT(Quaternion::FromToRotation(direction, -direction) * direction, IsWithin(1e-4f, -direction));
    }
    EXPECT_THAT(Quaternion::LookRotation(Vector3::Back) * Vector3::Up, IsAt(0, 1, 0));
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero), Quaternion::Identity);
}

TEST(Quaternion, BlendsTheShorterWay) {
    // From 10 to 330 the shorter way is 40 degrees down, so halfway is 350, and a step of 41
    // reaches the end exactly.
    const Quaternion from = Quaternion::Euler(0, 10, 0);
    const Quaternion to = Quaternion::Euler(0, 330, 0);
    EXPECT_THAT(Quaternion::Slerp(from, to, 0.5f).EulerAngles(), IsAt(0, 350, 0));
    EXPECT_THAT(Quaternion::Lerp(from, to, 0.5f).EulerAngles(), IsAt(0, 350, 0));
    EXPECT_THAT(Quaternion::RotateTowards(from, to, 0.01f).EulerAngles(), IsAt(0, 9.99f, 0));
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 41), to);
}

TEST(Matrix4x4, ScalesThenRotatesThenTranslatesAndUndoesIt) {
    const auto matrix = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {1, 1, 2});
    // The point is scaled to (0, 0, 2), turned to (2, 0, 0) and moved to (3, 2, 3).
    EXPECT_THAT(matrix.MultiplyPoint({0, 0, 1}), IsAt(3, 2, 3));
    EXPECT_THAT(matrix.Inverse().MultiplyPoint({3, 2, 3}), IsAt(0, 0, 1));
    EXPECT_THAT(matrix.LossyScale(), IsAt(1, 1, 2));
    EXPECT_EQ(matrix.Rotation(), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(matrix(1, 3), 2);
    // Flattening y cannot be undone, and the zero matrix stands for having no inverse.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero);
    // At 90 degrees the view is as high as it is far to each side, 10 at a depth of 10, and twice
    // as wide, so this is the far corner.
    EXPECT_THAT(Matrix4x4::Perspective(90, 2, 1, 10).MultiplyPoint({20, 10, -10}), IsAt(1, 1, 1));
}

TEST(Ray, MeetsBoxesAndPlanesOnlyAhead) {
    const Bounds box({0, 0, 5}, {2, 2, 2});
    // The ray runs along the face at x = 1, which counts as a hit, and meets the front at z = 4.
    EXPECT_EQ(box.IntersectRay({{1, 0, 0}, Vector3::Forward}), 4);
    // From the centre of the box the front face lies 1 behind, hence the negative distance.
    EXPECT_EQ(box.IntersectRay({{0, 0, 5}, Vector3::Forward}), -1);
    EXPECT_FALSE(box.IntersectRay({{1.1f, 0, 0}, Vector3::Forward}));
    EXPECT_FALSE(box.IntersectRay({{}, Vector3::Back}));

    const Plane floor(Vector3::Up, Vector3(0, 1, 0));
    EXPECT_EQ(floor.Raycast({{0, 4, 0}, Vector3::Down}), 3);
    EXPECT_FALSE(floor.Raycast({{0, 4, 0}, Vector3::Up}));
    EXPECT_FALSE(floor.Raycast({{0, 4, 0}, Vector3::Right}));
}

TEST(Color, ReadsAndWritesHex) {
    EXPECT_EQ(Color::ParseHex("#ff800040")->ToHex(true), "FF800040");
    EXPECT_EQ(Color::ParseHex("0f0"), Color::Green);
    EXPECT_EQ(Color(2, -1, NaN).ToHex(), "FF0000");
    // The last text has six characters and would pass a number parser that accepts signs.
    for (const char* bad : {"", "#12345", "#12345g", "-1-1-1"}) {
        EXPECT_FALSE(Color::ParseHex(bad)) << bad;
    }
}

TEST(AnimationCurve, FollowsTangentsAndWraps) {
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
    // A quarter of the way the ease is 3/16 - 2/64 = 0.15625, and 32 times that is 5.
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 4, 32).Evaluate(1), 5);
    // An infinite tangent holds the first value until the next key.
    EXPECT_EQ(AnimationCurve({{0, 1, 0, Math::Infinity}, {1, 2}}).Evaluate(0.9f), 1);

    auto curve = AnimationCurve::Linear(1, 10, 5, 50);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 20);
    EXPECT_EQ(curve.Evaluate(-3), 10);
    EXPECT_EQ(curve.Evaluate(6), 50);
    curve.PostWrap = ECurveWrap::Loop;
    // The curve is 4 long, so time 6 loops to 2. PingPong runs back from 5 by 1 to 4, hence 40.
    EXPECT_FLOAT_EQ(curve.Evaluate(6), 20);
    curve.PostWrap = ECurveWrap::PingPong;
    EXPECT_FLOAT_EQ(curve.Evaluate(6), 40);
}

TEST(Noise, IsSmoothAndUsesItsRange) {
    std::vector<float> samples{Math::PerlinNoise(0, 0.37f)};
    for (int step = 1; step < 5000; ++step) {
        samples.push_back(Math::PerlinNoise(static_cast<float>(step) * 0.01f, 0.37f));
        ASSERT_NEAR(samples[step], samples[step - 1], 0.03);
    }
    // Smoothness alone would let a constant pass, so the samples must also spread to both sides.
    EXPECT_LT(std::ranges::min(samples), 0.3f);
    EXPECT_GT(std::ranges::max(samples), 0.7f);
}

} // namespace
} // namespace Engine
