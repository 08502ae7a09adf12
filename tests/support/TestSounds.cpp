/*
 * Sets up and reads out audio for tests by searching the live objects, so the answers hold for the
 * moment of the call.
 */
#include "support/TestSounds.h"

#include "engine/audio/AudioListener.h"

namespace Vantreel {

Transform& AddListener() {
    const Ref<SceneObject> listener = SceneObject::Create("Listener");
    KeepAcrossScenes(*listener);
    return listener->AddComponent<AudioListener>()->GetTransform();
}

std::vector<std::string> PlayingSounds() {
    std::vector<std::string> names;
    for (const Ref<SoundInstance>& sound : FindObjectsOfType<SoundInstance>()) {
        names.push_back(sound->Name());
    }
    // Sorted so that a test can compare with a fixed list, whatever order the search returns.
    std::ranges::sort(names);
    return names;
}

std::vector<Ref<AudioSource>> SourcesOf(std::string_view configName) {
    return FindObjectByName(configName)->GetComponents<AudioSource>();
}

} // namespace Vantreel
