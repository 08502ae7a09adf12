#pragma once

#include "metagame/profile/PlayerCampRaidEvent.h"
#include "ui/menus/UIListElement.h"

namespace Engine {
class HorizontalLayoutGroup;
class Image;
class LayoutElement;
} // namespace Engine

namespace Vantreel {

class LocalizeTextAssigner;

/// A resource that a raid on a camp took or brought: the item's icon and the amount, as wide as its active parts.
class RaidListElement final : public UIListElement<PlayerCampRaidEvent::Raidresult> {
    REFLECTED(RaidListElement, UIListElement<PlayerCampRaidEvent::Raidresult>);

public:
    std::vector<Ref<Image>> ItemIcon;
    std::vector<Ref<LocalizeTextAssigner>> ItemAmount;

    void CalculateSize();

protected:
    void WhenUpdated() override;
    void SetModel(const PlayerCampRaidEvent::Raidresult& raid) override;

private:
    Ref<HorizontalLayoutGroup> _HorLayout;
    Ref<LayoutElement> _LayoutElement;
};

} // namespace Vantreel
