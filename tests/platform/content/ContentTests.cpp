/*
 * Checks how JSON files become scene objects, components and assets. The Describe functions tie
 * field and operation names in the files to C++ members, and the fixture registers Lantern and
 * adds a Post template that the object tests build on. Loading resolves paths, merges overrides
 * into templates and binds events, and the tests then read the resulting objects or the error
 * text. A load that fails must leave both the scene and the loaded assets as they were.
 */
#include "platform/content/Asset.h"
#include "platform/content/Templates.h"
#include "support/SceneTest.h"

namespace Corvantis {
namespace {

using testing::HasSubstr;

// Files give these values by name, and the error for an unknown name lists them in this order.
enum class Fuel { Oil, Gas };

// A plain struct nested in Lantern's fields rather than a component. What a file leaves out keeps
// the default here, so the spare wick in Post, given only a Holder, has a Length of 1.
struct Wick {
    float Length = 1;
    Ref<SceneObject> Holder;

    static void Describe(TypeBuilder<Wick>& type) {
        type.Field("Length", &Wick::Length).Field("Holder", &Wick::Holder);
    }
};

class Shade : public Asset {
public:
    Color Tint;
    // May form a cycle, as Red and Blue do below.
    Ref<Shade> Twin;

    static void Describe(TypeBuilder<Shade>& type) { type.Field("Tint", &Shade::Tint).Field("Twin", &Shade::Twin); }
};

class Lantern : public Component {
public:
    int Brightness = 0;
    Fuel Burns = Fuel::Oil;
    Wick Main;
    std::vector<Wick> Spares;
    Ref<Lantern> Other;
    Ref<Shade> Cover;
    BindableEvent<int> Flared;
    // Tells an object living in the scene from a template, whose components are not woken.
    bool HasWoken = false;

    static void Describe(TypeBuilder<Lantern>& type) {
        // The strings are what files must use. An operation is called as "Lantern.Brighten", and
        // the second parameter of its lambda sets the type of the argument: a number for Brighten,
        // an object path for Pair.
        type.Field("Brightness", &Lantern::Brightness)
            .Field("Burns", &Lantern::Burns)
            .Field("Main", &Lantern::Main)
            .Field("Spares", &Lantern::Spares)
            .Field("Other", &Lantern::Other)
            .Field("Cover", &Lantern::Cover)
            .Field("Flared", &Lantern::Flared)
            .Operation("Brighten", [](Lantern& self, int amount) { self.Brightness += amount; })
            .Operation("Pair", [](Lantern& self, Ref<Lantern> other) { self.Other = other; });
    }

private:
    void Awake() override { HasWoken = true; }
};

class ContentTest : public SceneTest {
protected:
    ContentTest() {
        RegisterTypes<Lantern>();
        // "./Arm" starts at the object itself, "/Arm" at the root of this file, and the bare
        // "Post" names the template. In Flared, a binding without an Argument passes on the raised
        // value, and one without a Target calls the Lantern's own object.
        AddFile("Post.json", R"({ // Comments are allowed.
            "Layer": "Props",
            "Components": [{ "Type": "Lantern", "Brightness": 1, "Main": { "Length": 2, "Holder": "./Arm" },
                "Spares": [{ "Holder": "/Arm" }], "Other": "Post",
                "Flared": [{ "Target": "./Arm:Lantern[1]", "Call": "Lantern.Brighten" },
                           { "Target": "./Arm", "Call": "Lantern.Pair", "Argument": "." },
                           { "Call": "Lantern.Brighten", "Argument": 100 }] }],
            "Children": [{ "Name": "Arm", "Position": [0, 2, 0],
                           "Components": [{ "Type": "Lantern" }, { "Type": "Lantern", "Enabled": false }] }] })");
    }
};

TEST_F(ContentTest, AnObjectStartsFromItsTemplateAndOverridesSingleFields) {
    // Overrides are matched by component type and child name, so Lantern and Arm are changed in
    // place while Flag, which Post lacks, is added.
    LoadScene(R"({ "Name": "Gate" },
                 { "Template": "Post",
                   "Components": [{ "Type": "Lantern", "Burns": "Gas", "Main": { "Holder": "/Gate" } }],
                   "Children": [{ "Name": "Arm", "Scale": 3 }, { "Name": "Flag", "Active": false }] })");
    const Lantern& lantern = At<Lantern>("Post");
    EXPECT_EQ(lantern.Brightness, 1);
    EXPECT_EQ(lantern.Burns, Fuel::Gas);
    // Main is merged field by field: giving a new Holder keeps the template's Length.
    EXPECT_EQ(lantern.Main.Length, 2);
    EXPECT_EQ(lantern.Main.Holder->Path(), "Gate");
    // "/Arm" was written in Post.json, so it still counts from the Post object and not from the
    // top of the scene.
    EXPECT_EQ(lantern.Spares.at(0).Holder->Path(), "Post/Arm");
    // Other leads to the template itself, which has not woken, and not to the object made from it.
    EXPECT_FALSE(lantern.Other->HasWoken);

    EXPECT_EQ(At("Post").ChildCount(), 2);
    // The position (0, 2, 0) comes from the template and the scale 3 from the override.
    EXPECT_EQ(At("Post/Arm").LocalPosition() * At("Post/Arm").LocalScale(), Vector3(0, 6, 0));
    EXPECT_EQ(LayerName(At("Post/Flag").Layer()), "Props");
}

TEST_F(ContentTest, ACopysReferencesAndBindingsPointIntoTheCopy) {
    SceneObject& original = Templates::Load("Post");
    // Copying a copy shows that references are redirected afresh by each copy instead of keeping
    // to the first one.
    SceneObject& copy = Instantiate(Instantiate(original));
    Lantern& lantern = *copy.GetComponent<Lantern>();
    const std::vector<Ref<Lantern>> onArm = copy.Child(0).GetComponents<Lantern>();
    EXPECT_TRUE(lantern.HasWoken);
    EXPECT_FALSE(onArm[1]->IsEnabled());
    EXPECT_EQ(lantern.Main.Holder.Get(), &copy.Child(0));
    EXPECT_EQ(lantern.Spares.at(0).Holder.Get(), &copy.Child(0));

    int heard = 0;
    // Runs after the bindings from the file, so it hears the Brightness they have already raised:
    // 1 + 100 = 101.
    lantern.Flared.Add(this, [&](int) { heard = lantern.Brightness; });
    lantern.Flared.Raise(5);
    // The raised 5 reaches the second Lantern on Arm although that component is disabled.
    EXPECT_EQ(onArm[1]->Brightness, 5);
    EXPECT_EQ(onArm[0]->Other.Get(), &lantern);
    EXPECT_EQ(heard, 101);
    EXPECT_EQ(original.GetComponent<Lantern>()->Brightness, 1);
}

TEST_F(ContentTest, AssetsAreSharedAndMayReferToEachOther) {
    AddFile("Red.json", R"({ "Tint": "#FF000080", "Twin": "Blue" })");
    AddFile("Blue.json", R"({ "Tint": [0, 0, 1], "Twin": "Red" })");
    const Ref<Shade> red = Assets::Load<Shade>("Red");
    EXPECT_EQ(Color32::From(red->Tint), (Color32{255, 0, 0, 128}));
    // Blue asks for Red while Red is still being read, and must get that same asset rather than
    // start another load.
    EXPECT_EQ(red->Twin->Twin, red);
    // Find gives an empty reference where Load would throw.
    EXPECT_FALSE(Assets::Find<Shade>("Green"));
    EXPECT_FALSE(Assets::Find<Shade>("../assets/Engine"));

    // Whole is read before Half fails, and must not be kept with its reference to nothing.
    AddFile("Half.json", R"({ "Twin": "Whole", "Tint": "mauve" })");
    AddFile("Whole.json", R"({ "Twin": "Half" })");
    EXPECT_THROW(Assets::Load<Shade>("Half"), ContentError);
    EXPECT_THROW(Assets::Load<Shade>("Whole"), ContentError);
}

TEST_F(ContentTest, ABadFileGivesOneErrorWithItsPlaceAndLeavesNothingBehind) {
    AddFile("Loop.json", R"({ "Children": [{ "Template": "Loop" }] })");
    // Each Fork file holds two of the next, so 31 tiny files would unfold into 2^30 objects at the
    // last level. The limit has to stop this while it unfolds.
    for (int level = 0; level < 30; ++level) {
        AddFile(Format("Fork{0}.json", level),
                Format(R"({{ "Children": [{{ "Template": "Fork{0}" }}, {{ "Template": "Fork{0}" }}] }})", level + 1));
    }
    AddFile("Fork30.json", "{}");
    // The braces open on the line where the fields begin, so a line break inside them moves the
    // reported line from 2 to 3.
    const auto lantern = [](std::string fields) {
        return R"({ "Components": [{ "Type": "Lantern", )" + fields + "}] }";
    };

    const std::pair<std::string, std::string> cases[] = {
        {"{ \"Name\": }", "Test.json:2: syntax error"},
        {std::string(100'000, '['), "Test.json:2: nested too deeply"},
        {R"({ "Name": "A", "Name": "B" })", "Test.json:2: 'Name' is given twice"},
        {R"({ "Template": "Loop" })", "Loop.json:1: Template: 'Loop' starts from itself"},
        {R"({ "Template": "Fork0" })", "too many objects"},
        {R"({ "Template": "Gone" })", "Test.json:2: Template: there is no template 'Gone'"},
        {R"({ "Colour": 1 })", "Test.json:2: Colour: an object has no such field"},
        {R"({ "Layer": "Sky" })", "there is no layer 'Sky'"},
        {R"({ "Position": [1, 2] })", "Position: expected 3 items"},
        {R"({ "Scale": 1e39 })", "too large"},
        {R"({ "Components": [{ "Type": "Torch" }] })", "there is no component 'Torch'"},
        {R"({ "Components": [{ "Type": "SceneObject" }] })", "there is no component 'SceneObject'"},
        {lantern("\n\"Size\": 1\n"), "Test.json:3: Size: Lantern has no such field"},
        {lantern(R"("Brightness": 1.5)"), "expected a whole number"},
        {lantern(R"("Burns": "Wood")"), "'Wood' is not one of Oil, Gas"},
        {lantern(R"("Other": "../Nobody")"), "there is no object '../Nobody'"},
        {lantern(R"("Other": "../..")"), "there is no object '../..'"},
        {lantern(R"("Other": ".:Lantern[1]")"), "there is no Lantern at"},
        {lantern(R"("Cover": "Gone")"), "Test.json:2: Cover: Gone.json: there is no such file"},
        {lantern(R"("Flared": [{ "Call": "Lantern.Dim" }])"), "there is no operation 'Lantern.Dim'"},
        {lantern(R"("Flared": [{ "Call": "Lantern.Pair" }])"), "'Lantern.Pair' needs an Argument"},
    };
    LoadScene(R"({ "Name": "Old" })");
    for (const auto& [objects, problem] : cases) {
        EXPECT_THAT([&] { LoadScene("{ \"Template\": \"Post\" },\n" + objects); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(problem)));
    }
    // Neither the broken object nor the valid Post before it remains, and the scene loaded earlier
    // still stands.
    EXPECT_EQ(TopObjects(), std::vector{FindObject("Old")});
}

}
}
