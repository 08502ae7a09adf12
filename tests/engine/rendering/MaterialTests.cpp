/*
 * Checks how material values are held and who owns a copy. Values are set through one handle and
 * read back through another, which shows whether two handles mean the same material. The renderer
 * tests destroy objects, step the engine and then test the handles as booleans, since a handle
 * turns false once its object is gone.
 */
#include "engine/rendering/Material.h"

#include "engine/rendering/MeshRenderer.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using MaterialTest = EngineTest;

TEST_F(MaterialTest, ACopyTakesEveryValueAndThenGoesItsOwnWay) {
    const Ref<Material> original = Material::Create(Shader::Find("Unlit"));
    original->SetFloat("_Amount", 0.25f);
    original->SetTexture("_Mask", Texture2D::PlainBlack());
    original->SetTextureScale("_Mask", {3, 4});
    original->EnableKeyword("SHINY");

    const Ref<Material> copy = Instantiate(original);
    original->SetFloat("_Amount", 1);
    original->DisableKeyword("SHINY");
    EXPECT_EQ(copy->GetShader()->Name, "Unlit");
    EXPECT_EQ(copy->GetFloat("_Amount"), 0.25f);
    EXPECT_EQ(copy->GetTexture("_Mask"), Texture2D::PlainBlack());
    EXPECT_EQ(copy->GetTextureScale("_Mask"), Vector2(3, 4));
    EXPECT_TRUE(copy->IsKeywordEnabled("SHINY"));
    EXPECT_FALSE(original->IsKeywordEnabled("SHINY"));
}

TEST_F(MaterialTest, SwappingTheShaderKeepsValuesAndBringsItsProperties) {
    const Ref<Material> material = Material::Create(Shader::Lit());
    material->SetMainColor(Color::Red);
    EXPECT_FALSE(material->HasProperty("_OutlineColor"));

    // The shader found under this name leaves the material on Lit itself, while the one set next
    // adds _OutlineColor, which Lit was seen to lack.
    material->SetShader(Shader::Find("Hidden/Outline/Lit"));
    EXPECT_EQ(material->GetShader(), Shader::Lit());
    material->SetShader(Shader::Find("Hidden/Outline/Vantreel/Bumped Specular (Wrap)"));
    EXPECT_TRUE(material->HasProperty("_OutlineColor"));
    EXPECT_EQ(material->MainColor(), Color::Red);
}

TEST_F(MaterialTest, ARendererCopiesASharedMaterialOnceAndDestroysOnlyItsOwnCopy) {
    const Ref<Renderer> first = Make<MeshRenderer>();
    const Ref<Renderer> second = Make<MeshRenderer>();
    const Ref<Material> shared = first->SharedMaterial();
    ASSERT_EQ(second->SharedMaterial(), shared);

    const Ref<Material> copy = first->GetMaterial();
    copy->SetMainColor(Color::Red);
    EXPECT_EQ(copy->Name(), "Lit (Instance)");
    // The list hands back the copy that GetMaterial made, so asking again does not make a second
    // one.
    EXPECT_EQ(first->GetMaterials().at(0), copy);
    EXPECT_EQ(shared->MainColor(), Color::White);

    // A material handed over from outside is used as it is. The second renderer did not make this
    // copy, so its end must leave the copy alive, whereas the end of the first takes it along.
    second->SetMaterials({copy});
    EXPECT_EQ(second->GetMaterial(), copy);
    Destroy(second);
    Step(2);
    EXPECT_TRUE(copy);
    Destroy(first);
    Step(2);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(shared);
    EXPECT_TRUE(Renderer::AllShown().empty());
}

TEST_F(MaterialTest, ARendererThatWasNeverActiveStillTakesItsCopyAlong) {
    const Ref<SceneObject> hidden = SceneObject::Create("Hidden");
    // Deactivated before the renderer is added, so its activation hooks never run, and releasing
    // the copy cannot depend on them.
    hidden->SetActive(false);
    const Ref<Material> copy = hidden->AddComponent<MeshRenderer>()->GetMaterial();
    ASSERT_TRUE(copy);
    Destroy(hidden);
    Step(2);
    EXPECT_FALSE(copy);
}

} // namespace
} // namespace Engine
