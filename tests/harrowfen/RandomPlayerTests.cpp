#include "harrowfen/RandomPlayer.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/playback/ObjectLocator.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/content/ContentManager.h"
#include "metagame/island/IslandObjects.h"
#include "support/MenuTest.h"
#include "tutorial/TutorialArrow.h"
#include "ui/hud/TapInfoView.h"
#include "ui/map/GlobalIslandVisualConfig.h"
#include "ui/map/IslandHordeView.h"
#include "ui/map/IslandObjectView.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIMenu.h"

namespace Host {
namespace {

using namespace Engine;

/// A dialog over the rest of the screen, as one that starts a fight is.
class FightDialog final : public Vantreel::UIMenu<FightDialog> {
    REFLECTED(FightDialog, Vantreel::UIMenu<FightDialog>);
};

REFLECT(FightDialog, type) {}

/// A screen of its own with the way on to a fight among many other controls, as the build phase is.
class FightScreen final : public Vantreel::UIMenu<FightScreen> {
    REFLECTED(FightScreen, Vantreel::UIMenu<FightScreen>);
};

REFLECT(FightScreen, type) {}

/// Asks whether to quit, over a screen where the back key opens it.
class QuitDialog final : public Vantreel::UIMenu<QuitDialog> {
    REFLECTED(QuitDialog, Vantreel::UIMenu<QuitDialog>);
};

REFLECT(QuitDialog, type) {}

/// The screen that the back key asks over, as the island map does, rather than closing it.
class HomeScreen final : public Vantreel::UIMenu<HomeScreen> {
    REFLECTED(HomeScreen, Vantreel::UIMenu<HomeScreen>);

    void OnBackBtnClicked(const Vantreel::ApplicationUtils::BackKeyPressedEvent&) override {}
};

REFLECT(HomeScreen, type) {}

/// A touch that began, and when.
struct Touch {
    Vector2 Point;
    float Seconds;
};

/// A menu with one small button in a corner, played at random as the host does: while the game is left, time passes
/// without frames.
class RandomPlayerTest : public Vantreel::MenuTest {
protected:
    RandomPlayerTest() {
        Corner->OnClick += [this] { ++Clicks; };
        Step();
    }

    /// What the player did in each frame of `seconds` of play, and what the game saw of it. `eachFrame` runs after
    /// each frame that is played, with the play time.
    std::vector<std::string> Play(int seed, float seconds, const std::function<void(float)>& eachFrame = {},
                                  RandomPlayer::FightStarts fightStarts = &RandomPlayer::GameFightStarts) {
        int restarts = 0;
        RandomPlayer player(seed, [&] { ++restarts; }, std::move(fightStarts));
        std::vector<std::string> diary;
        for (float time = 0; time < seconds; time += FrameSeconds) {
            player.Advance(FrameSeconds);
            if (Application::IsPaused()) {
                ++AwayFrames;
                continue;
            }
            Step();
            std::string entry = player.LastAction() ? std::to_string(ToInt(*player.LastAction())) : "-";
            if (Input::IsPointerDown()) {
                const Vector2 point = Input::PointerPosition();
                entry += " " + std::to_string(point.x) + "," + std::to_string(point.y);
            }
            if (Input::WasPointerPressed()) {
                Touches.push_back({Input::PointerPosition(), time});
            }
            if (eachFrame) {
                eachFrame(time);
            }
            diary.push_back(std::move(entry));
        }
        // Nobody stays away for more than half a minute.
        for (int frame = 0; frame < 30 * 30 && Application::IsPaused(); ++frame) {
            player.Advance(FrameSeconds);
        }
        EXPECT_FALSE(Application::IsPaused());
        EXPECT_EQ(player.Restarts(), restarts);
        EXPECT_LE(restarts, RandomPlayer::MostRestarts);
        Restarts = restarts;
        return diary;
    }

    int TouchesNear(Vector2 point, float reach) const {
        return static_cast<int>(std::ranges::count_if(
            Touches, [&](const Touch& touch) { return Vector2::Distance(touch.Point, point) <= reach; }));
    }

    Ref<SceneObject> Menu = Author(R"({
        "$extends": "./Menu.prefab",
        "/Corner": {"$extends": "./Button.prefab", "RectTransform": "top-left 60x60"}
    })");
    Ref<Vantreel::UIButton> Corner = Part(Menu, "Corner").GetComponent<Vantreel::UIButton>();
    int Clicks = 0;
    int Restarts = 0;
    int AwayFrames = 0;
    std::vector<Touch> Touches;
};

TEST_F(RandomPlayerTest, ASeedPlaysTheSameWayEveryTimeAndAnotherSeedOtherwise) {
    const std::vector<std::string> first = Play(7, 60);
    EXPECT_EQ(Play(7, 60), first);
    EXPECT_NE(Play(8, 60), first);
}

TEST_F(RandomPlayerTest, ItPlaysEveryWayAndComesBackAfterLeaving) {
    Play(3, 600);
    EXPECT_GT(AwayFrames, 0);
    EXPECT_EQ(Restarts, RandomPlayer::MostRestarts);
    // Taps anywhere would hit a button this small about once in so long; those aimed at controls hit it far more,
    // also once it has been tapped so often that the rest of the screen draws most of them.
    EXPECT_GT(Clicks, 15);
}

TEST_F(RandomPlayerTest, WhatTheTutorialPointsAtDrawsItsTapsAwayFromWhatItHasTappedOften) {
    const Ref<SceneObject> pointed = Author(R"({
        "$extends": "./Menu.prefab",
        "/Pointed": {"$extends": "./Button.prefab", "RectTransform": "bottom-right 60x60",
                     "/Arrow": {"$extends": "../Tutorial/TutorialArrow.prefab", "TutorialArrow": {"ArrowId": "Arrow_VisitCamp"}}}
    })");
    int pointedClicks = 0;
    Part(pointed, "Pointed").GetComponent<Vantreel::UIButton>()->OnClick += [&] { ++pointedClicks; };
    Vantreel::TutorialArrow::ShowArrow(Vantreel::TutorialArrowId::Arrow_VisitCamp);
    Step();

    Play(5, 120);
    EXPECT_GT(pointedClicks, 12);
    EXPECT_GT(pointedClicks, 4 * Clicks);
}

TEST_F(RandomPlayerTest, WhatTheTutorialPointsAtIsDraggedToWhereItPointsInTheWorld) {
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->GetSceneObject().SetTag("MainCamera");
    camera->GetTransform().SetPosition({0, 0, -10});
    const Ref<SceneObject> list = Author(R"({
        "$extends": "./Menu.prefab",
        "/Row": {"$extends": "./Button.prefab", "RectTransform": "bottom-left 200x100",
                 "/Arrow": {"$extends": "../Tutorial/TutorialArrow.prefab", "TutorialArrow": {"ArrowId": "Arrow_B01_Trap"}}}
    })");
    // A cone over a ring on the ground, as the arrow at a spot in the world is.
    const Ref<SceneObject> spot = SceneObject::Create("Spot");
    spot->GetTransform().SetPosition({3, 2, 0});
    spot->AddComponent<Vantreel::TutorialArrow>()->Register(Vantreel::TutorialArrowId::Arrow_PlaceBarricade);
    const Ref<SceneObject> ring = SceneObject::Create("Ring", &spot->GetTransform());
    ring->GetTransform().SetLocalPosition({0, -2, 0});
    ring->AddComponent<MeshRenderer>();
    Vantreel::TutorialArrow::ShowArrow(Vantreel::TutorialArrowId::Arrow_B01_Trap);
    Vantreel::TutorialArrow::ShowArrow(Vantreel::TutorialArrowId::Arrow_PlaceBarricade);
    Step();

    int dragsToTheSpot = 0;
    Vector2 pressedAt;
    const Vector2 rowPoint = *ScreenPointOf(Part(list, "Row"));
    const Vector2 groundPoint = camera->WorldToScreenPoint({3, 0, 0}).XY();
    Play(37, 300, [&](float) {
        if (Input::WasPointerPressed()) {
            pressedAt = Input::PointerPosition();
        }
        if (Input::WasPointerReleased() && Vector2::Distance(pressedAt, rowPoint) < 20 &&
            Vector2::Distance(Input::PointerPosition(), groundPoint) < 40) {
            ++dragsToTheSpot;
        }
    });

    EXPECT_GT(dragsToTheSpot, 5);
}

TEST_F(RandomPlayerTest, AScreenThatTheBackKeyOpensIsMostlyClosedWithItAgainAndIsNoNews) {
    const Ref<SceneObject> popup = Author(R"({
        "$extends": "./Menu.prefab",
        "/Yes": {"$extends": "./Button.prefab", "RectTransform": "center 300x200"}
    })");
    popup->SetActive(false);
    int yesClicks = 0;
    Part(popup, "Yes").GetComponent<Vantreel::UIButton>()->OnClick += [&] { ++yesClicks; };
    // Each event after the back key opened the screen: 'B' for the back key, 'T' for a touch.
    std::string answers;
    bool isAnswered = true;
    std::size_t touches = 0;
    Play(11, 600, [&](float) {
        const bool isTouched = std::exchange(touches, Touches.size()) != Touches.size();
        if (!isAnswered && (isTouched || Input::WasKeyPressed(EKey::Escape))) {
            answers += isTouched ? 'T' : 'B';
            isAnswered = true;
        }
        if (Input::WasKeyPressed(EKey::Escape)) {
            popup->SetActive(!popup->ActiveInHierarchy());
            isAnswered = !popup->ActiveInHierarchy();
        }
    });

    ASSERT_GE(answers.size(), 10u);
    EXPECT_GT(std::ranges::count(answers, 'B'), static_cast<std::ptrdiff_t>(answers.size()) / 2) << answers;
    // What the back key opened draws no more taps than any control.
    EXPECT_LT(yesClicks, static_cast<int>(answers.size()) / 2);
}

TEST_F(RandomPlayerTest, ItGoesAfterWhatComesIntoTheWorldButNotAfterTheMarksOfItsOwnTaps) {
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->GetSceneObject().SetTag("MainCamera");
    camera->GetTransform().SetPosition({0, 0, -10});
    const auto place = [](std::string name, Vector3 position, bool isActive) {
        const Ref<SceneObject> thing = SceneObject::Create(std::move(name));
        thing->AddComponent<MeshRenderer>();
        thing->GetTransform().SetPosition(position);
        thing->SetActive(isActive);
        return thing;
    };
    // There when the scene came, beside the mark that comes later, and one far off to the right.
    const Ref<SceneObject> rock = place("Rock", {-3, 0, 0}, true);
    const Ref<SceneObject> mark = place("Mark", {3, 0, 0}, false);
    const Ref<SceneObject> far = place("Far", {60, 0, 0}, false);
    // Where each touch begins, as a game's tap effect does.
    const Ref<SceneObject> spot = place("Spot", {}, false);
    constexpr float MarkComesAt = 40.0f;
    std::size_t touches = 0;
    Play(13, 200, [&](float seconds) {
        if (seconds >= MarkComesAt) {
            mark->SetActive(true);
            far->SetActive(true);
        }
        if (std::exchange(touches, Touches.size()) != Touches.size()) {
            const Vector2 touch = Touches.back().Point;
            spot->GetTransform().SetPosition(camera->ScreenToWorldPoint({touch.x, touch.y, 10}));
            spot->SetActive(true);
        } else if (!Touches.empty() && seconds - Touches.back().Seconds > 0.5f) {
            spot->SetActive(false);
        }
    });

    const Vector2 rockPoint = camera->WorldToScreenPoint(rock->GetTransform().Position()).XY();
    const Vector2 markPoint = camera->WorldToScreenPoint(mark->GetTransform().Position()).XY();
    const Vector2 wayToFar{Screen::Size().x * 0.85f, Screen::Size().y * 0.5f};
    constexpr float Reach = 20.0f;
    EXPECT_GT(TouchesNear(markPoint, Reach), 10);
    EXPECT_GT(TouchesNear(wayToFar, Reach), 5);
    EXPECT_LT(TouchesNear(rockPoint, Reach), 3);
    // A touch where the one before it began, away from what draws taps, went after the mark of that touch.
    int echoes = 0;
    for (std::size_t index = 1; index < Touches.size(); ++index) {
        const Vector2 point = Touches[index].Point;
        const bool isAtSight = Vector2::Distance(point, markPoint) <= Reach ||
                               Vector2::Distance(point, wayToFar) <= Reach || point.y > Screen::Size().y - 80;
        echoes += !isAtSight && Vector2::Distance(point, Touches[index - 1].Point) <= Reach ? 1 : 0;
    }
    EXPECT_LE(echoes, 2);
}

TEST_F(RandomPlayerTest, ADialogOpenOverTheRestIsMostlyAnsweredWithItsOwnButton) {
    const Ref<SceneObject> dialog = Author(R"({
        "$extends": "./Menu.prefab", "FightDialog": {"MenuKind": "SubMenu", "PlayDefaultSound": false},
        "/Fight": {"$extends": "./Button.prefab", "RectTransform": "center 160x80"}
    })");
    int fights = 0;
    Part(dialog, "Fight").GetComponent<Vantreel::UIButton>()->OnClick += [&] {
        ++fights;
        FightDialog::Instance()->Close();
    };
    // Opened again a while after each answer, by the button or by a tap outside that closed it.
    float closedAt = -1;
    std::size_t touchesWhileOpen = 0;
    std::size_t touches = 0;
    Play(17, 300, [&](float seconds) {
        const bool isOpen = FightDialog::Instance()->Visibility() == Vantreel::EMenuVisibility::Shown;
        if (std::exchange(touches, Touches.size()) != Touches.size() && isOpen) {
            ++touchesWhileOpen;
        }
        if (FightDialog::Instance()->Visibility() != Vantreel::EMenuVisibility::Hidden) {
            closedAt = -1;
        } else if (closedAt < 0) {
            closedAt = seconds;
        } else if (seconds - closedAt > 5) {
            FightDialog::Show();
        }
    });

    ASSERT_GE(touchesWhileOpen, 20u);
    EXPECT_GT(fights, static_cast<int>(touchesWhileOpen) / 2) << touchesWhileOpen;
}

TEST_F(RandomPlayerTest, TheWayOnToAFightIsTakenSoonerTheLongerItsScreenStandsOpenAndSeldomTurnedBackFrom) {
    // Twenty other buttons of the same size, which a tap on the screen reaches as often.
    std::string others;
    for (int index = 0; index < 20; ++index) {
        others += R"(, "/Other)" + std::to_string(index) +
                  R"(": {"$extends": "./Button.prefab", "RectTransform": "center 160x80 at )" +
                  std::to_string(-500 + index % 5 * 250) + "," + std::to_string(-240 + index / 5 * 160) + R"("})";
    }
    const Ref<SceneObject> screen =
        Author(R"({"$extends": "./Menu.prefab", "FightScreen": {"MenuKind": "RootMenu", "PlayDefaultSound": false},
        "/Fight": {"$extends": "./Button.prefab", "RectTransform": "bottom-right 160x80"})" +
               others + "}");
    const Ref<SceneObject> fight = &Part(screen, "Fight");
    int fights = 0;
    fight->GetComponent<Vantreel::UIButton>()->OnClick += [&] {
        ++fights;
        FightScreen::Instance()->Close();
    };
    const RandomPlayer::FightStarts fightStarts = [&](const Vantreel::UIMenuBase& menu) {
        return &menu == FightScreen::Instance().Get() ? std::vector{fight} : std::vector<Ref<SceneObject>>{};
    };
    // Opened again a second after it closed, by its fight or by the back key, which turns back from it; how long each
    // stood open, in frames of play.
    int openFrames = 0;
    int closedFrames = 0;
    std::vector<int> fightWaits;
    int closes = 0;
    int fightsBefore = 0;
    Play(
        19, 600,
        [&](float) {
            const bool isHidden = FightScreen::Instance()->Visibility() == Vantreel::EMenuVisibility::Hidden;
            if (!isHidden && Input::WasKeyPressed(EKey::Escape)) {
                FightScreen::Instance()->Close();
            }
            if (!isHidden) {
                ++openFrames;
                closedFrames = 0;
            } else if (openFrames > 0) {
                if (fights > fightsBefore) {
                    fightWaits.push_back(openFrames);
                }
                ++closes;
                fightsBefore = fights;
                openFrames = 0;
            } else if (++closedFrames > 30) {
                FightScreen::Show();
            }
        },
        fightStarts);

    // Nearly every screen left by the fight, and each the sooner as the time spent on it adds up.
    std::ranges::sort(fightWaits);
    ASSERT_GT(fightWaits.size(), 60u) << closes;
    EXPECT_GT(static_cast<int>(fightWaits.size()) * 100, closes * 85) << closes;
    // In seconds of play.
    EXPECT_LT(static_cast<float>(fightWaits[fightWaits.size() * 9 / 10]) * FrameSeconds, 8.0f);
}

TEST_F(RandomPlayerTest, WhatTheTutorialMarksOnTheIslandMapDrawsItsTaps) {
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->GetSceneObject().SetTag("MainCamera");
    camera->GetTransform().SetPosition({0, 0, -10});
    // Two camps alike on the map, taken by their colliders, one of them marked with the island's marker of a place.
    const auto place = [](std::string name, Vector3 position) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        object->AddComponent<BoxCollider>();
        const Ref<Vantreel::IslandObjectView> view = object->AddComponent<Vantreel::IslandObjectView>();
        auto camp = MakeShared<Vantreel::IslandPlayerCamp>();
        camp->ObjectID = std::move(name);
        view->InitWithIslandObject(camp);
        return view;
    };
    const Ref<Vantreel::IslandObjectView> marked = place("Marked", {3, 0, 0});
    const Ref<Vantreel::IslandObjectView> other = place("Other", {-3, 0, 0});
    Instantiate(Vantreel::GlobalIslandVisualConfig::Instance()->IslandEventLocationIndicator.Load<SceneObject>(),
                &marked->GetTransform());
    Step();

    Play(29, 300);
    const auto touchesAt = [&](const Ref<Vantreel::IslandObjectView>& view) {
        return TouchesNear(camera->WorldToScreenPoint(view->GetTransform().Position()).XY(), 10);
    };
    EXPECT_GT(touchesAt(marked), 20) << touchesAt(other);
    EXPECT_GT(touchesAt(marked), 4 * touchesAt(other)) << touchesAt(other);
}

TEST_F(RandomPlayerTest, WhatLiesUnderOrBeyondABarAlongTheEdgeOfTheMapIsTouchedOffTheBar) {
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->GetSceneObject().SetTag("MainCamera");
    camera->GetTransform().SetPosition({0, 0, -10});
    // A bar across the bottom of the screen, which takes the touches on it, as the island map's is.
    Author(R"({"$extends": "./Menu.prefab", "/Bar": {"$extends": "./Panel.prefab", "RectTransform": "bottom *x300"}})");
    const Vector2 size = Screen::Size();
    const auto isOnBar = [](Vector2 point) {
        std::vector<UIRaycastHit> hits;
        EventSystem::Current()->RaycastAll(point, hits);
        return std::ranges::any_of(hits, [](const UIRaycastHit& hit) { return hit.HitObject->Name() == "Bar"; });
    };
    // Two camps in the middle of the screen's width, taken by their colliders: one under the bar, one far below.
    const auto place = [](std::string name, Vector3 position) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        object->AddComponent<BoxCollider>();
        const Ref<Vantreel::IslandObjectView> view = object->AddComponent<Vantreel::IslandObjectView>();
        auto camp = MakeShared<Vantreel::IslandPlayerCamp>();
        camp->ObjectID = std::move(name);
        view->InitWithIslandObject(camp);
        return view;
    };
    const Vector3 underBar = camera->ScreenToWorldPoint({size.x / 2, 40, 10});
    place("Under", {0, underBar.y, 0});
    place("Below", {0, -60, 0});
    Step();
    ASSERT_TRUE(isOnBar({size.x / 2, 40}));
    ASSERT_TRUE(isOnBar({size.x / 2, size.y * 0.15f}));

    Play(37, 300);
    int onBar = 0;
    int offBar = 0;
    for (const Touch& touch : Touches) {
        if (std::abs(touch.Point.x - size.x / 2) <= 1) {
            ++(isOnBar(touch.Point) ? onBar : offBar);
        }
    }
    EXPECT_GT(offBar, 10) << onBar;
    EXPECT_LE(onBar, 1) << offBar;
}

TEST_F(RandomPlayerTest, TheButtonsThatATapOnAHordeBringsUpDrawItsTapsHoweverOftenTheyCame) {
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->GetSceneObject().SetTag("MainCamera");
    camera->GetTransform().SetPosition({0, 0, -10});
    const Ref<SceneObject> horde = SceneObject::Create("Horde");
    horde->AddComponent<Vantreel::IslandHordeView>();
    const Ref<SceneObject> camp = SceneObject::Create("Camp");
    camp->GetTransform().SetPosition({0, -2, 0});
    int attacks = 0;
    int visits = 0;
    // Brought up over one and then the other, again and again, with one button each.
    const auto show = [&](const Ref<SceneObject>& target, int& clicks) {
        Vantreel::TapInfoView::Show1(&target->GetTransform(), false,
                                     Vantreel::TapInfoView::UIButtonSettings(
                                         nullptr, nullptr, {target.Get(), [&clicks] { ++clicks; }}, false, true));
    };
    Play(31, 600, [&](float seconds) {
        const bool isHordesTurn = static_cast<int>(seconds / 5) % 2 == 0;
        if (isHordesTurn != Vantreel::TapInfoView::IsTarget(&horde->GetTransform()) ||
            !Vantreel::TapInfoView::IsShowing()) {
            show(isHordesTurn ? horde : camp, isHordesTurn ? attacks : visits);
        }
    });

    EXPECT_GT(attacks, 20) << visits;
    EXPECT_GT(attacks, 3 * visits) << visits;
}

TEST_F(RandomPlayerTest, TheGameGoesOnToAFightFromTheBuildPhaseTheLoadoutAndAHordesDialog) {
    const struct {
        std::string_view Prefab;
        std::vector<std::string> Starts;
    } cases[] = {
        {"Assets/GUI/Camp/TrapPlacingHUD.prefab", {"Action"}},
        {"Assets/GUI/Loadout/LoadoutSelectionMainMenu.prefab", {"Next"}},
        {"Assets/GUI/Island/HordeInfoDialog.prefab", {"Fight", "FightFree", "Defend"}},
        {"Assets/GUI/System/Popups/ExitGamePopup.prefab", {}},
    };
    for (const auto& [prefab, starts] : cases) {
        // The template itself, whose menu is not brought to life.
        const Ref<SceneObject> menu = Vantreel::ContentManager::Load<SceneObject>(prefab);
        std::vector<std::string> names;
        for (const Ref<SceneObject>& start :
             RandomPlayer::GameFightStarts(*menu->GetComponent<Vantreel::UIMenuBase>())) {
            names.push_back(start->Name());
        }
        EXPECT_EQ(names, starts) << prefab;
    }
}

TEST_F(RandomPlayerTest, ItAnswersWithTheBackKeyTheQuestionWhetherToQuitThatTheKeyAskedAndSeldomPressesItThereAgain) {
    const Ref<SceneObject> dialog = Author(R"({
        "$extends": "./Menu.prefab", "QuitDialog": {"MenuKind": "Popup", "PlayDefaultSound": false},
        "/Window": {"RectTransform": "center 960x480", "Image": {}},
        "/No": {"$extends": "./Button.prefab", "RectTransform": "center 360x104 at -200,-120"},
        "/Yes": {"$extends": "./Button.prefab", "RectTransform": "center 360x104 at 200,-120"}
    })");
    int quits = 0;
    Part(dialog, "Yes").GetComponent<Vantreel::UIButton>()->OnClick += [&] {
        ++quits;
        QuitDialog::Instance()->Close();
    };
    Part(dialog, "No").GetComponent<Vantreel::UIButton>()->OnClick += [&] { QuitDialog::Instance()->Close(); };
    // The back key asks, and closes the dialog, as the game's menus answer it.
    int asked = 0;
    int closedByBack = 0;
    const auto play = [&] {
        asked = 0;
        closedByBack = 0;
        Play(23, 1800, [&](float) {
            if (!Input::WasKeyPressed(EKey::Escape)) {
                return;
            }
            if (QuitDialog::Instance()->Visibility() == Vantreel::EMenuVisibility::Hidden) {
                QuitDialog::Show();
                ++asked;
            } else {
                PressBackKey();
                ++closedByBack;
            }
        });
    };

    // Over no screen of its own, where there is nothing to learn about the key.
    play();
    ASSERT_GE(asked, 20);
    EXPECT_LT((asked - closedByBack) * 7, asked) << closedByBack << " of " << asked;
    // Over a screen, as on the island map.
    Author(R"({
        "$extends": "./Menu.prefab", "HomeScreen": {"MenuKind": "RootMenu", "PlayDefaultSound": false},
        "/Camp": {"$extends": "./Button.prefab", "RectTransform": "bottom-left 160x80"}
    })");
    HomeScreen::Show();
    Step();
    const int askedOverNothing = asked;
    play();
    EXPECT_GE(asked, 1);
    EXPECT_LT(asked, askedOverNothing / 4) << askedOverNothing;
    EXPECT_EQ(quits, 0);
}

} // namespace
} // namespace Host
