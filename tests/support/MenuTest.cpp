/*
 * Puts menu prefabs into a scene that has the event system and "PersistentUI", either from the
 * sample content or from JSON written in the test. Author expands such JSON among the sample
 * sources, builds a template from it in steps, and hands back a copy.
 */
#include "support/MenuTest.h"

#include "engine/content/AssetBuilder.h"
#include "engine/content/packing/AssetExpander.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/content/ContentManager.h"
#include "framework/signals/Signal.h"

namespace Vantreel {
namespace {

/// Finds what an authored template refers to in the packed sample content.
class SampleLinks final : public IAssetLinks {
    Ref<Object> Link(const std::string& path) override { return ContentManager::Load<Object>(path); }
    std::string GuidOf(const std::string& path) override { return ContentManager::ToGuid(path); }
};

Json ExpandAmongSampleContent(const std::string& path, const std::string& json) {
    // Read once and kept for later calls. The authored entry stays in it, and since Author uses
    // one path, each new template replaces the last.
    static ContentFiles files = ReadContentFiles(SAMPLE_CONTENT);
    files[path + ".json"] = json;
    std::vector<std::string> errors;
    const ContentSources sources(files, errors);
    if (!errors.empty()) {
        throw FormatError(errors.front());
    }
    return AssetExpander(sources).Expand(path);
}

} // namespace

MenuTest::MenuTest() {
    Make<EventSystem>("EventSystem");
    ContentManager::LoadSceneAdditive("PersistentUI");
}

Ref<SceneObject> MenuTest::Place(std::string_view assetPath) {
    return ContentManager::Instantiate<SceneObject>(assetPath);
}

Ref<SceneObject> MenuTest::Author(const std::string& json) {
    const std::string path = "Assets/GUI/Common/Authored.prefab";
    AssetBuilder builder(path, ExpandAmongSampleContent(path, json), AssetBuilder::EPurpose::Use);
    SampleLinks links;
    // The order matters: fields can refer to objects of the same template, which must exist first,
    // and the hooks run once the fields are filled.
    builder.CreateObjects();
    builder.FillFields(links);
    builder.RunHooks();
    // Nothing owns a template built outside a bundle, so it goes once it has served.
    const Ref<SceneObject> authored = builder.Root().Cast<SceneObject>();
    const Ref<SceneObject> copy = Instantiate(authored);
    Destroy(authored);
    return copy;
}

SceneObject& MenuTest::Part(const Ref<SceneObject>& root, std::string_view name) {
    for (const Ref<Transform>& node : root->GetComponentsInChildren<Transform>(EInactive::Include)) {
        if (node->Name() == name) {
            return node->GetSceneObject();
        }
    }
    throw ArgumentError(Format("{0} has no part \"{1}\"", root->Name(), name));
}

void MenuTest::PressBackKey() {
    // Fires the signal itself, so no key input is involved.
    Signal<>::Fire(ApplicationUtils::BackKeyPressedEvent());
}

} // namespace Vantreel
