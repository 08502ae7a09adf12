#include "harrowfen/RandomPlayer.h"

#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "support/MenuTest.h"
#include "ui/menus/UIButton.h"

namespace Host {
namespace {

using namespace Engine;

/// A menu with one small button in a corner, played at random as the host does: while the game is left, time passes
/// without frames.
class RandomPlayerTest : public Vantreel::MenuTest {
protected:
    RandomPlayerTest() {
        Corner->OnClick += [this] { ++Clicks; };
        Step();
    }

    /// What the player did in each frame of `seconds` of play, and what the game saw of it.
    std::vector<std::string> Play(int seed, float seconds) {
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

    Ref<SceneObject> Menu = Author(R"({
        "$extends": "./Menu.prefab",
        "/Corner": {"$extends": "./Button.prefab", "RectTransform": "top-left 60x60"}
    })");
    Ref<Vantreel::UIButton> Corner = Part(Menu, "Corner").GetComponent<Vantreel::UIButton>();
    int Clicks = 0;
    int Restarts = 0;
    int AwayFrames = 0;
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
    // Taps anywhere would hit a button this small a few times in so long; those aimed at controls hit it far more.
    EXPECT_GT(Clicks, 30);
}

} // namespace
} // namespace Host
