/*
 * Turns a ring of model slots through a list of items. WhenCreated records the resting points,
 * Show stores the list and hides the world widgets, and ShowByIndex carries out each turn: it
 * moves the slots, reorders the points, shifts the centre and loads or drops models. A drag starts
 * with StartDragMoving, which builds two paused moves for each slot; ProcessDragMoving scrubs them
 * or ends a quick flick early, and EndDragMoving turns the ring or snaps it back. Entry i of the
 * points and of both tween lists belongs to slot i. CleanUp drops the models and shows the widgets
 * again.
 */
#include "ui/loadout/GameItems3DCarouselView.h"

#include "app/config/GlobalSoundConfig.h"
#include "engine/rendering/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Dbg.h"
#include "framework/core/Globals.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/items/heroes/PlayerHeroSetup.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/loadout/CarouselItemLoaderR2T.h"
#include "ui/loadout/Render2Texture.h"

namespace Vantreel {

REFLECT(GameItems3DCarouselView, type) {
    type.FIELD(R2T).FIELD(OverlayUIParentRect).FIELD(Loaders).FIELD(CentralLoaderIndex);
}

REFLECT(GameItems3DCarouselView::TransformData, type) {
    type.FIELD(Pos).FIELD(Scale).FIELD(Rot).FIELD(Color).FIELD(Alpha);
}

namespace {

/// Below this much real time a drag counts as a flick, in seconds.
constexpr float FlickSeconds = 0.2f;
/// Places of travel beyond which a flick turns the ring.
constexpr float FlickDistance = 0.3f;
/// Places of travel below which a released drag snaps back.
constexpr float SnapBackDistance = 0.15f;

GameItems3DCarouselView::TransformData PointOf(const CarouselItemLoaderR2T& loader) {
    const Transform& placement = loader.GetTransform();
    const Ref<RawImage> image = loader.GetComponent<RawImage>();
    const Ref<CanvasGroup> group = loader.GetComponent<CanvasGroup>();
    return {.Pos = placement.LocalPosition(),
            .Scale = placement.LocalScale(),
            .Rot = placement.LocalEulerAngles(),
            .Color = image ? image->GetColor() : Color::White,
            .Alpha = group ? group->Alpha() : 1};
}

} // namespace

void GameItems3DCarouselView::WhenCreated() {
    for (const Ref<CarouselItemLoaderR2T>& loader : Loaders) {
        _LoadersDefaultPoints.push_back(PointOf(*loader));
        loader->Init(this, OverlayUIParentRect);
    }
}

// Ring arithmetic

int GameItems3DCarouselView::ItemCount() const {
    return _ItemsInCarousel ? static_cast<int>(_ItemsInCarousel->size()) : 0;
}

namespace {

/// An empty ring has no places, and every step leads to 0.
int StepAround(int index, int step, int count) {
    // Adding count before the last wrap also copes with an index of -1, which DragLeft and
    // DragRight pass on when the selection isn't in the list: -1 with step -2 of 5 gives (-1 + 5 -
    // 2) % 5 = 2.
    return count > 0 ? (index + count + step % count) % count : 0;
}

} // namespace

int GameItems3DCarouselView::GetIndex(int index, int step) const {
    return StepAround(index, step, ItemCount());
}

int GameItems3DCarouselView::GetLoaderIndex(int index, int step) const {
    return StepAround(index, step, static_cast<int>(Loaders.size()));
}

int GameItems3DCarouselView::IndexOfSelected() const {
    if (!_ItemsInCarousel) {
        return -1;
    }
    const auto found = std::ranges::find(*_ItemsInCarousel, CurrSelectedItem);
    return found == _ItemsInCarousel->end() ? -1 : static_cast<int>(found - _ItemsInCarousel->begin());
}

// Wraps as the ring does: with five slots and centre 0, slots 4, 0 and 1 are near.
bool GameItems3DCarouselView::IsNearCentre(int loader, int centre) const {
    return loader == centre || loader == GetLoaderIndex(centre, -1) || loader == GetLoaderIndex(centre, 1);
}

// Turns pixels into places of travel: at a width of 1920 one place is 768000 / 1920 = 400 pixels,
// so -100 pixels give -0.25. Positive values lead towards ShowPrev, negative ones towards
// ShowNext.
float GameItems3DCarouselView::NormalisedDrag(Vector3 moveDiffPixels) const {
    return moveDiffPixels.x / (DragPixelsPerScreenPixel / static_cast<float>(Screen::Width()));
}

void GameItems3DCarouselView::LoadInto(int loader, int item) {
    const Ref<BaseGameItemConfig>& config = _ItemsInCarousel->at(static_cast<std::size_t>(item));
    Loaders.at(static_cast<std::size_t>(loader))->Load(config, GetWeaponIfPossible(config));
}

// Showing and turning

void GameItems3DCarouselView::Show(Shared<std::vector<Ref<BaseGameItemConfig>>> itemsToShow,
                                   Ref<BaseGameItemConfig> selectedItem, Ref<BaseGameItemConfig> weaponItemForPlayer) {
    CurrSelectedItem = selectedItem;
    CurrSelectedWeaponItem = weaponItemForPlayer;
    _ItemsInCarousel = std::move(itemsToShow);
    // Also with too few items for the ring: its menu's panel stands in front of the world all the same.
    ShowWorldWidgets(false);
    // The list and selection are kept but the slots aren't loaded, because fewer than three items
    // would repeat among the centre and its neighbours.
    if (ItemCount() < 3) {
        return;
    }
    ShowByIndex(std::max(IndexOfSelected(), 0), 0);
}

// index is the item to start from and offset the places to turn, with 0 only placing and loading.
// With five slots, centre 2 and offset 1, slot 1 moves to the point of slot 2 and becomes the
// centre, showing item index + 1.
void GameItems3DCarouselView::ShowByIndex(int index, int offset) {
    const int item = GetIndex(index, offset);
    const int centre = GetLoaderIndex(CentralLoaderIndex, -offset);
    std::vector<TransformData> points;
    for (int loader = 0; loader < std::ssize(Loaders); ++loader) {
        // Reads the old order, which therefore stays untouched until the loop is over.
        const TransformData& target =
            _LoadersDefaultPoints.at(static_cast<std::size_t>(GetLoaderIndex(loader, offset)));
        // The second argument is the plain difference of indices, not wrapped: slot 4 with centre
        // 0 passes 4, not -1.
        Loaders[static_cast<std::size_t>(loader)]->MoveTo(target, loader - centre, IsNearCentre(loader, centre));
        points.push_back(target);
    }
    _LoadersDefaultPoints = std::move(points);
    CentralLoaderIndex = centre;
    Dbg::Verify(index >= 0 && index < ItemCount());
    CurrSelectedItem = _ItemsInCarousel->at(static_cast<std::size_t>(item));
    if (Loaders.empty()) {
        return;
    }

    LoadInto(centre, item);
    LoadInto(GetLoaderIndex(centre, -1), GetIndex(item, 1));
    LoadInto(GetLoaderIndex(centre, 1), GetIndex(item, -1));
    // Of the two outer slots, a turn fills the one on the side new items come from and empties the
    // other; without a turn both are emptied. This needs five slots: with four, centre + 2 and
    // centre - 2 are the same slot.
    if (offset > 0) {
        Loaders[static_cast<std::size_t>(GetLoaderIndex(centre, 2))]->Destroy();
        LoadInto(GetLoaderIndex(centre, -2), GetIndex(item, 2));
    } else if (offset == 0) {
        Loaders[static_cast<std::size_t>(GetLoaderIndex(centre, 2))]->Destroy();
        Loaders[static_cast<std::size_t>(GetLoaderIndex(centre, -2))]->Destroy();
    } else {
        Loaders[static_cast<std::size_t>(GetLoaderIndex(centre, -2))]->Destroy();
        LoadInto(GetLoaderIndex(centre, 2), GetIndex(item, -2));
    }
}

bool GameItems3DCarouselView::ShowPrev() {
    // A picker without candidates still hears swipes.
    if (ItemCount() == 0 || Loaders.empty() || Loaders.at(static_cast<std::size_t>(CentralLoaderIndex))->IsLocked) {
        return false;
    }
    ShowByIndex(std::max(IndexOfSelected(), 0), 1);
    PlaySwipeSound();
    return true;
}

bool GameItems3DCarouselView::ShowNext() {
    if (ItemCount() == 0 || Loaders.empty() || Loaders.at(static_cast<std::size_t>(CentralLoaderIndex))->IsLocked) {
        return false;
    }
    ShowByIndex(std::max(IndexOfSelected(), 0), -1);
    PlaySwipeSound();
    return true;
}

void GameItems3DCarouselView::PlaySwipeSound() {
    const Ref<GlobalSoundConfig> sounds = GlobalSoundConfig::Instance();
    if (sounds && !sounds->UIScrollSound.IsNullOrEmpty()) {
        SoundManager::Play(sounds->UIScrollSound, Vector3::Zero);
    }
}

// Dragging

void GameItems3DCarouselView::StartDragMoving() {
    IgnoreEndDrag = false;
    // Runs before the lists are cleared, because it kills through the handles in them.
    KillAllTweens();
    _StartSwipeTime = Time::RealTime();
    _LoadersLeftTweens.clear();
    _LoadersRightTweens.clear();
    // A move to the left ends with the centre one slot on, so nearness and distance are computed
    // for that future centre.
    const int left = GetLoaderIndex(CentralLoaderIndex, 1);
    for (int loader = 0; loader < std::ssize(Loaders); ++loader) {
        const auto index = static_cast<std::size_t>(loader);
        // A killed move may have left the slot halfway; putting it back makes the paused move
        // start from the resting position.
        Loaders[index]->GetTransform().SetLocalPosition(_LoadersDefaultPoints.at(index).Pos);
        const TransformData& target = _LoadersDefaultPoints.at(static_cast<std::size_t>(GetLoaderIndex(loader, -1)));
        _LoadersLeftTweens.push_back(Loaders[index]->MoveTo(target, loader - left, IsNearCentre(loader, left)).Pause());
    }
    const int right = GetLoaderIndex(CentralLoaderIndex, -1);
    for (int loader = 0; loader < std::ssize(Loaders); ++loader) {
        const auto index = static_cast<std::size_t>(loader);
        Loaders[index]->GetTransform().SetLocalPosition(_LoadersDefaultPoints.at(index).Pos);
        const TransformData& target = _LoadersDefaultPoints.at(static_cast<std::size_t>(GetLoaderIndex(loader, 1)));
        _LoadersRightTweens.push_back(
            Loaders[index]->MoveTo(target, loader - right, IsNearCentre(loader, right)).Pause());
    }
}

bool GameItems3DCarouselView::ProcessDragMoving(Vector3 moveDiffPixels, Callback<void(float)> gotoToRight,
                                                Callback<void(float)> goToLeft, Callback<void(Vector3)> onFastDrag) {
    const float drag = NormalisedDrag(moveDiffPixels);
    // A drag of more than 0.3 places in under 0.2 seconds, over 120 pixels at a width of 1920,
    // ends at once instead of waiting for the release. It exceeds the snap-back limit of 0.15, so
    // it goes on to a turn.
    if (Time::RealTime() - _StartSwipeTime < FlickSeconds && std::abs(drag) > FlickDistance && !IgnoreEndDrag) {
        LastEndDragResult = EndDragMoving(moveDiffPixels, nullptr, nullptr, nullptr);
        if (onFastDrag) {
            onFastDrag(moveDiffPixels);
        }
        // Set only after EndDragMoving, which would otherwise return early; it makes the later
        // release report the stored result instead of turning a second time.
        IgnoreEndDrag = true;
        return LastEndDragResult;
    }
    for (std::size_t loader = 0; loader < Loaders.size(); ++loader) {
        if (drag > 0) {
            // Both moves drive the same slot, so the opposite one is rewound first and the wanted
            // one has the last word. A drag of 0.5 seeks to half of TweeningTime.
            _LoadersLeftTweens.at(loader).Seek(0);
            _LoadersRightTweens.at(loader).Seek(drag * CarouselItemLoaderR2T::TweeningTime);
            if (gotoToRight) {
                gotoToRight(drag);
            }
            DragLeft();
        } else {
            _LoadersRightTweens.at(loader).Seek(0);
            _LoadersLeftTweens.at(loader).Seek(std::abs(drag * CarouselItemLoaderR2T::TweeningTime));
            if (goToLeft) {
                goToLeft(drag);
            }
            DragRight();
        }
    }
    return false;
}

bool GameItems3DCarouselView::EndDragMoving(Vector3 moveDiffPixels, Callback<void()> gotoToPrev,
                                            Callback<void()> goToNext, Callback<void()> gotoToCentral) {
    if (IgnoreEndDrag) {
        IgnoreEndDrag = false;
        return LastEndDragResult;
    }
    const float drag = NormalisedDrag(moveDiffPixels);
    if (std::abs(drag) < SnapBackDistance) {
        for (int loader = 0; loader < std::ssize(Loaders); ++loader) {
            const auto index = static_cast<std::size_t>(loader);
            _LoadersRightTweens.at(index).Kill();
            _LoadersLeftTweens.at(index).Kill();
            Loaders[index]->MoveTo(_LoadersDefaultPoints.at(index), loader - CentralLoaderIndex,
                                   IsNearCentre(loader, CentralLoaderIndex));
        }
        if (gotoToCentral) {
            gotoToCentral();
        }
        return false;
    }
    // Must precede the turn: it also calls UnlockCarousel on the slots, and ShowPrev and ShowNext
    // refuse while the centre slot is locked.
    KillAllTweens();
    // Only a ring without items stays where it is.
    if (drag > 0) {
        const bool turned = ShowPrev();
        if (gotoToPrev) {
            gotoToPrev();
        }
        return turned;
    }
    const bool turned = ShowNext();
    if (goToNext) {
        goToNext();
    }
    return turned;
}

void GameItems3DCarouselView::KillAllTweens() {
    for (const Tween& tween : _LoadersRightTweens) {
        tween.Kill();
    }
    for (const Tween& tween : _LoadersLeftTweens) {
        tween.Kill();
    }
    for (const Ref<CarouselItemLoaderR2T>& loader : Loaders) {
        loader->UnlockCarousel();
    }
}

// Prepares the slot that comes in during the drag: after the turn the centre is one slot back, and
// the present centre - 2 is its neighbour with the item two further on, just what ShowByIndex will
// load there. The opposite outer slot is emptied.
void GameItems3DCarouselView::DragLeft() {
    if (ItemCount() == 0 || Loaders.empty()) {
        return;
    }
    const Ref<BaseGameItemConfig>& item =
        _ItemsInCarousel->at(static_cast<std::size_t>(GetIndex(IndexOfSelected(), 2)));
    Loaders.at(static_cast<std::size_t>(GetLoaderIndex(CentralLoaderIndex, 2)))->Destroy();
    Loaders.at(static_cast<std::size_t>(GetLoaderIndex(CentralLoaderIndex, -2)))->Load(item, GetWeaponIfPossible(item));
}

// Mirrors DragLeft: centre + 2 gets the item two back and centre - 2 is emptied.
void GameItems3DCarouselView::DragRight() {
    if (ItemCount() == 0 || Loaders.empty()) {
        return;
    }
    const Ref<BaseGameItemConfig>& item =
        _ItemsInCarousel->at(static_cast<std::size_t>(GetIndex(IndexOfSelected(), -2)));
    Loaders.at(static_cast<std::size_t>(GetLoaderIndex(CentralLoaderIndex, -2)))->Destroy();
    Loaders.at(static_cast<std::size_t>(GetLoaderIndex(CentralLoaderIndex, 2)))->Load(item, GetWeaponIfPossible(item));
}

// The rest

void GameItems3DCarouselView::ChangePlayerWeapon(const Shared<InventoryItem>& weaponItem) {
    // Only the centre slot changes; a null weapon or an empty ring is ignored.
    if (weaponItem && !Loaders.empty()) {
        Loaders.at(static_cast<std::size_t>(CentralLoaderIndex))->ChangeWeapon(weaponItem);
    }
}

// Ends what Show began, since Show hides the world widgets and this brings them back. The list and
// the selection stay stored.
void GameItems3DCarouselView::CleanUp() {
    for (const Ref<CarouselItemLoaderR2T>& loader : Loaders) {
        loader->Destroy();
    }
    ShowWorldWidgets(true);
}

/// The ring's models stand in front of the world, where the bars and names over it would be drawn across them.
void GameItems3DCarouselView::ShowWorldWidgets(bool visible) {
    if (Globals<WorldWidgetCanvas>::IsInstantiated()) {
        WorldWidgetCanvas::Instance()->Toggle(visible);
    }
}

bool GameItems3DCarouselView::IsLocked() const {
    return !Loaders.empty() && Loaders.front()->IsLocked;
}

Ref<BaseGameItemConfig> GameItems3DCarouselView::GetWeaponIfPossible(const Ref<BaseGameItemConfig>& config) {
    if (!config || config->Type != EItemType::Hero) {
        return nullptr;
    }
    PlayerHeroSetup setup;
    if (!setup.DefaultOrUpdateFrom(PlayerProfile::Client().ClientState, BaseGameItemConfig::IdOf(config))) {
        return nullptr;
    }
    return setup.SelectedWeaponConfig;
}

// Returns a negative, zero or positive order, so a sort that expects a bool needs a test for below
// zero; 1 and -1 would both read as true.
int GameItems3DCarouselView::BasicCarouselSorter(const Ref<BaseGameItemConfig>& a, const Ref<BaseGameItemConfig>& b) {
    const Shared<InventoryItem> first = PlayerProfile::Client().FindInventoryItem(a);
    const Shared<InventoryItem> second = PlayerProfile::Client().FindInventoryItem(b);
    if (!first || !second) {
        // Lacking a and owning b gives 0 - 1 = -1, so a comes first; lacking both gives 0.
        return static_cast<int>(static_cast<bool>(first)) - static_cast<int>(static_cast<bool>(second));
    }
    if (first->Level != second->Level) {
        return first->Level < second->Level ? -1 : 1;
    }
    const int order = first->ConfigId.Id().compare(second->ConfigId.Id());
    return (order > 0) - (order < 0);
}

} // namespace Vantreel
