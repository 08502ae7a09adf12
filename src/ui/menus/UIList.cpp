/*
 * Fills a pooled list and reveals its elements one after another. Show calls Prepare, sets the
 * count and the models, and ends in BeginTransition, which starts the Reveal coroutine or puts it
 * off until the list is enabled. During a reveal the layout controllers are off, so positions must
 * be computed beforehand, with all elements active.
 */
#include "ui/menus/UIList.h"

#include "engine/core/TypeName.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/core/SafeCoroutine.h"

namespace Vantreel {
namespace {

// Limits the last wait of a reveal, so an element whose transition does not end cannot keep the
// layout frozen for good.
constexpr float MaxSettleSeconds = 120.0f;

} // namespace

/// Freezes the layout for as long as a reveal runs, however that ends.
class UIList::RevealScope {
public:
    explicit RevealScope(UIList& list) : _List(list) { Switch(true); }
    RevealScope(const RevealScope&) = delete;
    RevealScope& operator=(const RevealScope&) = delete;
    ~RevealScope() { Switch(false); }

private:
    void Switch(bool isRevealing) const {
        // The list may be gone by the time the scope ends.
        if (_List) {
            _List->_IsTransitioning = isRevealing;
            _List->EnableLayout(!isRevealing);
        }
    }

    Ref<UIList> _List;
};

REFLECT(UISimpleList, type) {}

REFLECT(UIList, type) {
    type.FIELD(InitialCapacity).FIELD(_ElementsWithTransition).FIELD(_ElementEnableDelay);
    type.FIELD(_FirstElementDelay).FIELD(_ElementsWaitOnTransition);
}

void UISimpleList::WhenCreated() {
    Super::WhenCreated();
    CreatePool();
}

void UIList::WhenCreated() {
    Super::WhenCreated();
    Init();
    if (!ContentParent) {
        return;
    }
    for (const Ref<LayoutController>& controller : ContentParent->GetComponents<LayoutController>()) {
        // Only controllers that are enabled now are kept, so EnableLayout never switches on one
        // that was off at creation.
        if (controller->Enabled()) {
            _LayoutController.emplace_back(controller);
        }
    }
}

void UIList::WhenEnabled() {
    Super::WhenEnabled();
    // Clearing the flag while reading it keeps a later enable from repeating the reveal.
    if (std::exchange(_ShowDelayedOnEnable, false)) {
        ShowDelayed();
    }
}

void UIList::Init() {
    // Show also comes through here, possibly before WhenCreated. An existing pool is left alone,
    // so InitialCapacity cannot override a count set later.
    if (!_ElementPool) {
        CreatePool();
        SetCount(InitialCapacity);
    }
}

bool UIList::Prepare(const std::type_info& modelType, bool isSupported) {
    // An earlier reveal may have left the layout off, and the new elements need it on.
    EnableLayout(true);
    Init();
    if (ElementPrefab && !isSupported) {
        throw ArgumentError(Format(
            "UIList: Models of type {0} not supported by {1}. Please look at the script to see what it supports. -- QD",
            SimpleTypeName(modelType), ElementPrefab->GetType().Name()));
    }
    return isSupported;
}

void UIList::BeginTransition() {
    if (!_ElementsWithTransition) {
        return;
    }
    EnableElements(false);
    if (IsActiveAndEnabled()) {
        ShowDelayed();
    } else {
        _ShowDelayedOnEnable = true;
    }
}

void UIList::ShowDelayed() {
    StopAllRoutines();
    // Gives each element its final place before Reveal hides them all again.
    LayOutAllElements();
    StartSafeCoroutine(this, Reveal());
}

// With a first delay of 0.5 and an enable delay of 0.1, elements appear after about 0.5, 0.6 and
// 0.7 seconds if no transition is awaited.
Routine UIList::Reveal() {
    const RevealScope scope(*this);
    EnableElements(false);
    if (_FirstElementDelay > 0.0f) {
        co_yield Seconds(_FirstElementDelay);
    }

    for (int index = 0; index < Count(); ++index) {
        if (index > 0 && _ElementsWaitOnTransition) {
            co_yield Until([this, index] { return !IsElementTransitioning(index - 1); });
        }
        if (index > 0 && _ElementEnableDelay > 0.0f) {
            co_yield Seconds(_ElementEnableDelay);
        }
        // The list may have become shorter during the wait.
        if (index < Count()) {
            SetActive(Elements()[index]->GetSceneObject(), true);
        }
    }

    const float deadline = Time::GameTime() + MaxSettleSeconds;
    co_yield Until([this, deadline] {
        const auto isPlaying = [](const Ref<UIListElementBase>& element) { return element->IsTransitioning(); };
        return Time::GameTime() >= deadline || std::ranges::none_of(Elements(), isPlaying);
    });
}

bool UIList::IsElementTransitioning(int index) const {
    // An index past the end counts as finished, so a list that shrinks does not block the wait.
    return index < Count() && Elements()[index]->IsTransitioning();
}

void UIList::ForceEndTrasitions() {
    StopAllRoutines();
    LayOutAllElements();
    // Otherwise the next enable would start the reveal that was just cancelled.
    _ShowDelayedOnEnable = false;
    _ElementsWaitOnTransition = false;
    _ElementsWithTransition = false;
    _ElementEnableDelay = 0.0f;
    _FirstElementDelay = 0.0f;
}

void UIList::EnableElements(bool active) {
    for (int index = 0; index < Count(); ++index) {
        SetActive(Elements()[index]->GetSceneObject(), active);
    }
}

void UIList::EnableLayout(bool enabled) const {
    for (const Ref<Component>& controller : _LayoutController) {
        SetEnabled(controller, enabled);
    }
}

void UIList::LayOutAllElements() {
    EnableElements(true);
    for (const Ref<RectTransform>& rect : {RectTransformOf(*this), ContentParent}) {
        if (rect) {
            Layout::RebuildNow(*rect);
        }
    }
}

} // namespace Vantreel
