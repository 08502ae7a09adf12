/*
 * Shows one day of the feed as a header above a clipped column of rows and scrolls that column.
 * Two values drive the scrolling: ScrollPos, the raw dragged distance, and SnappedPos, the resting
 * place that Drag rounds to whole rows. Each update passes both to the easing and then fits the
 * mask and the group's layout height to the rows still in view. The row height comes from
 * GameEventsUI, and until it is measured there, dragging, snapping and fitting do nothing.
 */
#include "ui/system/feed/GameEventsGroupElement.h"

#include "app/config/GlobalLocalizationConfigs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/util/CultureInfoManager.h"
#include "metagame/items/GameEvent.h"
#include "ui/menus/UIList.h"
#include "ui/menus/widgets/ScrollPropagator.h"
#include "ui/system/feed/FeedScrolling.h"
#include "ui/system/feed/GameEventsUI.h"

namespace Vantreel {

REFLECT(GameEventsGroupElement, type) {
    type.FIELD(DateText).FIELD(Mask).FIELD(ScrollContent).FIELD(LayoutElement).FIELD(_WidgetList);
}

void GameEventsGroupElement::WhenCreated() {
    Super::WhenCreated();
    if (DateText) {
        _DateTransform = DateText->GetComponent<RectTransform>();
    }
    if (ScrollContent) {
        if (const Ref<VerticalLayoutGroup> rows = ScrollContent->GetComponent<VerticalLayoutGroup>()) {
            // The padding is part of the content's height but belongs to no row, so MaxScrollValue
            // takes it off again.
            _ExtraSpace = rows->Padding().Bottom + rows->Padding().Top;
        }
    }
}

void GameEventsGroupElement::SetModel(const Model& model) {
    Init(model.Date);
    if (_WidgetList) {
        _WidgetList->Show(model.Events);
    }
    // ScrollPos survives a new model, so a refreshed group keeps its place and only the resting
    // position is worked out anew.
    SetSnappedPos();
    if (const Ref<GameEventsUI> feed = GameEventsUI::Instance()) {
        feed->InitDayHeight(*this);
    }
}

void GameEventsGroupElement::Init(DateTime date) {
    const Ref<GameEventsUI> feed = GameEventsUI::Instance();
    for (const Ref<Transform>& part :
         {DateText ? Ref<Transform>(DateText->GetTransform()) : nullptr, Mask ? Ref<Transform>(*Mask) : nullptr}) {
        if (const Ref<ScrollPropagator> propagator = part ? part->GetComponent<ScrollPropagator>() : nullptr) {
            // Drags that start on the header or on the rows are passed on to the feed, which
            // decides whether this group or the outer list moves.
            propagator->PropagateTo = feed;
        }
    }
    Date = date;
    if (!DateText) {
        return;
    }
    if (date == DateTime::MinValue()) {
        DateText->SetText(Localize(GlobalLocalizationConfigs::Instance()->Events_PlayerEventsTitle));
    } else {
        DateText->SetText(Format(CultureInfoManager::GetCurrent(), "{0:ddd} {1:d}", date, date));
    }
}

float GameEventsGroupElement::MaxScrollValue() const {
    const Ref<GameEventsUI> feed = GameEventsUI::Instance();
    const float row = feed && feed->EventHeight ? *feed->EventHeight : 0.0f;
    // With a content height of 460, 20 of padding and rows of 110, the limit is 330, which leaves
    // the last row in view.
    return ScrollContent ? ScrollContent->GetRect().height - _ExtraSpace - row : 0.0f;
}

void GameEventsGroupElement::SetSnappedPos() {
    const Ref<GameEventsUI> feed = GameEventsUI::Instance();
    if (!feed || !feed->EventHeight || *feed->EventHeight <= 0) {
        return;
    }
    const float row = *feed->EventHeight;
    // With rows of 110, a ScrollPos of 150 rests at 110 and one of 170 at 220. The guard above
    // keeps the division away from a zero height.
    SnappedPos = Vector3(0, row * Math::Round(ScrollPos / row), 0);
}

void GameEventsGroupElement::ShowAll(bool immediate) {
    ScrollPos = 0;
    SnappedPos = Vector3();
    if (immediate && ScrollContent) {
        ScrollContent->SetLocalPosition(SnappedPos);
    }
}

void GameEventsGroupElement::HideAll(bool immediate) {
    ScrollPos = MaxScrollValue();
    SnappedPos = Vector3(0, ScrollPos, 0);
    if (immediate && ScrollContent) {
        ScrollContent->SetLocalPosition(SnappedPos);
    }
}

bool GameEventsGroupElement::Drag(const PointerEventData& data, bool& pollNext) {
    const Ref<GameEventsUI> feed = GameEventsUI::Instance();
    if (!feed || !feed->EventHeight) {
        return false;
    }
    const float dy = data.Delta.y;
    const float maximum = MaxScrollValue();
    if (dy < 0 && ScrollPos > 0) {
        // A drag that overshoots is clamped and still counts as taken: from 30, a move of -50 ends
        // at 0 and the outer list does not get the other 20.
        ScrollPos = std::max(0.0f, ScrollPos + dy);
        SetSnappedPos();
        return true;
    }
    if (dy > 0 && ScrollPos < maximum) {
        ScrollPos = std::min(maximum, ScrollPos + dy);
        // With a maximum of 1500 the next page is wanted beyond 500. A group whose maximum is
        // below 1000 asks on each drag that moves its rows up.
        if (ScrollPos > maximum - static_cast<float>(PollNextEventsSpace)) {
            pollNext = true;
        }
        SetSnappedPos();
        return true;
    }
    // At either end a real movement is refused, so the feed scrolls its outer list instead. A
    // movement of zero counts as taken.
    return dy == 0;
}

void GameEventsGroupElement::WhenUpdated() {
    if (ScrollContent) {
        FeedScrolling::Ease(*ScrollContent, SnappedPos, ScrollPos);
    }
    // Runs after the easing because it reads the content position which that step may have moved.
    FitToRows();
}

void GameEventsGroupElement::FitToRows() {
    const Ref<GameEventsUI> feed = GameEventsUI::Instance();
    if (!feed || !feed->EventHeight || !ScrollContent || !Mask) {
        return;
    }
    const float row = *feed->EventHeight;
    const float height = ScrollContent->GetRect().height;
    // For a content height of 460 and rows of 110, an offset of 330 leaves 130 visible. An offset
    // of 400 would leave 60 and is raised to one row, and a negative offset is capped at 460.
    const float visible = std::max(row, std::min(height - ScrollContent->LocalPosition().y, height));
    if (Mask->GetRect().height != visible) {
        Mask->SetSize({ScrollContent->GetRect().width, visible});
    }
    if (!LayoutElement) {
        return;
    }
    const float total = visible + (_DateTransform ? _DateTransform->GetRect().height : 0.0f);
    const Ref<Canvas> canvas = feed->GetCanvas();
    const Ref<RectTransform> canvasRect = canvas ? canvas->GetComponent<RectTransform>() : nullptr;
    // Without a canvas the limit is the largest float, so the check below does not hold back the
    // height.
    const float canvasHeight = canvasRect ? canvasRect->GetRect().height : std::numeric_limits<float>::max();
    // While the old and the new height both exceed the canvas, the old one stays. On a canvas of
    // 1000, a change from 1200 to 1100 is skipped, but one to 900 is written.
    if (total > canvasHeight && LayoutElement->MinHeight() > canvasHeight) {
        return;
    }
    if (LayoutElement->MinHeight() != total) {
        LayoutElement->SetMinHeight(total);
        LayoutElement->SetPreferredHeight(total);
    }
}

} // namespace Vantreel
