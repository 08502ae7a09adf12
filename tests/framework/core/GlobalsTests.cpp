/*
 * Declares a few small asset and component types as globals and checks how they are found, shared,
 * replaced and destroyed. The GLOBAL lines set path, fallback and lifetime per type, and the tests
 * then ask for instances while levels change, the application restarts or quits, and files are
 * absent. In-memory TestContent stands for the asset files, so it must exist before an instance is
 * first asked for. The last test covers the reflection helpers with the same types.
 */
#include "framework/core/Globals.h"

#include "engine/scene/Application.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/ReflectionUtils.h"
#include "support/FrameworkTest.h"
#include "support/TestContent.h"

namespace Vantreel {
namespace {

using EFallback = GlobalAttribute::EFallback;
using EOption = GlobalAttribute::EOption;

class HarbourRules : public DataAsset {
    REFLECTED(HarbourRules, DataAsset);

public:
    int Berths = 1;
};

class OptionalHarbourRules final : public HarbourRules {
    REFLECTED(OptionalHarbourRules, HarbourRules);
};

// Deliberately has no GLOBAL line below, so asking for its instance throws.
class UndeclaredHarbourRules final : public HarbourRules {
    REFLECTED(UndeclaredHarbourRules, HarbourRules);
};

class HarbourMaster final : public SceneBehaviour {
    REFLECTED(HarbourMaster, SceneBehaviour);
};

class HarbourCrane final : public SceneBehaviour {
    REFLECTED(HarbourCrane, SceneBehaviour);

public:
    Ref<HarbourRules> Rules;
};

REFLECT(HarbourRules, type) {
    type.FIELD(Berths);
}

REFLECT(HarbourCrane, type) {
    type.FIELD(Rules);
}

REFLECT(OptionalHarbourRules, type) {}
REFLECT(UndeclaredHarbourRules, type) {}
REFLECT(HarbourMaster, type) {}

GLOBAL(HarbourRules, "Assets/Rules.asset", EFallback::CreateDefaultWithError);
GLOBAL(OptionalHarbourRules, "Assets/Optional.asset", EFallback::ReturnNull);
// Declared without a path: the component is created on a new object named after the type, with the
// prefix zzz_.
GLOBAL(HarbourMaster);
// DestroyOnLoad ties the instance to the current level, unlike HarbourMaster, which outlives a
// level change.
GLOBAL(HarbourCrane, "Assets/Crane.prefab", EOption::DestroyOnLoad);

using GlobalsTest = FrameworkTest;

TEST_F(GlobalsTest, AComponentOutlivesLevelsAndIsMadeAnewAfterARestart) {
    EXPECT_FALSE(Globals<HarbourMaster>::IsInstantiated());
    const Ref<HarbourMaster> first = Globals<HarbourMaster>::Instance();
    EXPECT_EQ(first->Name(), "zzz_HarbourMaster");
    ChangeLevel();
    // A reference turns false once its object is destroyed, so this shows that the object itself
    // survived, not just that a new one can be had.
    ASSERT_TRUE(first);
    EXPECT_EQ(Globals<HarbourMaster>::Instance(), first);

    RestartApplication();
    EXPECT_FALSE(first);
    EXPECT_FALSE(Globals<HarbourMaster>::IsInstantiated());
    EXPECT_TRUE(Globals<HarbourMaster>::Instance());
}

TEST_F(GlobalsTest, AssetsAreSharedAndASceneBoundTemplateIsCopiedPerLevel) {
    // This content has no shared sound cues to preload.
    SoundManager::DisableAudio = true;
    const TestContent content({{"Assets/Rules.asset", R"({"$type": "HarbourRules", "Berths": 6})"},
                               {"Assets/Crane.prefab", R"({"HarbourCrane": {"Rules": "Assets/Rules.asset"}})"}});
    const Ref<HarbourCrane> crane = Globals<HarbourCrane>::Instance();
    EXPECT_EQ(crane->Name(), "zzz_Crane");
    EXPECT_EQ(crane->GetTransform().Parent()->Name(), "zzz_SceneGlobalsContainer");
    // The prefab names the rules by path and must end up with the very object the global hands
    // out, not a second copy of it.
    EXPECT_EQ(crane->Rules, Globals<HarbourRules>::Instance());

    ChangeLevel();
    EXPECT_FALSE(crane);
    EXPECT_FALSE(Globals<HarbourCrane>::IsInstantiated());
    // Asking again builds a new crane for the new level, and its rules still carry the 6 from the
    // file.
    EXPECT_EQ(Globals<HarbourCrane>::Instance()->Rules->Berths, 6);
}

TEST_F(GlobalsTest, AMissingAssetFollowsTheDeclaredFallback) {
    // The prefab exists, but its component sits on the child Arm instead of the root, which counts
    // as an error.
    const TestContent content({{"Assets/Crane.prefab", R"({"/Arm": {"HarbourCrane": {}}})"}});
    EXPECT_THROW(Globals<HarbourCrane>::Instance(), Error);
    EXPECT_THROW(Globals<UndeclaredHarbourRules>::Instance(), InvalidOperationError);
    EXPECT_FALSE(Globals<OptionalHarbourRules>::Instance());

    Globals<HarbourRules>::Instance()->Berths = 3;
    // The default is created once and kept: the 3 written on the line above is still there at the
    // second request.
    EXPECT_EQ(Globals<HarbourRules>::Instance()->Berths, 3);
    ExpectError("type HarbourRules at expected path \"Assets/Rules.asset\". Creating default instead.");
}

TEST_F(GlobalsTest, NothingIsMadeAfterTheApplicationHasQuit) {
    // The container is made while the application still runs, so the null result below comes after
    // a normal start.
    GlobalsContainer::Instance();
    Application::Shutdown();
    EXPECT_FALSE(Globals<HarbourMaster>::Instance());
}

TEST_F(GlobalsTest, ReflectionFindsSubclassesAndFollowsFieldPaths) {
    using namespace ReflectionUtils;
    // The base type itself is not part of the result.
    EXPECT_THAT(FindSubclasses(HarbourRules::StaticType()),
                testing::ElementsAre(&OptionalHarbourRules::StaticType(), &UndeclaredHarbourRules::StaticType()));

    const auto crane = Make<HarbourCrane>();
    // Rules is still null, so the path cannot be followed; the answer is null, not an exception.
    EXPECT_EQ(RelativePathToFieldInfo(*crane, "Rules.Berths"), nullptr);
    crane->Rules = DataAsset::Create<HarbourRules>();
    // The result points at the field itself, not at a copy. Asking for it as another type gives
    // null, without a conversion from int to float.
    EXPECT_EQ(RelativePathToObject(*crane, "Rules.Berths").As<int>(), &crane->Rules->Berths);
    EXPECT_EQ(RelativePathToObject(*crane, "Rules.Berths").As<float>(), nullptr);
}

} // namespace
} // namespace Vantreel
