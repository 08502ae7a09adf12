/*
 * Sets up the event system and the menu scenes on top of the island fixture, and gives tests a way
 * to change the profile and to find objects by name.
 */
#include "support/IslandScreensTest.h"

#include "engine/ui/events/EventSystem.h"
#include "framework/content/ContentManager.h"
#include "game/EngineLayers.h"

namespace Vantreel {

IslandScreensTest::IslandScreensTest() {
    EngineLayers::SetUpInteractions();
    Make<EventSystem>("EventSystem");
    ContentManager::LoadSceneAdditive("PersistentUI");
    ContentManager::LoadSceneAdditive("CommonUI");
    ContentManager::LoadSceneAdditive("MetaUI");
    Step(2);
}

void IslandScreensTest::MergeProfile(Json members) {
    // One above the version now held, so 4 becomes 5; an "entityVersion" among the members is
    // overwritten.
    Merge(members.Set("entityVersion", Profile().ClientState.Version + 1));
}

SceneObject& IslandScreensTest::Part(const Component& root, std::string_view name) {
    for (const Ref<Transform>& node : root.GetSceneObject().GetComponentsInChildren<Transform>(EInactive::Include)) {
        if (node->Name() == name) {
            return node->GetSceneObject();
        }
    }
    throw ArgumentError(Format("{0} has no part \"{1}\"", root.GetSceneObject().Name(), name));
}

} // namespace Vantreel
