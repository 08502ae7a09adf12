/*
 * Runs short scripts through the script player against a live scene and checks what comes out:
 * touches, keys and text, frame counts, pictures, switched-off renderers and reported errors.
 * Small behaviours defined first act as probes: one logs the input seen in each update, the others
 * move or refuse clicks so that a tap has something to wait for. Times turn into frames at 30 a
 * second, so half a second is 15 frames. Most positions rest on a camera with a 90 degree view on
 * a 1280 by 800 screen, where one unit at depth 10 covers 40 pixels around the centre at 640,400.
 */
#include "engine/playback/ScriptPlayer.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Screen.h"
#include "engine/scene/SceneBehaviour.h"
#include "engine/text/Format.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/events/PointerEvents.h"
#include "support/EngineTest.h"
#include "support/PlayScript.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Writes down what the player does.
class InputDiary final : public SceneBehaviour {
    REFLECTED(InputDiary, SceneBehaviour);

public:
    std::vector<std::string> Entries;

private:
    void WhenUpdated() override {
        // Touches are logged before keys and text, so entries of one frame have a fixed order.
        // Positions are written without decimals, which lets the tests compare whole pixels as
        // strings.
        for (const Touch& touch : Input::Touches()) {
            Entries.push_back(Format("{0} {1:0} {2:0}", touch.Phase, touch.Position.x, touch.Position.y));
        }
        // The release is logged and not the press, so one key action gives one entry even though
        // it spans two frames.
        if (Input::WasKeyReleased(EKey::Escape)) {
            Entries.emplace_back("Escape");
        }
        if (!Input::TypedText().empty()) {
            Entries.emplace_back(Input::TypedText());
        }
    }
};

REFLECT(InputDiary, type) {}

/// Moves one unit to the right in each frame until it reaches x = 5, as a window does that slides in.
class SlidingIn final : public SceneBehaviour {
    REFLECTED(SlidingIn, SceneBehaviour);

    void WhenUpdated() override {
        Transform& transform = GetTransform();
        // The check comes before the step, so an object that starts at x = 0 takes five steps and
        // rests at exactly 5, which is pixel 640 + 5 * 40 = 840 at depth 10.
        if (transform.Position().x < 5) {
            transform.SetPosition(transform.Position() + Vector3(1, 0, 0));
        }
    }
};

REFLECT(SlidingIn, type) {}

/// Moves a fiftieth of a pixel to the right in each frame, as what a camera shows while it eases towards its rest.
class Creeping final : public SceneBehaviour {
    REFLECTED(Creeping, SceneBehaviour);

    // At depth 10 in the 90 degree view a unit is 40 pixels, so 0.0005 units are 0.02 pixels a
    // frame. The object never rests, yet stays far below the one pixel that would make a tap wait.
    void WhenUpdated() override { GetTransform().SetPosition(GetTransform().Position() + Vector3(0.0005f, 0, 0)); }
};

REFLECT(Creeping, type) {}

/// Hears clicks but takes them only while it is on, as a button that is greyed out for a while.
class Switch final : public SceneBehaviour, public IPointerClickHandler {
    REFLECTED(Switch, SceneBehaviour);

public:
    bool IsOn = false;

    void OnPointerClick(PointerEventData&) override {}
    // The object has a click handler the whole time; only this answer tells the player whether a
    // tap would be accepted now.
    bool TakesClicks() const override { return IsOn; }
};

REFLECT(Switch, type) {}

using ScriptTest = EngineTest;

TEST_F(ScriptTest, MistakesAreReportedWithTheirLine) {
    // Each entry is a whole script line that must fail while parsing, before anything is played:
    // unknown verbs, missing or surplus arguments, and numbers that are negative, zero, not finite
    // or not numbers at all.
    for (const char* line :
         {"jump", "tap", "wait soon", "wait -1", "wait nan", "key F13", "key 99", "tap A B", "drag A", "scroll A",
          "scroll A 0", "scroll A many", "screenshot", "screenshot a.png b.png", "measure", "measure map",
          "measure map soon", "hide", "show A B"}) {
        EXPECT_THAT([&] { Script::Parse(std::string("# Fine\n\nwait 1 # too\n") + line); },
                    ThrowsMessage<FormatError>(HasSubstr("line 4")))
            << line;
    }
}

TEST_F(ScriptTest, ActionsReachTheInputOneAfterTheOther) {
    const Ref<InputDiary> diary = Make<InputDiary>();
    // The key name is accepted in lower case, and the # inside the quotes belongs to the typed
    // text instead of starting a comment.
    const int frames = PlayScript("tap 10,20\nwait 1\ndrag 0,0 90,30 0.1\nkey escape\ntype \"a # b\"");
    // The drag lasts 0.1 seconds, which is three frames of movement: a third of 90,30 is 30,10 a
    // frame, and the last third arrives as the end of the touch, not as another move.
    EXPECT_THAT(diary->Entries, ElementsAre("Began 10 20", "Ended 10 20", "Began 0 0", "Moved 30 10", "Moved 60 20",
                                            "Ended 90 30", "Escape", "a # b"));
    // In order: two frames for the tap, 30 for the wait, four for the drag (the touch down and
    // three moves), two for the key going down and up, and one for the text.
    EXPECT_EQ(frames, 2 + 30 + 4 + 2 + 1);
}

TEST_F(ScriptTest, AResizeGivesTheScreenItsSizeInWholePixels) {
    // Sizes that are missing, zero, fractional or split by a space are refused by the parser, so
    // they never reach the screen.
    for (const char* line : {"resize", "resize 0x768", "resize 1024x", "resize 1024x76.8", "resize 1024 768"}) {
        EXPECT_THROW(Script::Parse(line), FormatError) << line;
    }
    PlayScript("resize 1024x768");
    EXPECT_EQ(Screen::Size(), Vector2(1024, 768));
    // The resolution is shared by the whole process. Without setting it back, later tests would
    // calculate their pixels from 1024 by 768.
    Screen::SetResolution(Screen::DefaultWidth, Screen::DefaultHeight);
}

TEST_F(ScriptTest, AScrollPinchesAroundItsPlaceAndEndsWhenTheFingersHaveGone) {
    const Ref<InputDiary> diary = Make<InputDiary>();
    std::vector<std::filesystem::path> pictures;
    ScriptPlayer player(Script::Parse("scroll 640,400 -2\nscreenshot map.png\ntap 1,1"),
                        [&](const std::filesystem::path& file) { pictures.push_back(file); });
    // The player puts in its input first and the frame runs after it, so the diary sees each touch
    // in the frame it was made for.
    while (!player.IsDone()) {
        player.Advance(FrameSeconds);
        Step();
    }
    // Two more frames run after the script, so a touch that came late would push the tap out of
    // the last two entries checked below.
    Step(2);

    // Both fingers come down around the place and close in by 30 pixels a notch; a pinch ends without a click.
    ASSERT_GE(diary->Entries.size(), 4u);
    EXPECT_THAT(std::vector(diary->Entries.begin(), diary->Entries.begin() + 2),
                ElementsAre("Began 440 400", "Began 840 400"));
    // Each finger starts 200 pixels from the place. Two notches inward are 60 pixels, so the left
    // one goes from 440 to 500 and the right one from 840 to 780.
    EXPECT_THAT(diary->Entries, testing::Contains("Moved 500 400"));
    EXPECT_THAT(diary->Entries, testing::Contains("Canceled 780 400"));
    EXPECT_THAT(std::vector(diary->Entries.end() - 2, diary->Entries.end()), ElementsAre("Began 1 1", "Ended 1 1"));
    EXPECT_THAT(pictures, ElementsAre("map.png"));
}

TEST_F(ScriptTest, ATapWaitsForItsObjectAndTellsNamesakesApart) {
    const Ref<InputDiary> diary = Make<InputDiary>();
    const Ref<Camera> camera = Make<Camera>();
    camera->GetSceneObject().SetTag("MainCamera");
    camera->FieldOfView = 90;
    // A decoy in the middle of the view, outside the camp. A tap that looked only at the last name
    // could land here, at 640,400.
    SceneObject::Create("Cube")->GetTransform().SetPosition({0, 0, 10});

    const Ref<SceneObject> camp = SceneObject::Create("Old Camp(Clone)");
    camp->SetActive(false);
    Transform& cube = CreatePrimitive(EPrimitive::Cube)->GetTransform();
    // The path in the script is "Old Camp/Cube", though the parent is called "Old Camp(Clone)" and
    // another object lies between. The match has to ignore the suffix and accept any depth below
    // the parent.
    cube.SetParent(SceneObject::Create("Between", camp->GetTransform())->GetTransform());
    cube.SetPosition({5, 0, 10});
    diary->CallAfter(2, [camp] { camp->SetActive(true); });

    // The camp becomes active after two seconds, or 60 frames, so a tap that really waited takes
    // more than 60. It lands at 640 + 5 * 40 = 840.
    EXPECT_GT(PlayScript("tap \"Old Camp/Cube\""), 60);
    EXPECT_THAT(diary->Entries, ElementsAre("Began 840 400", "Ended 840 400"));
}

TEST_F(ScriptTest, ATapWaitsUntilItsObjectHoldsStill) {
    const Ref<InputDiary> diary = Make<InputDiary>();
    const Ref<Camera> camera = Make<Camera>();
    camera->GetSceneObject().SetTag("MainCamera");
    camera->FieldOfView = 90;
    const Ref<SceneObject> cube = CreatePrimitive(EPrimitive::Cube);
    cube->SetName("Cube");
    cube->GetTransform().SetPosition({0, 0, 10});
    cube->AddComponent<SlidingIn>();

    PlayScript("tap Cube");
    // Had the tap gone out during the slide, it would have hit one of the pixels between 640 and
    // 840.
    EXPECT_THAT(diary->Entries, ElementsAre("Began 840 400", "Ended 840 400"));

    // What moves by less than a pixel from one frame to the next is touched at once.
    diary->Entries.clear();
    cube->AddComponent<Creeping>();
    // The tap itself takes two frames, which leaves at most two for finding out that the object is
    // still enough.
    EXPECT_LE(PlayScript("tap Cube"), 4);
    EXPECT_THAT(diary->Entries, ElementsAre("Began 840 400", "Ended 840 400"));
}

TEST_F(ScriptTest, ATapWaitsUntilItsObjectTakesTaps) {
    const Ref<InputDiary> diary = Make<InputDiary>();
    const Ref<Camera> camera = Make<Camera>();
    camera->GetSceneObject().SetTag("MainCamera");
    camera->FieldOfView = 90;
    const Ref<SceneObject> cube = CreatePrimitive(EPrimitive::Cube);
    cube->SetName("Cube");
    cube->GetTransform().SetPosition({0, 0, 10});
    const Ref<Switch> button = cube->AddComponent<Switch>();
    diary->CallAfter(2, [button] { button->IsOn = true; });

    // The switch goes on after 60 frames, so a smaller count would mean that the tap did not wait
    // for it.
    EXPECT_GT(PlayScript("tap Cube"), 60);
    EXPECT_THAT(diary->Entries, ElementsAre("Began 640 400", "Ended 640 400"));

    diary->Entries.clear();
    button->IsOn = false;
    // Nothing switches it on this time, since the delayed call has already run. The wait runs out,
    // and the tap must be dropped instead of being sent anyway.
    PlayScript("tap Cube");
    ExpectError("line 1: 'Cube' did not take taps.");
    EXPECT_TRUE(diary->Entries.empty());
}

TEST_F(ScriptTest, AVainWaitEndsTheScriptWithAnError) {
    const Ref<InputDiary> diary = Make<InputDiary>("Diary");
    // The first wait is met at once and costs no frame; the second runs out after 0.5 seconds, or
    // 15 frames. The total of 15 and the empty diary show that the tap behind it was not played.
    EXPECT_EQ(PlayScript("await Diary\nawait-gone Diary 0.5\ntap 1,1"), 15);
    ExpectError("line 2: 'Diary' did not go away");
    PlayScript("drag 1,1 Nothing");
    ExpectError("'Nothing' did not appear");
    EXPECT_TRUE(diary->Entries.empty());

    // This player is never advanced, so its only action is still open when it is asked to report.
    ScriptPlayer(Script::Parse("wait 1")).ReportIfUnfinished();
    ExpectError("the run ended first");
}

TEST_F(ScriptTest, AWaitForATextReadsTheLabelsOnAndBelowItsObject) {
    const Ref<InputDiary> diary = Make<InputDiary>();
    const Ref<SceneObject> title = SceneObject::Create("Title");
    const Ref<TextLabel> label = SceneObject::Create("Label", title->GetTransform())->AddComponent<TextLabel>();
    label->SetText("Play");
    diary->CallAfter(0.5f, [label] { label->SetText("Spielen"); });
    // The text changes after about 15 frames, so more than 10 must pass. By then the second wait
    // finds its text on the first look, which is why a limit of 0 is enough, here with the label
    // named by its path.
    EXPECT_GT(PlayScript("await-text Title Spielen 1\nawait-text Title/Label \"Spielen\" 0"), 10);

    PlayScript("await-text Title \"Halte die Inseln\" 0.2");
    ExpectError("line 1: 'Title' did not show 'Halte die Inseln' but 'Spielen'.");
    PlayScript("await-text Nothing Play 0.2");
    ExpectError("'Nothing' did not appear");
    EXPECT_THAT([] { Script::Parse("await-text Title"); }, ThrowsMessage<FormatError>(HasSubstr("expected a text")));
}

TEST_F(ScriptTest, AMeasureNamesItsStretchForItsFramesAlone) {
    ScriptPlayer player(Script::Parse("wait 0.1\nmeasure loadout 0.5\nwait 0.1"));
    std::vector<std::string> stretches;
    // Advancing comes before the check, so the stretch is read for the frame about to run, and the
    // advance that finishes the script adds no entry.
    for (player.Advance(FrameSeconds); !player.IsDone(); player.Advance(FrameSeconds)) {
        const std::string* const stretch = player.Stretch();
        // The stretch is null outside a measure, which is stored as an empty name to keep one
        // entry for each frame.
        stretches.push_back(stretch ? *stretch : "");
        Step();
    }
    EXPECT_EQ(std::ranges::count(stretches, "loadout"), 15);
    EXPECT_EQ(stretches.size(), 3 + 15 + 3);
    // Entries 0 to 2 belong to the first wait, so the measure has to start at index 3, neither a
    // frame early nor late.
    EXPECT_EQ(stretches[3], "loadout");
}

TEST_F(ScriptTest, AHideSwitchesOffTheRenderersBelowItsObjectsUntilItsShow) {
    const Ref<SceneObject> heroes = SceneObject::Create("Heroes");
    const Ref<MeshRenderer> hero = CreatePrimitive(EPrimitive::Cube)->GetComponent<MeshRenderer>();
    hero->GetTransform().SetParent(heroes->GetTransform());
    const Ref<MeshRenderer> shadow = CreatePrimitive(EPrimitive::Cube)->GetComponent<MeshRenderer>();
    shadow->GetTransform().SetParent(hero->GetTransform());
    // Switched off before the script runs, to tell whether the show restores the earlier state or
    // simply switches everything on.
    shadow->SetEnabled(false);
    const Ref<MeshRenderer> namesake = CreatePrimitive(EPrimitive::Cube)->GetComponent<MeshRenderer>();
    namesake->GetTransform().SetParent(SceneObject::Create("Heroes(Clone)")->GetTransform());
    const Ref<MeshRenderer> beside = CreatePrimitive(EPrimitive::Cube)->GetComponent<MeshRenderer>();

    ScriptPlayer player(Script::Parse("hide Heroes\nwait 0.1\nshow Heroes"));
    // One advance is enough for the hide to take effect; the wait then keeps the script going, so
    // the hidden state can be checked before the show.
    player.Advance(FrameSeconds);
    EXPECT_FALSE(hero->Enabled());
    EXPECT_FALSE(shadow->Enabled());
    EXPECT_FALSE(namesake->Enabled());
    EXPECT_TRUE(beside->Enabled());

    // What was off before stays off.
    while (!player.IsDone()) {
        Step();
        player.Advance(FrameSeconds);
    }
    EXPECT_TRUE(hero->Enabled());
    EXPECT_TRUE(namesake->Enabled());
    EXPECT_FALSE(shadow->Enabled());

    PlayScript("hide Nobody");
    ExpectError("line 1: 'Nobody' is not shown.");
}

// A camera sees a renderer whose box reaches into its view, even one that is wider than the view, and only of a layer
// that it draws; a camera that is switched off, as one that renders only when asked, still looks.
TEST_F(ScriptTest, AWaitForASightLooksThroughTheNamedCameraAtEveryObjectOfTheName) {
    // Only needed to run a delayed call further down; its entries are not checked.
    const Ref<InputDiary> diary = Make<InputDiary>();
    const Ref<Camera> eye = Make<Camera>("Eye");
    eye->FieldOfView = 90;
    eye->CullingMask = LayerMask::Of(0);
    eye->SetEnabled(false);
    // Two objects share the name, and the cubes are spread over both, so looking at just the first
    // match would miss some of them.
    const Ref<SceneObject> near = SceneObject::Create("Models");
    const Ref<SceneObject> far = SceneObject::Create("Models");
    const auto cube = [](const Ref<SceneObject>& parent, Vector3 position, Vector3 size) {
        const Ref<SceneObject> made = CreatePrimitive(EPrimitive::Cube);
        Transform& placed = made->GetTransform();
        placed.SetParent(parent->GetTransform());
        placed.SetPosition(position);
        placed.SetLocalScale(size);
        return made;
    };
    // Behind the camera, beside its view and beyond its far plane.
    cube(far, {0, 0, -10}, Vector3::One);
    cube(far, {30, 0, 10}, Vector3::One);
    cube(far, {0, 0, 1010}, Vector3::One);
    // In view, but of a layer that the camera does not draw, and switched off.
    cube(near, {0, 0, 10}, Vector3::One)->SetLayer(23);
    cube(near, {2, 0, 10}, Vector3::One)->GetComponent<Renderer>()->SetEnabled(false);

    // Nothing counts as seen, so the first wait ends at once. The second uses up its 0.2 seconds,
    // which are six frames, and the limit of seven leaves one to spare.
    EXPECT_LE(PlayScript("await-unseen Models Eye 0\nawait-seen Models Eye 0.2"), 7);
    ExpectError("line 2: 'Eye' did not see 'Models'.");

    // A plank across the view, whose corners all lie beside it; the edge of a box whose middle lies beside the view.
    const Ref<SceneObject> huge = cube(far, {0, 0, 10}, {200, 1, 1});
    EXPECT_LE(PlayScript("await-seen Models Eye 0"), 1);
    PlayScript("await-unseen Models Eye 0.2");
    ExpectError("line 1: 'Eye' saw 'Models/Cube' at 0.0,0.0,10.0, shown at 640,400.");
    Destroy(huge);
    // The box spans x from 15 to 21 and the view ends at 16 at depth 10, so only its edge is
    // inside. The error names the middle of the box, 640 + 18 * 40 = 1360, which lies beyond the
    // screen's 1280 pixels.
    cube(near, {18, 0, 10}, Vector3::One * 6);
    PlayScript("await-unseen Models Eye 0.2");
    ExpectError("'Eye' saw 'Models/Cube' at 18.0,0.0,10.0, shown at 1360,400.");

    // It waits until the view is clear; what is not there is no sight.
    const Ref<SceneObject> leaving = SceneObject::Create("Leaving");
    const Ref<SceneObject> late = cube(leaving, {0, 0, 10}, Vector3::One);
    diary->CallAfter(0.5f, [late] { late->SetActive(false); });
    // The cube goes inactive after about 15 frames, within the limit of one second, so this wait
    // succeeds without an error.
    EXPECT_GT(PlayScript("await-unseen Leaving Eye 1"), 10);
    PlayScript("await-seen Nothing Eye 0");
    ExpectError("'Nothing' did not appear.");
    PlayScript("await-unseen Models Nothing 0");
    ExpectError("there is no camera 'Nothing'.");
    EXPECT_THAT([] { Script::Parse("await-seen Models"); },
                ThrowsMessage<FormatError>(HasSubstr("expected a camera's name")));
    EXPECT_THAT([] { Script::Parse("await-unseen Models Eye soon"); },
                ThrowsMessage<FormatError>(HasSubstr("'soon' is not a time")));
}

} // namespace
} // namespace Engine
