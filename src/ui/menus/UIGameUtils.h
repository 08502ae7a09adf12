#pragma once

#include "engine/time/TimeSpan.h"
#include "framework/Vantreel.h"

namespace Engine {
class Canvas;
}

namespace Vantreel {

class BaseGameItem;
class GameItemConfigIdentifier;
class GarbageReducedString;
class PurchaseCost;
struct GameItemReward;
struct HordeItemModel;

} // namespace Vantreel

/// What many screens, and the input of the 3D view, ask of the UI.
namespace Vantreel::UIGameUtils {

/// Whether the pointer is over an element of the UI or of a world widget. It is tested once a frame.
bool HasGuiFocus();

/// Whether a screen point is over a UI element in one of the layers; with `testAgainst`, over that one.
bool IsPointerOverUIObject(Vector2 posOnScreen, LayerMask layerMask, Ref<SceneObject> testAgainst = nullptr);

/// The element at which the last test stopped.
Ref<SceneObject> GetFocusedGUI();
void ReleaseGUIReference();

// Durations in the current language. With `gbFree` the text is appended to that, without allocating, and the result is
// empty. Each shows only the units of its name: days are never folded into hours.
std::string ToStringDD_Localized(int days, GarbageReducedString* gbFree = nullptr);
std::string ToStringHH_Localized(int hours, GarbageReducedString* gbFree = nullptr);
std::string ToStringMM_Localized(int minutes, GarbageReducedString* gbFree = nullptr);
std::string ToStringSS_Localized(TimeSpan time, GarbageReducedString* gbFree = nullptr);
std::string ToStringDHH_Localized(TimeSpan time, GarbageReducedString* gbFree = nullptr,
                                  bool hideLowerNumberIfZero = false);
std::string ToStringHHMM_Localized(TimeSpan time, GarbageReducedString* gbFree = nullptr,
                                   bool hideLowerNumberIfZero = false);
std::string ToStringMMSS_Localized(TimeSpan time, GarbageReducedString* gbFree = nullptr,
                                   bool hideLowerNumberIfZero = false);
std::string ToStringHHMMSS_Localized(TimeSpan time, GarbageReducedString* gbFree = nullptr);
/// The largest unit that is not zero, and the one below it.
std::string ToStringDynamicDHHMMSS_Localized(TimeSpan time, GarbageReducedString* gbFree = nullptr,
                                             bool hideLowerNumberIfZero = false);

std::vector<GameItemReward> ConvertSpendableCostToRewardList(const PurchaseCost& cost);
PurchaseCost ConvertRewardListToSpendableCost(const std::vector<GameItemReward>& rewardList);
/// Refills `dummy`, and returns it.
PurchaseCost& ConvertRewardToSpendableCost(PurchaseCost& dummy, const GameItemReward& reward);

/// Adds the badge of the item's damage type, unless it has none to show or the badge is there already.
void AddOrSkipDamageType(const Shared<BaseGameItem>& item, std::vector<HordeItemModel>& damageTypes, Ref<Canvas> canvas,
                         bool isStrengthness);
/// The same for the local player's item of that configuration.
void AddOrSkipDamageType(const GameItemConfigIdentifier& itemConfigId, std::vector<HordeItemModel>& damageTypes,
                         Ref<Canvas> canvas, bool isStrengthness);

} // namespace Vantreel::UIGameUtils
