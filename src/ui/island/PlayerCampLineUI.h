#pragma once

#include "framework/statemachines/ActivityState.h"

namespace Vantreel {

class CustomLineRenderer;
class IslandConfig;
struct IslandLocationConfig;
class IslandPlayerCampView;
class PlayerCampSpotUI;

/// The leader line of a player sign, from the camp up to the owner's picture, which it carries along.
class PlayerCampLineUI final : public SceneBehaviour {
    REFLECTED(PlayerCampLineUI, SceneBehaviour);

public:
    ENUM(ViewState, Archipelago, Island);

    /// The picture's anchor, moved to the line's end.
    Ref<SceneObject> PicturePosition;
    ActivityStateProperty<ViewState> State;

    Ref<PlayerCampSpotUI> AttachedSpot() const { return _AttachedSpot; }
    ViewState CurrentViewState() const { return _WidgetState.State(); }

    /// On the current island, for a camp view.
    void InitWithCamp(Ref<IslandConfig> islandConf, const IslandLocationConfig& locConfig,
                      Ref<IslandPlayerCampView> playerCamp);
    /// In the overview's island information; also the tutorial's made-up camp, by name only.
    void InitForIslandInfo(Ref<IslandConfig> islandConf, const std::string& playerProfileId,
                           const IslandLocationConfig& locConfig, std::optional<DateTime> reservation,
                           const std::string& nameOverride);
    void DefaultInit(Ref<IslandConfig> islandConf, const IslandLocationConfig& locConfig, Vector3 lineEndPosition,
                     float lineWidth);
    void LookAtCamera();

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    Ref<PlayerCampSpotUI> _AttachedSpot;
    ActivityState<ViewState> _WidgetState;
    Ref<CustomLineRenderer> _CustomLineRenderer;
};

} // namespace Vantreel
