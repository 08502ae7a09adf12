/*
 * Gives each carousel method a body that reports the method's own name through NotBuiltYet and
 * then returns a neutral value. The bodies read and change no state of the view, and their
 * parameters are unnamed because none is used. The calls therefore need no particular order.
 */
#include "ui/loadout/GameItems3DCarouselView.h"

namespace Vantreel {

// Both reflection bodies are empty, so they list no fields or handlers for these types.
REFLECT(GameItems3DCarouselView, type) {}
REFLECT(GameItems3DCarouselView::TransformData, type) {}

void GameItems3DCarouselView::WhenCreated() {
    NotBuiltYet("GameItems3DCarouselView::WhenCreated");
}

void GameItems3DCarouselView::Show(Shared<std::vector<Ref<BaseGameItemConfig>>>, Ref<BaseGameItemConfig>,
                                   Ref<BaseGameItemConfig>) {
    NotBuiltYet("GameItems3DCarouselView::Show");
}

bool GameItems3DCarouselView::ShowPrev() {
    NotBuiltYet("GameItems3DCarouselView::ShowPrev");
    return false;
}

bool GameItems3DCarouselView::ShowNext() {
    NotBuiltYet("GameItems3DCarouselView::ShowNext");
    return false;
}

void GameItems3DCarouselView::StartDragMoving() {
    NotBuiltYet("GameItems3DCarouselView::StartDragMoving");
}

// None of the three callbacks is invoked here, so a caller must not wait for one of them to learn
// how far the drag went.
bool GameItems3DCarouselView::ProcessDragMoving(Vector3, Callback<void(float)>, Callback<void(float)>,
                                                Callback<void(Vector3)>) {
    NotBuiltYet("GameItems3DCarouselView::ProcessDragMoving");
    return false;
}

bool GameItems3DCarouselView::EndDragMoving(Vector3, Callback<void()>, Callback<void()>, Callback<void()>) {
    NotBuiltYet("GameItems3DCarouselView::EndDragMoving");
    return false;
}

void GameItems3DCarouselView::ChangePlayerWeapon(const Shared<InventoryItem>&) {
    NotBuiltYet("GameItems3DCarouselView::ChangePlayerWeapon");
}

void GameItems3DCarouselView::CleanUp() {
    NotBuiltYet("GameItems3DCarouselView::CleanUp");
}

bool GameItems3DCarouselView::IsLocked() const {
    NotBuiltYet("GameItems3DCarouselView::IsLocked");
    return false;
}

int GameItems3DCarouselView::BasicCarouselSorter(const Ref<BaseGameItemConfig>&, const Ref<BaseGameItemConfig>&) {
    NotBuiltYet("GameItems3DCarouselView::BasicCarouselSorter");
    // In a comparator 0 means equal, so a stable sort that used it would keep the input order.
    return 0;
}

} // namespace Vantreel
