#pragma once

#include "engine/tween/Tween.h"
#include "metagame/items/ItemLevelData.h"
#include "ui/menus/UIExtensions.h"
#include "ui/menus/UIListElement.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class Image;
class TextLabel;
} // namespace Engine

namespace Vantreel {

class ConfigWithVerticalProgression;
class LocalizeTextAssigner;
class TrapStatsConfig;

/// One statistic of an item: its value now and after the next level or boost.
struct ItemStatValue {
    ItemStatValue() = default;
    explicit ItemStatValue(bool boosted) : showBoost(boosted) {}

    ItemLevelData::DescriptionValue DescValue{};
    Ref<ConfigWithVerticalProgression> Config{};
    /// Zero-based.
    int Level = 0;
    int BoostLevel = 0;
    /// The next value is that of the next boost level rather than of the next level.
    bool showBoost = false;

    float Current() const;
    float Next() const;
    EValueType CurrentType() const { return DescValue.Type; }
};

/// What a stat row shows.
struct StatsVisualData {
    /// For the tooltip's place.
    Ref<Engine::Canvas> Canvas{};
    /// Shows the change to the next value.
    bool Upgradable = false;
    Ref<TrapStatsConfig> Config{};
    ItemStatValue Value{};
    bool AnimateToNextValue = false;
};

/// A row of an item's basic statistics: icon, name, value and the change that the next upgrade brings, counted up
/// with a pop when asked to.
class TrapStatUIItemListElement final : public UIListElement<StatsVisualData> {
    REFLECTED(TrapStatUIItemListElement, UIListElement<StatsVisualData>);

public:
    using ItemStatValue = Vantreel::ItemStatValue;
    using StatsVisualData = Vantreel::StatsVisualData;

    /// Seconds of the whole count-up.
    static constexpr float kAnimDurationInSec = 1.0f;

    UIExtensions::Parts<Image> Icon;
    Ref<LocalizeTextAssigner> Name;
    Ref<LocalizeTextAssigner> Desc;
    /// At least two for the pop.
    UIExtensions::Labels Value;
    Ref<CanvasGroup> ValueEffectCG;
    Ref<CanvasGroup> IconEffect;
    Ref<TextLabel> ValueDiff;

    float CurrentValue() const { return currentVal; }
    void SetModel(const StatsVisualData& model) override;
    void EXTERN_OnTriggerTooltip();

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void ShowValue(const std::string& text) const;
    void PlayPop();

    StatsVisualData _Model;
    float currentVal = 0.0f;
    std::vector<Ref<RectTransform>> _ValueTransforms;
    std::string _LastText;
    Tween _Seq;
};

/// A row of an item's special abilities: icon, name and description, without a value.
class TrapStatSpecialUIItemListElement final : public UIListElement<StatsVisualData> {
    REFLECTED(TrapStatSpecialUIItemListElement, UIListElement<StatsVisualData>);

public:
    Ref<Image> Icon;
    Ref<LocalizeTextAssigner> Name;
    Ref<LocalizeTextAssigner> Desc;

    void SetModel(const StatsVisualData& model) override;
    void EXTERN_OnTriggerTooltip();

private:
    Ref<Engine::Canvas> _Canvas;
    Ref<TrapStatsConfig> _Config;
};

} // namespace Vantreel
