/*
 * Passes hints on to the one shared bubble. The static calls ask for the holder each time and keep
 * no reference, since it goes with the level; without a holder or a linked hint they do nothing.
 */
#include "ui/hud/GamePlayHintUI.h"

#include "framework/core/Globals.h"

namespace Vantreel {

REFLECT(GamePlayHintUI, type) {
    type.FIELD(Hint);
}

GLOBAL(GamePlayHintUI, "Assets/Prefabs/Globals/GamePlayHint.prefab", GlobalAttribute::EOption::DestroyOnLoad);

Ref<GamePlayHintUI> GamePlayHintUI::Instance() {
    return Globals<GamePlayHintUI>::Instance();
}

void GamePlayHintUI::ShowHint(const GameplayHint::Setup& data) {
    if (const Ref<GamePlayHintUI> holder = Instance(); holder && holder->Hint) {
        holder->Hint->Show(data);
    }
}

void GamePlayHintUI::CloseHint() {
    if (const Ref<GamePlayHintUI> holder = Instance(); holder && holder->Hint) {
        holder->Hint->Close();
    }
}

} // namespace Vantreel
