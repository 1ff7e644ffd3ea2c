/*
 * Feeds raw input to the loaders that need more of the game: saved records, language terms and
 * whole scenes. Records are read, written and read again; terms are filled and tagged as labels
 * would be; scenes are loaded with Buoy components, run, copied and run again. Content that is
 * refused at the first reading ends quietly, whereas errors at later stages escape to the caller.
 */
#include "fuzz/Entries.h"

#include <stdexcept>

#include "gameflow/localization/Language.h"
#include "gameflow/saves/SaveManager.h"
#include "gameflow/settings/SettingsData.h"
#include "platform/content/BindableEvent.h"
#include "platform/content/ContentFiles.h"
#include "platform/core/Format.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/text/Markup.h"

namespace Corvantis::Fuzz {
namespace {

void Check(bool condition, const char* what) {
    if (!condition) throw std::logic_error(what);
}

/// Reads a record the way the store's records are read, and checks that what was read writes out and reads back the
/// same. False when the text is rightly refused.
template <class Record>
bool ReadsBackTheSame(std::string_view input) {
    Record record;
    try {
        OverwriteFromJson(record, input, "record");
    } catch (const ContentError&) {
        return false;
    }
    const std::string json = ToJson(record);
    // Outside the try on purpose of the check: text that the program wrote itself must be
    // readable, so an error here is passed on.
    Record again;
    OverwriteFromJson(again, json, "again");
    Check(ToJson(again) == json, "Writing and reading again changed the record");
    return true;
}

enum class Mood { Calm, Stormy };

struct Knot {
    float Length = 1;
    Ref<SceneObject> Holder;
    std::vector<Vector3> Points;

    static void Describe(TypeBuilder<Knot>& type) {
        type.Field("Length", &Knot::Length).Field("Holder", &Knot::Holder).Field("Points", &Knot::Points);
    }
};

/// A component with a field of each kind that scenes write, and an event that it raises as it wakes, starts and
/// goes, so that bindings are followed too.
class Buoy : public Component {
public:
    int32_t Count = 0;
    Mood Weather = Mood::Calm;
    std::string Label;
    Color Tint;
    Quaternion Turn;
    Curve Swell;
    Knot Main;
    std::vector<Knot> Spares;
    std::map<std::string, float> Depths;
    std::optional<Vector2> Drift;
    LayerMask Sees;
    Ref<Buoy> Other;
    Ref<SceneObject> Home;
    BindableEvent<int32_t> Rang;

    static void Describe(TypeBuilder<Buoy>& type) {
        type.Field("Count", &Buoy::Count)
            .Field("Weather", &Buoy::Weather)
            .Field("Label", &Buoy::Label)
            .Field("Tint", &Buoy::Tint)
            .Field("Turn", &Buoy::Turn)
            .Field("Swell", &Buoy::Swell)
            .Field("Main", &Buoy::Main)
            .Field("Spares", &Buoy::Spares)
            .Field("Depths", &Buoy::Depths)
            .Field("Drift", &Buoy::Drift)
            .Field("Sees", &Buoy::Sees)
            .Field("Other", &Buoy::Other)
            .Field("Home", &Buoy::Home)
            .Field("Rang", &Buoy::Rang)
            .Operation("Ring", [](Buoy& self, int32_t times) { self.Ring(times); })
            .Operation("Pair", [](Buoy& self, Ref<Buoy> other) { self.Other = other; })
            .Operation("Sink", [](Buoy& self) { Destroy(self.Host()); })
            .Operation("Copy", [](Buoy& self, Ref<SceneObject> original) {
                // The count goes up before the copy is made, so a call that comes back to this
                // buoy while the copy wakes finds it raised already. Starting from 0, three calls
                // copy and the fourth does not.
                if (original && self.Count++ < 3) Instantiate(*original);
            });
    }

private:
    void Ring(int32_t times) {
        // A binding that rings its own buoy again would ring for ever.
        if (_depth > 2) return;
        // Counts the rings under way on this buoy. Depths 0, 1 and 2 raise the event, and a fourth
        // ring nested in them returns at once.
        ++_depth;
        Rang.Raise(times);
        --_depth;
    }

    void Awake() override { Ring(1); }
    void Start() override { Ring(2); }
    void OnDisable() override { Ring(3); }

    int _depth = 0;
};

// Splits the input into files and adds each to the content. The text before the first marker
// becomes the scene; "{}", then a line "=== Props/Crab", then "[]" gives Scenes/Fuzz.json with
// "{}" and Props/Crab.json with "[]". An empty input still files an empty scene.
void AddFiles(std::string_view input) {
    ContentFiles& files = Service<ContentFiles>();
    std::string name = "Scenes/Fuzz";
    for (size_t start = 0; start <= input.size();) {
        size_t end = input.find("\n=== ", start);
        // Without a further marker, the rest of the input belongs to the last name.
        if (end == input.npos) end = input.size();
        files.Add(name + ".json", std::string(input.substr(start, end - start)));
        if (end == input.size()) break;
        // The marker is five characters long with its line break. If no line break follows the
        // name, the end is held to the input's size, the start then lies past it and the loop
        // stops without a file for that name.
        const size_t nameEnd = std::min(input.find('\n', end + 5), input.size());
        name = input.substr(end + 5, nameEnd - end - 5);
        start = nameEnd + 1;
    }
}

}

void Records(std::string_view input) {
    // The result is ignored because a refusal is a fair answer; only an exception counts as a
    // finding.
    ReadsBackTheSame<Saves::SavedState>(input);
    ReadsBackTheSame<Settings::SettingsState>(input);
}

void Terms(std::string_view input) {
    const Engine engine({.IsRepeatable = true});
    Service<ContentFiles>().Add("Languages/Terms/Fuzz.json", std::string(input));
    Localization::Language language;
    // The same name as the file added above, which ties the language to the input.
    language.Id = "Fuzz";
    const FormatArgument arguments[] = {int64_t{7}, 0.5f, std::string("name")};
    for (const auto& [key, item] : language.Items()) {
        Check(key == item.Id && !key.empty(), "A term is filed under another key");
        std::string text = item.Value;
        try {
            // If the pattern is refused, the assignment does not happen and the raw text goes on
            // to the markup.
            text = FormatList(text, arguments);
        } catch (const FormatError&) {
        }
        // The case is changed before the tags are read, so the parser also meets tags in all
        // capitals or all small letters.
        for (const std::string& shown : {text, ToLower(text), ToUpper(text)}) {
            Corvantis::Markup markup;
            markup.Parse(shown);
            Check(markup.Text().size() <= shown.size(), "The text grew");
        }
    }
}

void Scene(std::string_view input) {
    RegisterTypes<SceneObject, Buoy>();
    Engine engine({.IsRepeatable = true});
    Service<LayerTable>().Names = {"Default", "Props", "Water"};
    // The templates must be filed before the scene is loaded, as it may start from them.
    AddFiles(input);
    try {
        Service<SceneLoader>().LoadNow("Fuzz");
    } catch (const ContentError&) {
        return;
    }
    engine.RunFrame(1.0 / 60);
    for (const Ref<SceneObject>& top : TopObjects()) {
        // Waking copies can set off bindings that destroy other objects, such as Sink, so each
        // reference is tested when its turn comes.
        if (top) Instantiate(*top);
    }
    // A second frame, so that the copies are run as well and not only made.
    engine.RunFrame(1.0 / 60);
}

}
