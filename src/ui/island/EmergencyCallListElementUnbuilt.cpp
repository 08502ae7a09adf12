/*
 * Link-time fallbacks for the emergency call row: the members are weak, so a strong definition in
 * the same link takes their place. They pass their own name to NotBuiltYet and otherwise do at
 * most the base class call. The reflection block and the model constructors are ordinary
 * definitions, so a program may contain them only once.
 */
#include "ui/island/EmergencyCallListElement.h"

#include "game/session/GameMainParameters.h"

namespace Vantreel {

REFLECT(EmergencyCallListElement, type) {}

// Fills the model completely, so code that builds rows works with real data even with these
// fallbacks.
EmergencyCallModel::EmergencyCallModel(std::string id, Ref<Engine::Sprite> img, std::string campName,
                                       EmergencyCallType type, std::string playerId, std::string playerName,
                                       Ref<Vantreel::IslandConfig> island, Ref<IslandMissionConfig> missionConfig,
                                       std::vector<RewardListModel> rewards)
    : Id(std::move(id)),
      LevelIcon(img),
      CampLevelName(std::move(campName)),
      Type(type),
      PlayerId(std::move(playerId)),
      PlayerName(std::move(playerName)),
      IslandConfig(island),
      MissionConfig(missionConfig),
      Rewards(std::move(rewards)) {}

EmergencyCallModel::EmergencyCallModel(DateTime nextCallDate)
    : Type(EmergencyCallType::Cooldown), NextCall(nextCallDate) {}

// Returning by value needs the complete GameMainParameters, which the row's header only
// forward-declares.
[[gnu::weak]] auto EmergencyCallListElement::GetGameMainParameters() const -> GameMainParameters {
    NotBuiltYet("EmergencyCallListElement::GetGameMainParameters");
    return {};
}

[[gnu::weak]] void EmergencyCallListElement::OnClick() {
    NotBuiltYet("EmergencyCallListElement::OnClick");
}

[[gnu::weak]] void EmergencyCallListElement::OnDecline() {
    NotBuiltYet("EmergencyCallListElement::OnDecline");
}

[[gnu::weak]] void EmergencyCallListElement::OnInstant() {
    NotBuiltYet("EmergencyCallListElement::OnInstant");
}

[[gnu::weak]] void EmergencyCallListElement::WhenCreated() {
    NotBuiltYet("EmergencyCallListElement::WhenCreated");
    Super::WhenCreated();
}

[[gnu::weak]] void EmergencyCallListElement::WhenUpdated() {
    NotBuiltYet("EmergencyCallListElement::WhenUpdated");
    Super::WhenUpdated();
}

// The item is not stored, so GetModel keeps returning a default model.
[[gnu::weak]] void EmergencyCallListElement::SetModel(const Model&) {
    NotBuiltYet("EmergencyCallListElement::SetModel");
}

} // namespace Vantreel
