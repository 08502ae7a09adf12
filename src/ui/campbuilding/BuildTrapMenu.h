#pragma once

#include "engine/tween/Tween.h"
#include "metagame/items/GameItemConfigIdentifier.h"
#include "ui/menus/PlayerProfileSensitiveMenu.h"
#include "ui/menus/UIExtensions.h"

namespace Engine {
class ContentSizeFitter;
class ScrollView;
} // namespace Engine

namespace Vantreel {

class BuildableManager;
struct TrapSelectionChangedSignal;

/// The trap list of the build phase: a panel that slides in from below with a row for every owned trap, out of which
/// traps are dragged into the camp.
class BuildTrapMenu final : public PlayerProfileSensitiveMenu<BuildTrapMenu> {
    REFLECTED(BuildTrapMenu, PlayerProfileSensitiveMenu<BuildTrapMenu>);

public:
    /// Seconds that the panel takes to slide in or out.
    static constexpr float SlideSeconds = 0.25f;

    Ref<RectTransform> TweenTarget;
    /// Dropping a new trap in this area cancels it.
    Ref<RectTransform> BlockPlacementArea;
    /// On only for two frames after each rebuild.
    Ref<ContentSizeFitter> Content_SizeFitter;
    Ref<UIList> TrapList;
    /// "{0}/{1}".
    UIExtensions::Labels TrapAmount;
    Ref<ScrollView> _Rect;

    Ref<ScrollView> ScrollRect() const { return _Rect; }
    bool UnconfirmedUpgrades() const { return _Unconfirmed; }
    bool Initialized() const { return _Initialized; }
    /// The normalised horizontal position that showing applies.
    float InitialScrollPos() const { return _InitialScrollPos; }
    Ref<BuildableManager> Editor() const { return _BuildableManager; }

    /// Runs once.
    void Init();
    void UpdateAllTraps();
    void UpdateCampCount(int trapCount, int maxTraps);
    /// Drops the tutorial's restriction.
    void RemoveLocks();
    /// Only these traps stay unlocked.
    void LockTrapsExcept(const std::vector<GameItemConfigIdentifier>& unlockedCampItems);
    void SetButtonsInteractable(bool interactable);
    void OnTrapListDragStart();
    void OnTrapListDragEnd();
    bool IsInsideMenu(Vector2 screenPoint) const;

    void Close() override;

private:
    void WhenUpdated() override;
    void WhenDestroyed() override;
    void OnShowing() override;
    Tween PlayShowTween() override;
    Tween PlayHideTween() override;
    void OnPlayerStateChangedEvent(const PlayerStateChangedEvent& eventData) override;
    Ref<UIList> GetItemList() override { return TrapList; }

    void BuildFromLibrary();
    Routine FitContentBriefly();
    void OnTrapSelectionChanged(const TrapSelectionChangedSignal& signal);

    bool _Initialized = false;
    bool _TrapsInteractable = true;
    bool _Unconfirmed = false;
    float _InitialScrollPos = 0.0f;
    std::optional<std::vector<GameItemConfigIdentifier>> _UnlockedTraps;
    Ref<BuildableManager> _BuildableManager;
    Vector2 _VisiblePos;
    Vector2 _HiddenPos;
};

} // namespace Vantreel
