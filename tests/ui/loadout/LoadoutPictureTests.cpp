/*
 * Checks what the player sees of the loadout's carousels, partly by projecting the models' bounds
 * through cameras and partly by comparing single pixels of captured frames. The tests open the
 * loadout, and some a picker from it, then wait until the carousel's slots have finished loading
 * or a fixed time has passed before they measure. The pixel tests capture the same spot twice,
 * with one object switched off in between: equal colours mean that the object added nothing there.
 * The camp's world widgets, drawn by a canvas of their own, must stay out of these pictures.
 */
#include "engine/rendering/Camera.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectUtility.h"
#include "metagame/items/GameItemsLibrary.h"
#include "support/LoadoutTest.h"
#include "support/TestScreen.h"
#include "ui/hud/WorldWidget.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/loadout/CarouselItemLoaderR2T.h"
#include "ui/loadout/GameItems3DCarouselView.h"
#include "ui/loadout/HeroScreenMenu.h"
#include "ui/loadout/HeroScreenWeaponsMenu.h"
#include "ui/loadout/MenuCharacter.h"
#include "ui/loadout/UIModelPreviewRig.h"

namespace Vantreel {
namespace {

using LoadoutPicture = LoadoutTest;

// The loadout and the hero picker each show the hero in the centre of their ring as soon as they open, also with the
// sample's one hero, fewer than the ring holds.
TEST_F(LoadoutPicture, TheLoadoutAndTheHeroPickerDrawTheHerosModelInTheCentreOfTheirCarousel) {
    TestScreen screen;
    OpenLoadout();
    struct CarouselScreen {
        std::string Name;
        std::function<Ref<GameItems3DCarouselView>()> Open;
    };
    // The order matters: the hero picker is opened from the loadout, so the loadout has to come
    // first.
    const std::vector<CarouselScreen> screens = {
        {"loadout", [] { return Loadout()->_GameItems3DView; }},
        {"hero picker",
         [] {
             // The lambda returns a value, so it can only use EXPECT_TRUE; ASSERT_TRUE needs a
             // function that returns void.
             Loadout()->OnChangeHeroButtonPressed();
             EXPECT_TRUE(StepUntil([] { return MenuParts::IsShown<HeroScreenMenu>(); }));
             return HeroScreenMenu::Instance()->GameItems3DView;
         }},
    };
    for (const auto& [name, open] : screens) {
        SCOPED_TRACE(name);
        const Ref<GameItems3DCarouselView> carousel = open();
        ASSERT_TRUE(carousel);
        // A finished job only tells that loading has ended, not that a model came of it. That is
        // why the arguments and the object are asserted for each slot below.
        ASSERT_TRUE(StepUntil([&carousel] {
            return std::ranges::all_of(carousel->Loaders,
                                       [](const Ref<CarouselItemLoaderR2T>& slot) { return slot->IsAsyncJobDone; });
        }));
        StepSeconds(1);
        screen.Capture();
        const int centreIndex = carousel->CentralLoaderIndex;
        // Checks the centre and the slot on either side, so a centre index of 2 gives slots 1, 2
        // and 3. With a single hero to show, the neighbours hold the same one.
        for (const int place : {centreIndex - 1, centreIndex, centreIndex + 1}) {
            const Ref<CarouselItemLoaderR2T> slot = carousel->Loaders[place];
            EXPECT_EQ(slot->CurrLoadedConfId, HeroSetup().HeroConfigId) << "slot " << place;
            ASSERT_TRUE(slot->CurrLoadingArgs) << "slot " << place;
            ASSERT_TRUE(slot->CurrLoadingArgs->Internal.Obj) << "slot " << place;
        }

        // The hero stands inside its slot at a readable size, seen by the canvas's camera.
        const Ref<CarouselItemLoaderR2T> centre = carousel->Loaders[centreIndex];
        const Ref<Camera> camera = centre->_R2TRawImage->GetCanvas()->EventCamera();
        ASSERT_TRUE(camera);
        // The limits start at opposite infinities, so the first corner sets both.
        float lowest = Math::Infinity;
        float highest = -Math::Infinity;
        for (const Ref<Renderer>& renderer :
             centre->CurrLoadingArgs->Internal.Obj->GetTransform().GetComponentsInChildren<Renderer>()) {
            const Bounds bounds = renderer->GetBounds();
            // Two opposite corners of each box do for a coarse height, as only y is read and the
            // limits below are wide.
            for (const Vector3 corner : {bounds.Min(), bounds.Max()}) {
                const float y = camera->WorldToScreenPoint(corner).y;
                lowest = std::min(lowest, y);
                highest = std::max(highest, y);
            }
        }
        // On a screen 1000 pixels high the hero must lie between 0 and 1000 and span more than 200
        // of them.
        const float height = Screen::Size().y;
        EXPECT_GT(lowest, 0.0f);
        EXPECT_LT(highest, height);
        EXPECT_GT(highest - lowest, height * 0.2f) << "the hero fills a good part of the screen's height";
    }
}

// While the ring of models stands in front of the loadout, the bars and names over the camp are not drawn across
// them: a widget over the camp where the centre hero stands does not hide the hero.
TEST_F(LoadoutPicture, TheWidgetsOverTheCampDoNotCoverTheLoadoutsHeroes) {
    TestScreen screen;
    OpenLoadout();
    const Ref<GameItems3DCarouselView> carousel = Loadout()->_GameItems3DView;
    const Ref<CarouselItemLoaderR2T> centre = carousel->Loaders[carousel->CentralLoaderIndex];
    // Waits for the arguments as well as for the end of the job, because the next lines
    // dereference them.
    ASSERT_TRUE(StepUntil([&centre] { return centre->IsAsyncJobDone && centre->CurrLoadingArgs; }));
    StepSeconds(1);
    const Ref<MenuCharacter> hero = centre->CurrLoadingArgs->Internal.Obj;
    ASSERT_TRUE(hero);
    const Ref<Camera> uiCamera = centre->_R2TRawImage->GetCanvas()->EventCamera();
    const std::vector<Ref<Renderer>> parts = hero->GetTransform().GetComponentsInChildren<Renderer>();
    // Takes the part with the longest box diagonal. The middle of the largest part is the
    // likeliest place for a pixel that the hero covers. The double star goes through the iterator
    // and then the reference, so there must be at least one part.
    const Renderer& body = **std::ranges::max_element(
        parts, {}, [](const Ref<Renderer>& part) { return part->GetBounds().Size().SqrMagnitude(); });
    const Vector3 heroOnScreen = uiCamera->WorldToScreenPoint(body.GetBounds().Center);

    const Ref<SceneObject> object = SceneObject::Create("Marker");
    object->AddComponent<RectTransform>()->SetPlacement(RectPlacement::Parse("center 120x120"));
    // Opaque magenta, which would change the pixel plainly if the marker were drawn over the hero.
    object->AddComponent<Image>()->SetColor(Color(1, 0, 1, 1));
    const Ref<WorldWidget> marker = object->AddComponent<WorldWidget>();
    // The hero's place was found with the canvas's camera, the marker's with the main camera.
    // Taking the same screen point through the main camera, at a depth of 10, puts the marker on
    // the pixel where the hero is seen.
    const Vector3 behindTheHero = Camera::Main()->ScreenToWorldPoint({heroOnScreen.x, heroOnScreen.y, 10.0f});
    WorldWidgetCanvas::AddWidget(marker, behindTheHero);
    Step();

    const auto x = static_cast<int>(heroOnScreen.x);
    const auto y = static_cast<int>(heroOnScreen.y);
    // The first picture is taken with the marker in place, the second without it. No Step lies
    // between them, so the test itself gives an animated hero no time to move.
    const Color32 shown = screen.Capture().At(x, y);
    object->SetActive(false);
    EXPECT_EQ(Color(screen.Capture().At(x, y)), Color(shown)) << "the hero is drawn over the marker";
}

// Every picker hides the bars and names over the camp while it shows, and the loadout keeps them hidden once a picker
// closes over it.
TEST_F(LoadoutPicture, ThePickersHideTheWidgetsOverTheCampWhileTheyShow) {
    OpenLoadout();
    Settle();
    const Ref<Canvas> widgets = WorldWidgetCanvas::Instance()->GetCanvas();
    ASSERT_TRUE(widgets);
    // The starting point for the loop: the canvas is already off under the loadout, and every
    // later check expects it to stay off.
    EXPECT_FALSE(widgets->Enabled()) << "under the loadout";
    struct Picker {
        std::string Name;
        std::function<void()> Open;
        std::function<bool()> Shown;
        std::function<void()> Back;
    };
    // Each picker is opened from the loadout and closed by its own back handler, so the four
    // functions have to be run in the order open, shown, back and then the wait for the loadout.
    const std::vector<Picker> pickers = {
        {"weapons", [] { Loadout()->OnChangeWeaponButtonPressed(); },
         [] { return MenuParts::IsShown<HeroScreenWeaponsMenu>(); },
         [] { HeroScreenWeaponsMenu::Instance()->EXTERN_OnBackClicked(); }},
        {"heroes", [] { Loadout()->OnChangeHeroButtonPressed(); }, [] { return MenuParts::IsShown<HeroScreenMenu>(); },
         [] { HeroScreenMenu::Instance()->EXTERN_OnBackClicked(); }},
    };
    for (const auto& [name, open, shown, back] : pickers) {
        open();
        ASSERT_TRUE(StepUntil(shown)) << name;
        // The extra second also catches a canvas that would be switched on again only some time
        // after the picker appears.
        StepSeconds(1);
        EXPECT_FALSE(widgets->Enabled()) << name;
        back();
        ASSERT_TRUE(StepUntil([] { return MenuParts::IsShown<LoadoutSelectionMainMenu>(); })) << name;
        // Closing a picker must not switch the widgets on, since the loadout underneath still
        // needs them hidden.
        EXPECT_FALSE(widgets->Enabled()) << "back on the loadout from " << name;
    }
}

// The weapon picker's models are seen only by their preview cameras, each whole inside its picture: none stands in
// the camp's view or in the UI camera's, and none is cut at the edge of its picture or fills it.
TEST_F(LoadoutPicture, ThePickersModelsStandOnlyInTheirPicturesAndFitThem) {
    TestScreen screen;
    OpenLoadout();
    Settle();
    Loadout()->OnChangeWeaponButtonPressed();
    ASSERT_TRUE(StepUntil([] { return MenuParts::IsShown<HeroScreenWeaponsMenu>(); }));
    const Ref<GameItems3DCarouselView> carousel = HeroScreenWeaponsMenu::Instance()->GameItems3DView;
    ASSERT_TRUE(StepUntil([&carousel] {
        return std::ranges::all_of(carousel->Loaders,
                                   [](const Ref<CarouselItemLoaderR2T>& slot) { return slot->IsAsyncJobDone; });
    }));
    StepSeconds(1);
    screen.Capture();

    // Counts the slots that were really checked. Slots without a model or a preview rig are
    // skipped, so without the count a carousel with no models at all would pass.
    int models = 0;
    for (const Ref<CarouselItemLoaderR2T>& slot : carousel->Loaders) {
        const Shared<MenuCharacter::LoadArgs>& args = slot->CurrLoadingArgs;
        if (!args || !args->Internal.Obj || !args->Internal.Rig) {
            continue;
        }
        ++models;
        const Camera& preview = *args->Internal.Rig->_Camera;
        for (const Ref<Renderer>& part : args->Internal.Obj->GetTransform().GetComponentsInChildren<Renderer>()) {
            const Bounds bounds = part->GetBounds();
            // Each bit of corner picks the larger or the smaller end of one axis: corner 3, binary
            // 011, takes the largest x and y and the smallest z.
            for (int corner = 0; corner < 8; ++corner) {
                const Vector3 point(corner & 1 ? bounds.Max().x : bounds.Min().x,
                                    corner & 2 ? bounds.Max().y : bounds.Min().y,
                                    corner & 4 ? bounds.Max().z : bounds.Min().z);
                for (const Ref<Camera>& camera : Camera::All()) {
                    // Leaves out the cameras that cannot put this part on the screen: those
                    // switched off, those that render into a texture, as a preview does, and those
                    // whose mask lacks the part's layer.
                    if (!camera->IsActiveAndEnabled() || camera->TargetTexture ||
                        !camera->CullingMask.Contains(part->GetSceneObject().Layer())) {
                        continue;
                    }
                    const Vector3 seen = camera->WorldToViewportPoint(point);
                    // Viewport coordinates run from 0 to 1 across the picture and z is the
                    // distance from the camera. A corner at 0.5, 0.5 and a distance of 5 is in
                    // view, and so fails, if the clip planes lie at 0.3 and 100.
                    const bool inView = seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1 &&
                                        seen.z >= camera->NearClipPlane && seen.z <= camera->FarClipPlane;
                    EXPECT_FALSE(inView) << part->GetSceneObject().Name() << " in the view of "
                                         << camera->GetSceneObject().Name();
                }
                const Vector3 pictured = preview.WorldToViewportPoint(point);
                // Each corner keeps a margin of a twentieth of the picture on all four sides: 0.5,
                // 0.93 passes, while 0.5, 0.97 is too near the top.
                EXPECT_GT(std::min(pictured.x, pictured.y), 0.05f) << part->GetSceneObject().Name();
                EXPECT_LT(std::max(pictured.x, pictured.y), 0.95f) << part->GetSceneObject().Name();
            }
        }
    }
    EXPECT_EQ(models, 3) << "the centre and its two neighbours";
}

// A slot's own picture is clear: where no model stands, as for the builder, which has none, the world shows through it.
TEST_F(LoadoutPicture, ACarouselSlotThatNoModelWasDrawnIntoShowsTheWorldBehindIt) {
    TestScreen screen;
    OpenLoadout();
    Settle();
    const Ref<GameItems3DCarouselView> carousel = Loadout()->_GameItems3DView;
    const Ref<BaseGameItemConfig> builder = GameItemsLibrary::Instance().GetItem(IdOf("Builder"));
    ASSERT_TRUE(builder);
    // Fills the carousel with the builder three times and also selects it, so the centre slot gets
    // an item without a model.
    carousel->Show(MakeShared<std::vector<Ref<BaseGameItemConfig>>>(3, builder), builder, nullptr);
    StepSeconds(1);
    const Ref<CarouselItemLoaderR2T> centre = carousel->Loaders[carousel->CentralLoaderIndex];
    // The comparison below means something only if the slot is empty; with a model in it, the
    // pixel would show the model.
    ASSERT_FALSE(centre->CurrLoadingArgs) << "the builder has no model";

    const Rect slot = RectUtility::ScreenRect(centre->_R2TRawImage->GetRectTransform());
    // The middle of the slot: at x 300 with a width of 100 the pixel lies at 350.
    const auto x = static_cast<int>(slot.x + slot.width / 2);
    const auto y = static_cast<int>(slot.y + slot.height / 2);
    const Color32 shown = screen.Capture().At(x, y);
    // Switching off the slot's picture uncovers what lies behind it. If the pixel keeps its
    // colour, the picture was clear there.
    centre->_R2TRawImage->SetEnabled(false);
    EXPECT_EQ(Color(screen.Capture().At(x, y)), Color(shown));
}

} // namespace
} // namespace Vantreel
