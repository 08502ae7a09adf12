#include "game/building/ConsumableConfig.h"

#include "framework/content/ContentManager.h"
#include "game/skills/SkillConfig.h"
#include "metagame/items/GameItemConfig.h"
#include "support/FrameworkTest.h"

namespace Vantreel {
namespace {

using ConsumableConfigTest = FrameworkTest;

// The HUD's button finds a consumable's design this way: from the item's first level to its model, and from the
// model's link to the design, whose skill must have no tag.
TEST_F(ConsumableConfigTest, TheSampleConsumablesLeadFromTheirModelToASkillWithoutTag) {
    const std::pair<std::string_view, ConsumableConfig::EInputType> items[] = {
        {"Firebomb", ConsumableConfig::EInputType::Throw}, {"Healthpack", ConsumableConfig::EInputType::SimpleTap}};
    for (const auto& [name, input] : items) {
        const auto item =
            ContentManager::Load<GameItemConfig>(Format("Assets/GameDesign/GameItems/Consumables/{0}.asset", name));
        const Ref<SceneObject> model = ContentManager::Load<SceneObject>(item->Default()->ItemPrefab());
        ASSERT_TRUE(model) << name;
        const Ref<ConsumableConfig> config = model->GetComponent<ConsumablePrefab>()->Config;
        ASSERT_TRUE(config && config->Skill) << name;
        EXPECT_EQ(config->Skill->Tag, SkillTag::None) << name;
        EXPECT_EQ(config->InputType, input) << name;
        config->PreloadVFX();
    }
}

} // namespace
} // namespace Vantreel
