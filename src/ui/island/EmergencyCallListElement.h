/*
 * Declares the data of one emergency call row and the list element that shows it. The model serves
 * two kinds of row: a call, built with the long constructor, and a cooldown, built from a date
 * alone. The element keeps its own copy of the model, and its buttons and countdown work from that
 * copy.
 */
#pragma once

#include "framework/statemachines/ActivityState.h"
#include "ui/menus/UIListElement.h"
#include "ui/shop/rewards/RewardListElement.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Vantreel {

class IslandConfig;
class IslandMissionConfig;
class LocalizeTextAsset;
class LocalizeTextAssigner;
class UIButton;
class UIList;
// A forward declaration is enough for the return type below, but code that calls
// GetGameMainParameters must include the full definition.
struct GameMainParameters;

// Cooldown is a row type and not a camp; code that maps types to camps has to handle it first.
ENUM(EmergencyCallType, YourCamp, FriendCamp, PlayerCamp, Cooldown);
ENUM(EmergencyCallAvailablility, Available, Cooldown);

/// One emergency call, or the row that waits for the next ones.
struct EmergencyCallModel {
    // Empty in a cooldown row.
    std::string Id{};
    Ref<Engine::Sprite> LevelIcon{};
    std::string CampLevelName{};
    EmergencyCallType Type = EmergencyCallType::YourCamp;
    std::string PlayerId{};
    std::string PlayerName{};
    // The member has the same name as its type, hence the qualified Vantreel::IslandConfig.
    Ref<Vantreel::IslandConfig> IslandConfig{};
    // Null in a cooldown row; OnClick does nothing without it.
    Ref<IslandMissionConfig> MissionConfig{};
    std::vector<RewardListModel> Rewards{};
    /// In the cooldown row: when the next calls come.
    DateTime NextCall{};

    EmergencyCallModel() = default;
    EmergencyCallModel(std::string id, Ref<Engine::Sprite> img, std::string campName, EmergencyCallType type,
                       std::string playerId, std::string playerName, Ref<Vantreel::IslandConfig> island,
                       Ref<IslandMissionConfig> missionConfig, std::vector<RewardListModel> rewards);
    /// The cooldown row.
    explicit EmergencyCallModel(DateTime nextCallDate);
};

/// A row of the emergency calls menu: start, decline, or, while none is due, an instant call for gems.
class EmergencyCallListElement final : public UIListElement<EmergencyCallModel> {
    REFLECTED(EmergencyCallListElement, UIListElement<EmergencyCallModel>);

public:
    using Model = EmergencyCallModel;
    using CallType = EmergencyCallType;
    using Availablility = EmergencyCallAvailablility;

    Ref<LocalizeTextAsset> YourCampDescAsset;
    Ref<LocalizeTextAsset> FriendCampDescAsset;
    Ref<LocalizeTextAsset> PlayerCampDescAsset;
    Ref<Image> LevelIcon;
    Ref<LocalizeTextAssigner> CampName;
    Ref<UIButton> StartCallButton;
    Ref<UIButton> DeclineCallButton;
    Ref<UIButton> InstantButton;
    // Shows the camp description, or the countdown in a cooldown row.
    std::vector<Ref<LocalizeTextAssigner>> Description;
    Ref<UIList> RewardsList;
    ActivityStateProperty<Availablility> AvailableState;

    const Model& GetModel() const { return _Model; }
    GameMainParameters GetGameMainParameters() const;

    void OnClick();
    void OnDecline();
    void OnInstant();

protected:
    void WhenCreated() override;
    void WhenUpdated() override;
    void SetModel(const Model& item) override;

private:
    bool StartCallRequestPending() const;
    bool DeclineCallRequestPending() const;
    static bool InstantRequestPending();
    void UpdateTimeText();

    Model _Model;
    // Wraps AvailableState from WhenCreated on.
    ActivityState<Availablility> _AvailableState;
    // The whole seconds last written to the labels; SetModel resets it to -1.
    int _LastTotalSeconds = -1;
};

} // namespace Vantreel
