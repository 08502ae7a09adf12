/*
 * Turns a ring of flat portraits through a list of items, with the selected item in the centre.
 * WhenCreated records where each portrait rests; Show and the turns go through ShowByIndex, which
 * moves the portraits, reorders the points and loads the icons. A drag runs through
 * StartDragMoving, which prepares paused moves to both sides, ProcessDragMoving, which scrubs
 * them, and EndDragMoving, which kills them and turns the ring by one or sends the portraits back.
 * Entry i of the points and of both tween lists belongs to portrait i.
 */
#include "ui/loadout/GameItems2DCarouselView.h"

#include "engine/rendering/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/Dbg.h"
#include "ui/loadout/GameItemPortraitElement.h"
#include "ui/loadout/GameItems3DCarouselView.h"

namespace Vantreel {

REFLECT(GameItems2DCarouselView, type) {
    type.FIELD(PlayerPictures).FIELD(_CentralLoaderIndex);
}

REFLECT(GameItems2DCarouselView::TransformData, type) {
    type.FIELD(Pos).FIELD(Scale).FIELD(Rot).FIELD(Alpha);
}

namespace {

// Must equal the duration used by GameItemPortraitElement::MoveTo, so that a drag of one full
// place seeks exactly to the end of its sequences.
constexpr float MoveSeconds = 0.35f;
constexpr float SnapBackDistance = 0.15f;

// The remainder keeps the sign of step, so count is added before the last wrap: index 0, step -2,
// count 5 gives (0 + 5 - 2) % 5 = 3. An empty ring gives 0.
int StepAround(int index, int step, int count) {
    return count > 0 ? (index + count + step % count) % count : 0;
}

float NormalisedDrag(Vector3 moveDiffPixels) {
    // A screen 1920 pixels wide needs 768000 / 1920 = 400 pixels for one place, so 200 pixels give
    // 0.5.
    return moveDiffPixels.x / (GameItems3DCarouselView::DragPixelsPerScreenPixel / static_cast<float>(Screen::Width()));
}

} // namespace

void GameItems2DCarouselView::WhenCreated() {
    for (const Ref<GameItemPortraitElement>& portrait : PlayerPictures) {
        const Transform& placement = portrait->GetTransform();
        const Ref<CanvasGroup> group = portrait->GetComponent<CanvasGroup>();
        LoadersDefaultPoints.push_back({.Pos = placement.LocalPosition(),
                                        .Scale = placement.LocalScale(),
                                        .Rot = placement.LocalEulerAngles(),
                                        .Alpha = group ? group->Alpha() : 1});
    }
}

int GameItems2DCarouselView::ItemCount() const {
    return _ItemsInCarousel ? static_cast<int>(_ItemsInCarousel->size()) : 0;
}

int GameItems2DCarouselView::GetIndex(int index, int step) const {
    return StepAround(index, step, ItemCount());
}

int GameItems2DCarouselView::GetLoaderIndex(int index, int step) const {
    return StepAround(index, step, static_cast<int>(PlayerPictures.size()));
}

int GameItems2DCarouselView::IndexOfSelected() const {
    if (!_ItemsInCarousel) {
        return -1;
    }
    // With duplicates the first match counts; -1 means no match, which the callers raise to 0.
    const auto found = std::ranges::find(*_ItemsInCarousel, CurrSelectedItem);
    return found == _ItemsInCarousel->end() ? -1 : static_cast<int>(found - _ItemsInCarousel->begin());
}

void GameItems2DCarouselView::Show(Shared<std::vector<Ref<BaseGameItemConfig>>> itemsToShow,
                                   Ref<BaseGameItemConfig> selectedItem, Ref<BaseGameItemConfig> weaponItemForPlayer) {
    CurrSelectedItem = selectedItem;
    CurrSelectedWeaponItem = weaponItemForPlayer;
    _ItemsInCarousel = std::move(itemsToShow);
    // Fewer than three items can't fill the centre and both neighbours without repeats, so the
    // list and selection are stored but no portrait is loaded.
    if (ItemCount() < 3) {
        return;
    }
    ShowByIndex(std::max(IndexOfSelected(), 0), 0);
}

void GameItems2DCarouselView::ShowByIndex(int index, int offset) {
    if (offset != 0) {
        std::vector<TransformData> points;
        // Each portrait takes the point offset places on. The new order is collected apart because
        // every target must be read from the old one.
        for (int portrait = 0; portrait < std::ssize(PlayerPictures); ++portrait) {
            const TransformData& target =
                LoadersDefaultPoints.at(static_cast<std::size_t>(GetLoaderIndex(portrait, offset)));
            PlayerPictures[static_cast<std::size_t>(portrait)]->MoveTo(target);
            points.push_back(target);
        }
        LoadersDefaultPoints = std::move(points);
    }
    const int item = GetIndex(index, offset);
    // The centre runs against the offset: with five portraits, centre 1 and offset 1, portrait 0
    // moves to the point of portrait 1 and becomes the centre.
    const int centre = GetLoaderIndex(_CentralLoaderIndex, -offset);
    _CentralLoaderIndex = centre;
    Dbg::Verify(index >= 0 && index < ItemCount());
    CurrSelectedItem = _ItemsInCarousel->at(static_cast<std::size_t>(item));
    if (PlayerPictures.empty()) {
        return;
    }
    LoadInto(centre, item, false);
    // Items run against ring order: the portrait before the centre gets the following item, the
    // one after it the preceding item.
    LoadInto(GetLoaderIndex(centre, -1), GetIndex(item, 1), false);
    LoadInto(GetLoaderIndex(centre, 1), GetIndex(item, -1), false);
    LoadInto(GetLoaderIndex(centre, -2), GetIndex(item, 2), offset > 0);
    LoadInto(GetLoaderIndex(centre, 2), GetIndex(item, -2), false);
    PlayerPictures[static_cast<std::size_t>(GetLoaderIndex(centre, -2))]->GetTransform().SetAsLastSibling();
    PlayerPictures[static_cast<std::size_t>(GetLoaderIndex(centre, 2))]->GetTransform().SetAsFirstSibling();
}

void GameItems2DCarouselView::LoadInto(int portrait, int item, bool unlessMoving) {
    PlayerPictures.at(static_cast<std::size_t>(portrait))
        ->Load(_ItemsInCarousel->at(static_cast<std::size_t>(item)), unlessMoving);
}

void GameItems2DCarouselView::Turn(int offset) {
    // Without items there is nothing to turn to.
    if (ItemCount() == 0 || PlayerPictures.empty() ||
        PlayerPictures.at(static_cast<std::size_t>(_CentralLoaderIndex))->IsLocked) {
        return;
    }
    ShowByIndex(std::max(IndexOfSelected(), 0), offset);
}

void GameItems2DCarouselView::ShowPrev() {
    // Goes one item forward in the list, since the offset is added to the selected index.
    Turn(1);
}

void GameItems2DCarouselView::ShowNext() {
    Turn(-1);
}

void GameItems2DCarouselView::StartDragMoving() {
    _LoadersLeftTweens.clear();
    _LoadersRightTweens.clear();
    for (int portrait = 0; portrait < std::ssize(PlayerPictures); ++portrait) {
        const auto index = static_cast<std::size_t>(portrait);
        _LoadersLeftTweens.push_back(
            PlayerPictures[index]
                ->MoveTo(LoadersDefaultPoints.at(static_cast<std::size_t>(GetLoaderIndex(portrait, -1))))
                .Pause());
        _LoadersRightTweens.push_back(
            PlayerPictures[index]
                ->MoveTo(LoadersDefaultPoints.at(static_cast<std::size_t>(GetLoaderIndex(portrait, 1))))
                .Pause());
    }
    _HasDragTweens = true;
}

void GameItems2DCarouselView::ProcessDragMoving(Vector3 moveDiffPixels) {
    if (!_HasDragTweens) {
        return;
    }
    const float drag = NormalisedDrag(moveDiffPixels);
    for (std::size_t portrait = 0; portrait < PlayerPictures.size(); ++portrait) {
        if (drag > 0) {
            _LoadersRightTweens.at(portrait).Seek(drag * MoveSeconds);
        } else {
            _LoadersLeftTweens.at(portrait).Seek(std::abs(drag * MoveSeconds));
        }
    }
}

bool GameItems2DCarouselView::EndDragMoving(Vector3 moveDiffPixels) {
    if (!_HasDragTweens) {
        return false;
    }
    const float drag = NormalisedDrag(moveDiffPixels);
    // The paused moves go first, because either outcome starts new ones on the same portraits.
    KillDragTweens();
    // At a width of 1920 the limit is 60 pixels; from there on the ring turns by a single place,
    // however long the drag was.
    if (std::abs(drag) >= SnapBackDistance) {
        drag > 0 ? ShowPrev() : ShowNext();
        return true;
    }
    for (std::size_t portrait = 0; portrait < PlayerPictures.size(); ++portrait) {
        PlayerPictures[portrait]->MoveTo(LoadersDefaultPoints.at(portrait));
    }
    return false;
}

void GameItems2DCarouselView::KillDragTweens() {
    for (std::size_t portrait = 0; portrait < PlayerPictures.size(); ++portrait) {
        _LoadersLeftTweens.at(portrait).Kill();
        _LoadersRightTweens.at(portrait).Kill();
    }
}

void GameItems2DCarouselView::GoToRight(float rightDiff) {
    // Before a first StartDragMoving the list is empty and nothing happens.
    for (const Tween& tween : _LoadersRightTweens) {
        tween.Seek(MoveSeconds * rightDiff);
    }
}

void GameItems2DCarouselView::GoToLeft(float leftDiff) {
    for (const Tween& tween : _LoadersLeftTweens) {
        tween.Seek(std::abs(MoveSeconds * leftDiff));
    }
}

} // namespace Vantreel
