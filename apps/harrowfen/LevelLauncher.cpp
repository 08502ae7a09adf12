#include "harrowfen/LevelLauncher.h"

#include "app/ApplicationMain.h"
#include "app/ApplicationRestart.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/session/GS_Result.h"
#include "game/session/GameMain.h"
#include "network/session/Session.h"

namespace Host {

using namespace Vantreel;

namespace {

/// The level is entered only on a frame whose number is a multiple of this. A fight then begins on the same frame, at
/// the same game time and in the same phase of the fixed steps, however long the start-up took: the design package is
/// fetched a piece per frame, so its size would otherwise shift, and so change, every fight that the host plays.
constexpr int EntryFrameStride = 150;

bool IsRestarting() {
    return static_cast<bool>(FindObjectOfType<ApplicationRestart>());
}

} // namespace

void LevelLauncher::Advance() {
    // The horde is generated from the island and the camp, so the session must have fetched both.
    const bool isReady =
        Session::IsInstantiated() && Session::Instance().IsInitialized() && !ApplicationMain::IsLoadingLevel();
    if (_Stage == EStage::Loading && IsRestarting()) {
        _Stage = EStage::Starting;
    } else if (_Stage == EStage::Starting && isReady && !IsRestarting() && Time::FrameCount() % EntryFrameStride == 0) {
        _Stage = EStage::Loading;
        _Record.emplace();
        ApplicationMain::LoadActionGame(_Level);
    } else if (_Stage == EStage::Loading && isReady && GameMain::Instance()) {
        // A game mode may skip the build phase by itself.
        if (GameMain::IsActive<GS_TrapPlacing>()) {
            _Stage = EStage::Fighting;
            GS_TrapPlacing::Instance()->StartAction();
        } else if (GameMain::ActiveStateId() == GameMain::EState::Action) {
            _Stage = EStage::Fighting;
        }
    }
}

void LevelLauncher::Observe() {
    if (_Stage < EStage::Fighting || _Stage == EStage::Left) {
        return;
    }
    const bool isInLevel = GameMain::Instance() && !ApplicationMain::IsLoadingLevel();
    const GameMain::EState state = isInLevel ? GameMain::ActiveStateId() : GameMain::EState::Invalid;
    if (_Stage == EStage::Fighting && !isInLevel && IsRestarting()) {
        _Stage = EStage::Starting;
    } else if (_Stage == EStage::Fighting && state == GameMain::EState::Action) {
        _Record->AddFrame();
    } else if (_Stage == EStage::Fighting && state == GameMain::EState::Result) {
        _Stage = EStage::Judged;
        const EFinishReason reason = GS_Result::Instance()->FinishReason();
        _Reason = EnumName(reason);
        _IsWon = GS_Result::IsWin(reason);
    } else if (state != GameMain::EState::Result && (_Stage == EStage::Judged || !isInLevel)) {
        _Stage = EStage::Left;
    }
}

void LevelLauncher::Summarise(Json& summary) const {
    const char* const result = !HasResult() ? "Unfinished" : _IsWon ? "Won" : "Lost";
    summary.Set("result", result);
    summary.Set("reason", _Reason);
    summary.Set("kills", _Record->Kills());
    summary.Set("digest", _Record->Digest());
}

} // namespace Host
