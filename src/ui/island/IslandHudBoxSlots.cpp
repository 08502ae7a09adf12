/*
 * Keeps each owned box in a fixed slot of the HUD by saving its item id under a key for that slot.
 * UpdateGachaBoxUI is the main path: it drops ids of boxes that are gone, places boxes without a
 * slot in the empty ones, saves, and shows one model per slot. The lookups read the preferences
 * again at each call, so a write is visible to the next lookup within the same pass.
 */
#include "engine/storage/Preferences.h"
#include "metagame/items/BoxItem.h"
#include "metagame/items/economy/GachaGlobalConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "tutorial/IslandTutorialManager.h"
#include "ui/island/IslandHud.h"
#include "ui/shop/boxes/BoxListElement.h"

namespace Vantreel {

namespace {

std::string SlotKey(int slotIndex) {
    return Format(IslandHud::GACHA_BOX_SLOT_KEY, slotIndex);
}

int SlotCount() {
    return GachaGlobalConfig::Instance()->MaxSlots;
}

std::string IdText(const BoxItem& box) {
    return box.ItemId().ToString();
}

} // namespace

std::string IslandHud::GetGachaBoxSlotIdAtIndex(int slotIndex) {
    return Preferences::GetString(SlotKey(slotIndex));
}

bool IslandHud::IsGachaBoxSlotEmpty(int slotIndex) {
    return GetGachaBoxSlotIdAtIndex(slotIndex).empty();
}

// Takes the lowest matching slot. Empty slots are skipped, so an empty itemId gives -1 and not the
// first free slot.
int IslandHud::FindSlotIdOfGachaBox(std::string_view itemId) {
    for (int slot = 0; slot < SlotCount(); ++slot) {
        const std::string stored = GetGachaBoxSlotIdAtIndex(slot);
        if (!stored.empty() && stored == itemId) {
            return slot;
        }
    }
    return -1;
}

void IslandHud::DoGachaBoxSlotCleanup() {
    const std::vector<Shared<BoxItem>> boxes = PlayerProfile::Client().GachaBoxItems();
    for (int slot = 0; slot < SlotCount(); ++slot) {
        const std::string stored = GetGachaBoxSlotIdAtIndex(slot);
        if (!stored.empty() &&
            std::ranges::none_of(boxes, [&](const Shared<BoxItem>& box) { return IdText(*box) == stored; })) {
            Preferences::DeleteKey(SlotKey(slot));
        }
    }
}

void IslandHud::UpdateGachaBoxUI() {
    // Cleaning first lets the slot of a box that is gone take a waiting box in this same pass.
    DoGachaBoxSlotCleanup();
    const bool interactable = _ButtonsInteractable && IslandTutorialManager::AllowGachaBoxButtons();
    const std::vector<Shared<BoxItem>> boxes = PlayerProfile::Client().GachaBoxItems();
    std::vector<BoxListElement::Model> slots;
    for (int slot = 0; slot < SlotCount(); ++slot) {
        Shared<BoxItem> shown;
        if (IsGachaBoxSlotEmpty(slot)) {
            // Takes the first box in profile order that has no slot. With boxes A, B and C and
            // slot 0 holding B, an empty slot 1 gets A and an empty slot 2 gets C.
            const auto free = std::ranges::find_if(
                boxes, [](const Shared<BoxItem>& box) { return FindSlotIdOfGachaBox(IdText(*box)) < 0; });
            if (free != boxes.end()) {
                shown = *free;
                // Must be written before the loop goes on: the search for the next empty slot
                // looks here, and would otherwise pick the same box again.
                Preferences::SetString(SlotKey(slot), IdText(*shown));
                _LastFilledGachBoxSlotId = slot;
            }
        } else {
            const std::string stored = GetGachaBoxSlotIdAtIndex(slot);
            const auto found =
                std::ranges::find_if(boxes, [&](const Shared<BoxItem>& box) { return IdText(*box) == stored; });
            shown = found != boxes.end() ? *found : nullptr;
        }
        // An empty slot still gets a model, with a null box, so that the position in the list
        // equals the slot index.
        slots.push_back({.Box = shown, .Interactable = interactable});
    }
    Preferences::Save();
    if (BoxList) {
        BoxList->Show(slots);
    }
}

Ref<BoxListElement> IslandHud::GetFlyTargetForBox(const GameItemIdentifier& identifier) const {
    const std::vector<Shared<BoxItem>> boxes = PlayerProfile::Client().GachaBoxItems();
    const auto found =
        std::ranges::find_if(boxes, [&](const Shared<BoxItem>& box) { return box->ItemId() == identifier; });
    if (!BoxList || found == boxes.end()) {
        return nullptr;
    }
    const auto elements = BoxList->Elements();
    const auto index = found - boxes.begin();
    if (elements.empty() || index >= std::ssize(elements)) {
        return nullptr;
    }
    // With four elements, -1 becomes 0 and 6 becomes 3, so the lookup stays inside the list.
    const int target = std::clamp(_LastFilledGachBoxSlotId, 0, static_cast<int>(elements.size()) - 1);
    return elements[static_cast<std::size_t>(target)].As<BoxListElement>();
}

Ref<BoxListElement> IslandHud::FindFirstBoxListElement(const GameItemConfigIdentifier& boxConfigId) const {
    if (!boxConfigId.IsValid() || !BoxList) {
        return nullptr;
    }
    for (const Ref<UIListElementBase>& element : BoxList->Elements()) {
        const Ref<BoxListElement> slot = element.As<BoxListElement>();
        if (slot && slot->BoxConfigId().IsValid() && slot->BoxConfigId() == boxConfigId) {
            return slot;
        }
    }
    return nullptr;
}

} // namespace Vantreel
