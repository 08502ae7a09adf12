/*
 * Builds a history of fights by polling the game's state once a frame. Action opens an entry,
 * Result fills in how it ended, and leaving the level or the result state closes it, with two
 * flags remembering how far the latest entry has come. An entry that is never judged keeps its
 * defaults, so Summary can be read at any time.
 */
#include "harrowfen/FightLog.h"

#include "app/ApplicationMain.h"
#include "engine/scene/Scene.h"
#include "game/session/GS_Result.h"
#include "game/session/GameMain.h"
#include "ui/menus/UIMenuBase.h"
#include "ui/menus/stack/UIManagerInternal.h"

namespace Host {

using namespace Vantreel;

void FightLog::Observe() {
    const bool isInLevel = GameMain::Instance() && !ApplicationMain::IsLoadingLevel();
    const GameMain::EState state = isInLevel ? GameMain::ActiveStateId() : GameMain::EState::Invalid;
    if (!isInLevel) {
        _IsOpen = false;
    } else if (!_IsOpen && state == GameMain::EState::Action) {
        // When Result turns straight into Action, the first such frame only closes the old entry,
        // and the next one gets here.
        _Fights.push_back({.Level = Scene::Active().Name()});
        _IsOpen = true;
        _IsJudged = false;
    } else if (_IsOpen && !_IsJudged && state == GameMain::EState::Result) {
        // An open fight means that _Fights has an entry for back() to return.
        const EFinishReason reason = GS_Result::Instance()->FinishReason();
        _Fights.back().Result = GS_Result::IsWin(reason) ? "Won" : "Lost";
        _Fights.back().Reason = EnumName(reason);
        _IsJudged = true;
    } else if (_IsJudged && state != GameMain::EState::Result) {
        // A level that is fought again without being left, as after a retry.
        _IsOpen = false;
    }
}

Json FightLog::Summary() const {
    Json fights = Json::Array();
    for (const Fight& fight : _Fights) {
        fights.Add(Json::Object({{"level", fight.Level}, {"result", fight.Result}, {"reason", fight.Reason}}));
    }
    return fights;
}

std::vector<std::string> ShownMenus() {
    std::vector<std::string> names;
    if (!UIManagerInternal::IsInstantiated()) {
        return names;
    }
    for (const Ref<UIMenuBase>& menu : UIManagerInternal::Instance()->GetMenuStack()) {
        if (menu && menu->Visibility() == EMenuVisibility::Shown) {
            names.emplace_back(menu->MenuTypeName());
        }
    }
    return names;
}

} // namespace Host
