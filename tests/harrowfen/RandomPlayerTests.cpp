#include "harrowfen/RandomPlayer.h"

#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Screen.h"
#include "engine/scene/Application.h"
#include "support/MenuTest.h"
#include "tutorial/TutorialArrow.h"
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
    std::vector<std::string> Play(int seed, float seconds, const std::function<void(float)>& eachFrame = {}) {
        int restarts = 0;
        RandomPlayer player(seed, [&] { ++restarts; });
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

} // namespace
} // namespace Host
