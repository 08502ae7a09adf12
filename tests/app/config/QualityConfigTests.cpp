/*
 * Checks how the quality settings are chosen, applied and remembered. The first call of Active
 * after a start makes the choice, from the device's model, its rating or the class the player has
 * saved, so a test sets up facts, content and renderers before that call. RestartApplication drops
 * the active config but keeps the preferences and the screen's size, which is what the checks
 * after a restart rely on.
 */
#include "app/config/QualityConfig.h"
#include "engine/device/Device.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/Screen.h"
#include "engine/storage/Preferences.h"
#include "framework/signals/Signal.h"
#include "support/FrameworkTest.h"
#include "support/TestContent.h"

namespace Vantreel {
namespace {

// Poses as an Android phone, so that the results do not depend on the machine that runs the tests.
class QualityConfigTest : public FrameworkTest {
protected:
    QualityConfigTest() {
        Device::Facts().Platform = ERuntimePlatform::Android;
        Device::Facts().Kind = EDeviceKind::Handheld;
        Device::Facts().Model = "Some Phone";
        Screen::SetResolution(2000, 1000);
    }
};

TEST_F(QualityConfigTest, TheRatingPicksTheClassAndTheScreenShrinksOnlyOnce) {
    EXPECT_EQ(QualityConfig::CalculateQualityRating(), 2);
    Device::Facts().ProcessorCount = 4;
    EXPECT_EQ(QualityConfig::Active()->DefaultQuality, EDefaultQuality::Medium);
    // 1800 is nine tenths of the native 2000. After the restart below it must still be 1800, where
    // shrinking again by the same share would leave 1620.
    EXPECT_EQ(Screen::Width(), 1800);

    RestartApplication();
    EXPECT_FALSE(QualityConfig::IsActive());
    Device::Facts().Graphics.SupportsComputeShaders = false;
    Device::Facts().Graphics.Api = EGraphicsApi::OpenGLES2;
    EXPECT_EQ(QualityConfig::Active()->DefaultQuality, EDefaultQuality::Low);
    EXPECT_EQ(Screen::Width(), 1800);
    EXPECT_EQ(QualityConfig::GetNativeScreenWidth(), 2000);
}

TEST_F(QualityConfigTest, ThePlayersChoiceIsAppliedAnnouncedAndRemembered) {
    QualityConfig::SaveQualitySettings(EDefaultQuality::High);
    EXPECT_FALSE(Preferences::HasKey("DefaultQuality"));

    const auto listener = SceneObject::Create("Listener");
    Ref<QualityConfig> announced;
    Signal<QualityChangedSignal>::Event +=
        {listener.Get(), [&](const QualityChangedSignal& signal) { announced = signal.Config; }};
    // The settings take effect at once, without a restart, and the signal hands its listeners the
    // config that was applied.
    QualityConfig::SaveQualitySettings(EDefaultQuality::Low);
    EXPECT_EQ(announced->Name(), "Default_Low");
    EXPECT_EQ(QualitySettings::Level, 1);
    EXPECT_EQ(QualitySettings::TextureLimit, 1);
    EXPECT_EQ(QualitySettings::TargetFrameRate, 30);
    EXPECT_EQ(QualitySettings::MaximumShaderLevel, 300);

    RestartApplication();
    // The restart has dropped the active config, so Low has to come back from the preferences.
    EXPECT_EQ(QualityConfig::Active()->DefaultQuality, EDefaultQuality::Low);
}

TEST_F(QualityConfigTest, AListedModelWinsAndAMissingClassFallsBackToLowSettings) {
    // The identifier differs from the model "Some Phone" in case and in the spaces around it, and
    // must match all the same.
    const TestContent content(
        {{"Assets/GameDesign/Quality/Phones/Old.asset",
          R"({"$type": "QualityConfig", "Identifier": [" some PHONE "], "ShadowCharacterAndGroundOnly": true})"}});
    // Both renderers are made before the config is first asked for, which is what switches off the
    // shadows of everything but characters and ground. Layer 24 keeps its shadow.
    const auto tree = Make<MeshRenderer>();
    const auto ground = Make<MeshRenderer>();
    ground->GetSceneObject().SetLayer(24);

    EXPECT_EQ(QualityConfig::Active()->Name(), "Old");
    EXPECT_FALSE(tree->CastsShadows);
    EXPECT_TRUE(ground->CastsShadows);

    // There are no settings for High here, so the low ones stand in, yet they report the class
    // that was asked for.
    QualityConfig::SaveQualitySettings(EDefaultQuality::High);
    EXPECT_EQ(QualityConfig::Active()->ScreenResolution, 75);
    EXPECT_EQ(QualityConfig::Active()->DefaultQuality, EDefaultQuality::High);
}

// The desktop's own settings ask for 60 frames a second, and the options name them "High": the model that this
// machine's probe reports must find them, or the device's class falls back to the low settings' 30.
TEST_F(QualityConfigTest, ThisMachineTakesTheDesktopSettingsOfTheSample) {
    // Replaces the fixture's phone with the real machine, before anything has asked for a config.
    Device::Facts() = Device::Probe();
    EXPECT_EQ(QualityConfig::Active()->Name(), "Desktop") << Device::Facts().Model;
    EXPECT_EQ(QualityConfig::Active()->DefaultQuality, EDefaultQuality::High);
    EXPECT_EQ(QualitySettings::TargetFrameRate, 60);
}

} // namespace
} // namespace Vantreel
