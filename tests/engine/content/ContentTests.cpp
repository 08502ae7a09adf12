/*
 * Writes small JSON assets, templates and scenes as test content, packs them into bundles and
 * loads them back, to check the resulting objects and the order in which their hooks run. The
 * types declared here share one list, hooks: their load and life cycle methods append a line with
 * the object's name or title, and tests compare the whole list. Tests of mistakes stop at packing
 * and look at the errors, while others damage or rewrite the packed files.
 */
#include "engine/content/ContentReader.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/LayerMask.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Instantiate.h"
#include "engine/text/Strings.h"
#include "support/EngineTest.h"
#include "support/TestContent.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> hooks;

FLAGS(EFuel, None = 0, Oil = 1, Wax = 2);

struct FuelPortion {
    REFLECTED_VALUE(FuelPortion);

    EFuel Kind = EFuel::None;
    std::uint8_t Amount = 0;
};

class FuelRecipe : public DataAsset {
    REFLECTED(FuelRecipe, DataAsset);

public:
    std::string Title;
    FuelPortion Main;
    std::vector<FuelPortion> Extras;
    std::optional<float> Heat;
    Color Tint;
    LayerMask Layers;
    AnimationCurve Burn;
    Ref<FuelRecipe> Next;

private:
    void SetTitle(std::string title) { Title = std::move(title); }
    // Names the next recipe as well, which shows that its fields are filled before this hook runs,
    // even when its own hook has not run yet.
    void Loaded() { hooks.push_back("loaded " + Title + (Next ? " > " + Next->Title : "")); }
};

class RareFuelRecipe final : public FuelRecipe {
    REFLECTED(RareFuelRecipe, FuelRecipe);
};

class Brazier final : public Component {
    REFLECTED(Brazier, Component);

public:
    int Size = 1;
    Ref<FuelRecipe> Recipe;
    Ref<Brazier> Peer;
    Ref<SceneObject> Target;

private:
    void Loaded() { hooks.push_back("loaded " + Name()); }
    void WhenCreated() override { hooks.push_back("created " + Name()); }
    void WhenEnabled() override { hooks.push_back("enabled " + Name()); }
    void WhenStarted() override { hooks.push_back("started " + Name()); }
};

REFLECT(FuelPortion, type) {
    // A member written as Count is read into Amount, also when another asset extends the one that
    // says Count.
    type.FIELD(Kind).FIELD(Amount).Formerly("Count");
}

REFLECT(FuelRecipe, type) {
    type.FIELD(Title).FIELD(Main).FIELD(Extras).FIELD(Heat).NotNegative().FIELD(Tint).FIELD(Layers).FIELD(Burn).FIELD(
        Next);
    // A plain text can stand for a whole recipe: "bare" goes through SetTitle and gives a recipe
    // with that title.
    type.Shorthand("$value", &FuelRecipe::SetTitle).AfterLoad(&FuelRecipe::Loaded);
}

REFLECT(RareFuelRecipe, type) {}

REFLECT(Brazier, type) {
    type.FIELD(Size).NotNegative().FIELD(Recipe).FIELD(Peer).FIELD(Target).AfterLoad(&Brazier::Loaded);
}

std::string ChildNames(const Transform& parent) {
    return Strings::Join(" ", parent.Children(), [](const Ref<Transform>& child) { return child->Name(); });
}

using Content = EngineTest;

TEST_F(Content, ACopyOfAPackedTemplateHasItsOwnObjectsAndSharesAssets) {
    // Peer names the second Brazier on Bowl, and "~/" the root of the template. The path in Recipe
    // starts from the folder of the template's own file.
    const TestContent content({
        {"Assets/Design/Oil.asset", R"({"$type": "FuelRecipe", "Title": "oil"})"},
        {"Assets/Props/Hall.prefab", R"({
            "layer": 9, "Brazier": {"Peer": "Bowl:Brazier#2", "Recipe": "../Design/Oil.asset"},
            "/Stand": {"position": [0, 2, 0], "scale": 3,
                "/Bowl": {"Brazier": {"Target": "~/", "Enabled": false}, "Brazier#2": {"Size": 2}}}})"},
    });
    const auto original = content.Load<Brazier>("Assets/Props/Hall.prefab");
    // The asset comes before the components that refer to it, and these follow from the root down.
    // The template gets no created, enabled or started hooks. Taking the list out leaves it empty
    // for the copy below.
    EXPECT_THAT(std::exchange(hooks, {}), ElementsAre("loaded oil", "loaded Hall", "loaded Bowl", "loaded Bowl"));

    const Ref<Brazier> copy = Instantiate(original);
    Step();

    const Ref<Transform> bowl = copy->GetTransform().Find("Stand/Bowl");
    // References between objects of the template lead to the matching objects of the copy, not
    // back to the template, while the recipe is the same object for both.
    EXPECT_EQ(copy->Peer, bowl->GetComponents<Brazier>().at(1));
    EXPECT_EQ(copy->Peer->Size, 2);
    EXPECT_EQ(bowl->GetComponent<Brazier>()->Target, &copy->GetSceneObject());
    EXPECT_EQ(copy->Recipe, content.Load("Assets/Design/Oil.asset"));
    EXPECT_EQ(bowl->Position(), Vector3(0, 2, 0));
    EXPECT_EQ(bowl->WorldScale(), Vector3(3, 3, 3));
    EXPECT_EQ(bowl->GetSceneObject().Layer(), 9);
    // No "loaded oil" comes again, as the asset is shared. Both components of Bowl are created,
    // but the one with Enabled false gets no enabled or started hook. The loaded hooks all come
    // before the first created one, so references are in place by then.
    EXPECT_THAT(hooks, ElementsAre("loaded Hall(Clone)", "loaded Bowl", "loaded Bowl", "created Hall(Clone)",
                                   "enabled Hall(Clone)", "created Bowl", "created Bowl", "enabled Bowl",
                                   "started Hall(Clone)", "started Bowl"));
}

TEST_F(Content, DataAssetsExtendEmbedAndHoldEachOther) {
    const TestContent content({{"Assets/Design/Fuels.assets", R"({
        "$defaults": {"$type": "FuelRecipe"},
        "A.asset": {"Title": "a", "Main": {"Kind": "Oil, Wax", "Count": 4}, "Extras": [{"Amount": 1}, {}], "Heat": 2,
                    "Tint": "#ff000000", "Layers": [0, 3], "Burn": [[0, 0], [2, 4]], "Next": "./B.asset"},
        "B.asset": {"Title": "b", "Next": "./A.asset"},
        "C.asset": {"$extends": "./A.asset", "Main": {"Amount": 5}, "Extras": [{}], "Heat": null,
                    "Next": {"$type": "RareFuelRecipe", "Next": "bare"}}})"}});

    const auto a = content.Load<FuelRecipe>("Assets/Design/A.asset");
    EXPECT_EQ(a->Next->Next, a);
    // A and B refer to each other. B's hook runs first and can already read A's title, so both
    // were filled before either hook ran.
    EXPECT_THAT(hooks, ElementsAre("loaded b > a", "loaded a > b"));
    EXPECT_EQ(a->Heat, 2.0f);
    EXPECT_EQ(a->Tint, Color(1, 0, 0, 0));
    // Layers 0 and 3 set the bits worth 1 and 8, which make 9. At 0.5 the line from (0, 0) to (2,
    // 4) stands at 1.
    EXPECT_EQ(a->Layers, LayerMask(9));
    EXPECT_FLOAT_EQ(a->Burn.Evaluate(0.5f), 1.0f);

    const auto c = content.Load<FuelRecipe>("Assets/Design/C.asset");
    EXPECT_EQ(c->Name(), "C");
    // Extending merges objects member by member but replaces lists: Kind stays from A, Amount 5
    // takes the place of the 4 written as Count, and one extra stands where A has two. A null
    // clears the value.
    EXPECT_EQ(c->Main.Kind, EFuel::Oil | EFuel::Wax);
    EXPECT_EQ(c->Main.Amount, 5);
    EXPECT_EQ(c->Extras.size(), 1u);
    EXPECT_FALSE(c->Heat);
    EXPECT_TRUE(c->Next.Is<RareFuelRecipe>());
    EXPECT_EQ(c->Next->Next->Title, "bare");
}

TEST_F(Content, TemplatesExtendAndEmbedOthersWithTheirReferencesIntact) {
    // Hall removes Door and changes Tip by name, without giving the path to them, and puts a
    // second torch in front of Left.
    const TestContent content({
        {"Assets/Torch.prefab", R"({"Brazier": {"Size": 2}, "/Tip": {"Brazier": {"Peer": "~/"}}})"},
        {"Assets/Room.prefab", R"({"/Wall": {"/Door": {}, "/Hook": {}, "/Left": {"$extends": "./Torch.prefab"}}})"},
        {"Assets/Hall.prefab", R"({"$extends": "./Room.prefab",
            "//Door": null,
            "//Tip": {"Brazier": {"Size": 7, "Target": "~/Hook"}},
            "/Wall": {"/Right": {"$extends": "./Torch.prefab", "$before": "Left", "Brazier": {"Size": 3}}}})"},
    });
    const Ref<Transform> wall = content.Load<Transform>("Assets/Hall.prefab")->Find("Wall");
    const auto brazierAt = [&](std::string_view path) { return wall->Find(path)->GetComponent<Brazier>(); };

    EXPECT_EQ(ChildNames(*wall), "Hook Right Left");
    EXPECT_EQ(brazierAt("Left/Tip")->Size, 7);
    // Hall's own "~/Hook" is looked for below Hall's root and finds the Hook under Wall.
    EXPECT_EQ(brazierAt("Left/Tip")->Target->Name(), "Hook");
    // The "~/" written in the torch still means the torch's own root, here Left or Right, though
    // the torch now lies deeper in Hall.
    EXPECT_EQ(brazierAt("Left/Tip")->Peer, brazierAt("Left"));
    EXPECT_EQ(brazierAt("Right/Tip")->Peer, brazierAt("Right"));
    EXPECT_EQ(brazierAt("Right")->Size, 3);
    EXPECT_EQ(ChildNames(*content.Load<Transform>("Assets/Room.prefab")->Find("Wall")), "Door Hook Left");
}

TEST_F(Content, AMistakeIsReportedOnceWithItsFileAndPlace) {
    const std::pair<std::string, std::string> mistakes[] = {
        {R"({"/A": {"/B": {"Brazier": {"Sise": 1}}}})", "/A/B: Brazier.Sise: Brazier has no such field"},
        {R"({"/A": {"Brasier": {}}})", "/A: Brasier: there is no class \"Brasier\""},
        {R"({"FuelRecipe": {}})", "FuelRecipe: FuelRecipe is not a Component"},
        {R"({"postion": 1})", "postion: an object has no such property"},
        {R"({"position": [1, 2]})", "position: an array of 2 is not a way to write a Vector3"},
        {R"({"Brazier": {"Size": "big"}})", "Brazier.Size: expected a whole number but found a text"},
        {R"({"Brazier": {"Size": -1}})", "Brazier.Size: -1 is negative"},
        {R"({"Brazier": {"Recipe": {"Heat": -0.5}}})", "Brazier.Recipe.Heat: -0.5 is negative"},
        {R"({"Brazier": {"Recipe": "./Gone.asset"}})", "Brazier.Recipe: there is no asset \"Assets/Gone.asset\""},
        {R"({"Brazier": {"Recipe": "Assets/Note.txt"}})",
         "Brazier.Recipe: expected a FuelRecipe but found a TextAsset"},
        {R"({"Brazier": {"Peer": "Gone"}})", "Brazier.Peer: there is no object \"Gone\""},
        {R"({"Brazier": {"Peer": "A"}, "/A": {}})", "Brazier.Peer: \"A\" has no Brazier"},
        {R"({"Brazier": {"Target": "C"}, "/A": {"/C": {}}, "/B": {"/C": {}}})", "Brazier.Target: several objects"},
        {R"({"Brazier": {"Recipe": {"Extras": [{}, {"Amount": 256}]}}})",
         "Brazier.Recipe.Extras[1].Amount: 256 is out of range"},
        {R"({"Brazier": {"Recipe": {"Main": {"Kind": "Gas"}}}})", "Brazier.Recipe.Main.Kind: \"Gas\" is not in EFuel"},
        {R"({"/A": {}, "/A/Titel": {}})", "/A/Titel: there is no object \"Titel\""},
        {R"({"/A": {"$extends": "./Bad.prefab"}})", "/A: \"Assets/Bad.prefab\" extends itself"},
        {R"({"/A": {}, "/A": {}})", "the member \"/A\" is given twice"},
        {"{\n\"Brazier\": {,}}", "parse error at line 2"},
    };
    for (const auto& [text, message] : mistakes) {
        // Heir builds on the same bad text, yet the mistake has to be reported once, under the
        // file that holds it.
        const PackedContent packed = TestContent::Pack({{"Assets/Bad.prefab", text},
                                                        {"Assets/Heir.prefab", R"({"$extends": "./Bad.prefab"})"},
                                                        {"Assets/Note.txt", ""}});
        EXPECT_THAT(packed.Errors, ElementsAre(HasSubstr("Assets/Bad.prefab.json: " + message)));
        EXPECT_TRUE(packed.Files.empty());
    }
    EXPECT_THAT(hooks, testing::IsEmpty());
}

TEST_F(Content, ThePackerRefusesDependenciesThatWouldDangleOrComeTooEarly) {
    // A in start refers to B in gui, and B to C in design. Unless the plan says otherwise, a
    // bundle is named after its folder.
    const auto errorsWith = [](std::string plan) {
        return TestContent::Pack({{"Bundles.json", plan},
                                  {"Assets/Start/A.asset", R"({"$type": "FuelRecipe", "Next": "../Gui/B.asset"})"},
                                  {"Assets/Gui/B.asset", R"({"$type": "FuelRecipe", "Next": "../Design/C.asset"})"},
                                  {"Assets/Design/C.asset", R"({"$type": "FuelRecipe"})"}})
            .Errors;
    };
    // The bundle gui stays across levels while design does not, so B's reference would outlive C.
    EXPECT_THAT(errorsWith(R"({"Kept": ["gui"]})"),
                ElementsAre(HasSubstr("B.asset.json: Next: the bundle \"gui\" survives a level change")));
    // The bundle start reaches design by way of gui, so the whole chain has to be followed and not
    // just direct references.
    EXPECT_THAT(errorsWith(R"({"Downloaded": "design", "UsedBeforeDownload": ["start"]})"),
                ElementsAre(HasSubstr("\"design\" would be opened before it is downloaded, through start > gui")));
    // With C placed in gui too, the kept bundle needs nothing outside itself.
    EXPECT_THAT(errorsWith(R"({"Kept": ["gui"], "Bundles": {"x": ["Assets/"], "gui": ["Assets/G", "Assets/D"]}})"),
                testing::IsEmpty());
}

TEST_F(Content, WritingReplacesWhatTheFolderHeldAtAnyDepth) {
    const ScratchFolder folder;
    PackedContent packed;
    packed.Files = {{"design", "one"}, {"Documents/help.html", "<p>help</p>"}, {"Documents/old.html", "<p>old</p>"}};
    packed.WriteTo(folder.Path());
    EXPECT_EQ(File::ReadAll(folder / "Documents/help.html"), "<p>help</p>");

    packed.Files.erase("Documents/old.html");
    packed.Files["Documents/help.html"] = "<p>more help</p>";
    // The second write has to delete a file that is no longer listed, even inside a subfolder, and
    // leave the unchanged one readable.
    packed.WriteTo(folder.Path());
    EXPECT_EQ(File::ReadAll(folder / "Documents/help.html"), "<p>more help</p>");
    EXPECT_FALSE(File::Exists(folder / "Documents/old.html"));
    EXPECT_EQ(File::ReadAll(folder / "design"), "one");
}

TEST_F(Content, ADamagedBundleFailsToOpen) {
    const TestContent content({{"Assets/Design/A.asset", R"({"$type": "FuelRecipe", "Title": "oil"})"}});
    const std::filesystem::path file = content.Folder() / "design";
    const std::string bytes = File::ReadAll(file);

    // An empty file, one cut short by a byte, and one of the right length with changed contents.
    // The last relies on the title lying in the bundle as plain text: were it compressed, nothing
    // would be replaced and the bundle would open.
    for (const std::string& damaged :
         {std::string(), bytes.substr(0, bytes.size() - 1), Strings::Replace(bytes, "oil", "wax")}) {
        File::WriteAll(file, damaged);
        EXPECT_FALSE(AssetBundle::Open(file));
        ExpectError("Could not open the bundle");
    }
}

TEST_F(Content, BuiltInScenesAndTextsLoadByName) {
    const TestContent content({
        {"Resources/Version.txt", "42"},
        {"Resources/Entry.scene", R"({"/A": {"Brazier": {"Peer": "../B"}}, "/B": {"Brazier": {}}})"},
    });
    EXPECT_EQ(Resources::LoadText("Version"), "42");
    EXPECT_FALSE(Resources::LoadText("Entry"));

    const Ref<SceneObject> old = SceneObject::Create("Old");
    EXPECT_FALSE(SceneLoader::Load("Nowhere", ELoadMode::Single));
    ExpectError("Nowhere");
    const Shared<AsyncOperation> load = SceneLoader::LoadAsync("Entry", ELoadMode::Single);
    // The load has begun but changes nothing until the next step. The failed load before it left
    // the old object alone too.
    EXPECT_FALSE(load->Asset() || load->IsDone());
    EXPECT_TRUE(old);

    Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(old);
    EXPECT_EQ(Scene::Active().Name(), "Entry");
    EXPECT_EQ(FindObjectByName("A")->GetComponent<Brazier>()->Peer->Name(), "B");
}

} // namespace
} // namespace Engine
