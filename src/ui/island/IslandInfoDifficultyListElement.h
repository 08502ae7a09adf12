/*
 * Defines the data and the widget for one row of a difficulty list. A model pairs a difficulty
 * with the row's activity; SetModel copies it, writes the matching localized name into the labels
 * and passes the activity to the state machine that WhenCreated binds to State. WhenCreated
 * therefore has to run before the first SetModel.
 */
#pragma once

#include "framework/statemachines/ActivityState.h"
#include "ui/menus/UIListElement.h"

namespace Engine {
class TextLabel;
}

namespace Vantreel {

class LocalizeTextAsset;

ENUM(IslandDifficulty, Easy, Normal, Hard);
ENUM(IslandDifficultyActivity, Deselected, Selected, Locked);

/// One difficulty as the island information panel lists it.
struct IslandInfoDifficultyModel {
    IslandDifficulty Difficulty = IslandDifficulty::Easy;
    IslandDifficultyActivity Activity = IslandDifficultyActivity::Deselected;

    // Compares both fields, so Easy/Selected and Easy/Locked count as different models although
    // the difficulty is the same.
    bool operator==(const IslandInfoDifficultyModel&) const = default;
};

/// One entry of the island information panel's difficulty list.
class IslandInfoDifficultyListElement final : public UIListElement<IslandInfoDifficultyModel> {
    REFLECTED(IslandInfoDifficultyListElement, UIListElement<IslandInfoDifficultyModel>);

public:
    using Model = IslandInfoDifficultyModel;
    using Difficulty = IslandDifficulty;
    using Activity = IslandDifficultyActivity;

    ActivityStateProperty<Activity> State;
    std::vector<Ref<TextLabel>> DifficultyText;
    Ref<LocalizeTextAsset> Easy;
    Ref<LocalizeTextAsset> Normal;
    Ref<LocalizeTextAsset> Hard;

    const Model& GetModel() const { return _Model; }

protected:
    void WhenCreated() override;
    void SetModel(const Model& model) override;

private:
    ActivityState<Activity> _ActivityState;
    Model _Model;
};

} // namespace Vantreel
