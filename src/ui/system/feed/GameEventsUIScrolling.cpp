/*
 * Scrolls the feed on two levels, the rows inside a group and the outer list of groups. A drag
 * goes first to the group at the current outer position, and the outer list moves only when that
 * group refuses it. The outer list steps by the height of a collapsed group, which needs both a
 * measured row and a measured header, so scrolling is ignored until both exist. WhenUpdated then
 * eases the content using the stored positions.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "metagame/island/Island.h"
#include "ui/menus/UIList.h"
#include "ui/system/feed/FeedScrolling.h"
#include "ui/system/feed/GameEventElement.h"
#include "ui/system/feed/GameEventsGroupElement.h"
#include "ui/system/feed/GameEventsUI.h"

namespace Vantreel {

namespace {

/// Keeps a group index that lies a hair past a whole group on that group.
constexpr float GroupTolerance = 0.01f;

} // namespace

void GameEventsUI::InitEventHeight(const GameEventElement& row) {
    if (!EventHeight) {
        EventHeight = row.PreferredHeight();
    }
}

void GameEventsUI::InitDayHeight(const GameEventsGroupElement& group) {
    if (_DayHeight || !group.DateTransform()) {
        return;
    }
    float height = group.DateTransform()->GetRect().height;
    if (group.ScrollContent) {
        if (const Ref<VerticalLayoutGroup> rows = group.ScrollContent->GetComponent<VerticalLayoutGroup>()) {
            // The padding remains when the group is collapsed to one row, so it counts towards the
            // fixed part of the height.
            height += rows->Padding().Top + rows->Padding().Bottom;
        }
    }
    _DayHeight = height;
}

float GameEventsUI::CollapsedGroupHeight() const {
    // A row of 110, a day height of 60 and a spacing of 10 give a step of 180.
    return EventHeight && _DayHeight ? *EventHeight + *_DayHeight + _Spacing : 0.0f;
}

std::vector<Ref<GameEventsGroupElement>> GameEventsUI::Groups() const {
    std::vector<Ref<GameEventsGroupElement>> groups;
    if (_WidgetList) {
        for (const Ref<UIListElementBase>& element : _WidgetList->Elements()) {
            groups.push_back(element.As<GameEventsGroupElement>());
        }
    }
    return groups;
}

void GameEventsUI::SetScrollPos(float scrollPos) {
    const float step = CollapsedGroupHeight();
    if (!_ScrollContent || step <= 0) {
        return;
    }
    const auto groups = static_cast<float>(Groups().size());
    // The furthest position brings the last group to the top: 5 groups with a step of 180 end at
    // 720. An empty list stays at 0.
    const float last = step * std::max(0.0f, groups - 1);
    _ScrollPos = std::clamp(scrollPos, 0.0f, last);
    _SnappedPos = Vector3(0, step * Math::Round(_ScrollPos / step), 0);
}

void GameEventsUI::OnBeginDrag(PointerEventData& event) {
    event.Use();
    DeselectCurrentSelected();
}

void GameEventsUI::OnEndDrag(PointerEventData& event) {
    event.Use();
    DeselectCurrentSelected();
}

void GameEventsUI::OnDrag(PointerEventData& event) {
    const float step = CollapsedGroupHeight();
    if (step <= 0) {
        return;
    }
    event.Use();
    DeselectCurrentSelected();
    const float dy = event.Delta.y;
    const float groupsScrolled = _ScrollPos / step;
    int index = Math::RoundToInt(groupsScrolled);
    if (dy > 0) {
        // Between two groups the direction decides. At 1.6 groups an upward drag goes to group 1
        // and a downward one to group 2. The tolerance makes 1.995 count as 2 when dragging up.
        index = Math::FloorToInt(groupsScrolled + GroupTolerance);
    } else if (dy < 0) {
        index = Math::CeilToInt(groupsScrolled - GroupTolerance);
    }
    const std::vector<Ref<GameEventsGroupElement>> groups = Groups();
    if (index < 0 || index >= static_cast<int>(groups.size())) {
        return;
    }
    bool pollNext = false;
    if (!groups[static_cast<std::size_t>(index)]->Drag(event, pollNext)) {
        SetScrollPos(_ScrollPos + dy);
    }
    // Only the last group can ask for more, and not while a request is known to be running.
    if (!_WasEventRequestPending && pollNext && index == static_cast<int>(groups.size()) - 1) {
        Island::Client().RequestIslandEventsNextPage({this, &GameEventsUI::RequestNextPageSuccess});
    }
    // Groups already passed are collapsed to their last row, except the first one, which is left
    // as it is. Those further down return to their top.
    for (int above = index - 1; above >= 1; --above) {
        groups[static_cast<std::size_t>(above)]->HideAll(false);
    }
    for (auto below = static_cast<std::size_t>(index) + 1; below < groups.size(); ++below) {
        groups[below]->SnappedPos = Vector3();
        groups[below]->ScrollPos = 0;
    }
}

void GameEventsUI::WhenUpdated() {
    // Eases only once the menu is fully shown, not while it is opening or closing.
    if (Visibility() == EMenuVisibility::Shown && _ScrollContent) {
        FeedScrolling::Ease(*_ScrollContent, _SnappedPos, _ScrollPos);
    }
}

} // namespace Vantreel
