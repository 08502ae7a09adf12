#pragma once

#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace Host {

/// Notes every fight that the game plays, whoever starts it: its level and how it ended. A fight that is left, or that
/// a restart interrupts, before it is judged stays unfinished.
class FightLog {
public:
    /// Call after every frame.
    void Observe();

    /// Each fight as {"level", "result", "reason"}, "result" being Won, Lost or Unfinished.
    Engine::Json Summary() const;

private:
    struct Fight {
        std::string Level;
        std::string Result = "Unfinished";
        std::string Reason = "None";
    };

    std::vector<Fight> _Fights;
    /// Whether the last of them is still being fought or judged.
    bool _IsOpen = false;
    bool _IsJudged = false;
};

/// The names of the menus that are fully shown, bottom first.
std::vector<std::string> ShownMenus();

} // namespace Host
