#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "gameflow/game/Game.h"
#include "gameflow/localization/Language.h"
#include "gameflow/localization/LocalizedComponents.h"
#include "gameflow/progress/ProgressBehaviour.h"
#include "interaction/damage/Damageable.h"
#include "interaction/pickups/PickupActions.h"
#include "interaction/scoring/ScoreParticles.h"
#include "platform/content/Templates.h"
#include "platform/content/TypeInfo.h"
#include "support/SceneTest.h"
#include "ui/dialogs/DialogShower.h"
#include "ui/voice/VoiceLineManager.h"
#include "ui/widgets/UiPlayerToasts.h"

// What the game ships, checked as a whole: each file is found by listing the asset folder, so that a new level or
// template is covered as soon as it is added.

namespace Corvantis {
namespace {

using Localization::Language;
using Localization::LocalizationSettings;

/// The files of the game's own asset folder, without the tests' ones.
const ContentFiles& ShippedFiles() {
    static const ContentFiles files = [] {
        ContentFiles shipped;
        shipped.AddFolder(Engine::FolderBesideProgram("assets"));
        return shipped;
    }();
    return files;
}

std::string WithoutExtension(std::string_view path) {
    return std::string(path.substr(0, path.rfind('.')));
}

/// A JSON file that describes objects, not the fields of an asset.
bool IsTemplate(const std::string& path, const ContentFiles& files = ShippedFiles()) {
    if (path.starts_with("Scenes/")) return true;
    const DataNode file = DataNode::Parse(files.Read(path), path);
    if (!file.IsRecord()) return false;
    return file.Find("Components") || file.Find("Children") || file.Find("Template");
}

std::vector<std::string> TemplateNames() {
    std::vector<std::string> names;
    for (const std::string& path : ShippedFiles().List("", ".json")) {
        if (IsTemplate(path)) names.push_back(WithoutExtension(path));
    }
    return names;
}

/// Some other template starts an object from this one.
bool IsNamedByAnother(const std::string& name, const ContentFiles& files) {
    for (const std::string& path : files.List("", ".json")) {
        if (files.Read(path).find('"' + name + '"') != std::string::npos && WithoutExtension(path) != name) return true;
    }
    return false;
}

/// A template or scene, loaded on its own. Any error fails the test with its file and line, but for one: a part that
/// names its parent loads only inside another template, which checks it there, and on its own it is null.
const SceneObject* LoadOnItsOwn(const std::string& name, const ContentFiles& files = ShippedFiles()) {
    try {
        return &Templates::Load(name);
    } catch (const ContentError& error) {
        const bool isPart = std::string_view(error.what()).find("there is no object '..") != std::string::npos &&
                            IsNamedByAnother(name, files);
        if (!isPart) ADD_FAILURE() << name << ": " << error.what();
        return nullptr;
    }
}

/// The templates that load on their own.
std::vector<std::string> LoadableTemplateNames() {
    std::vector<std::string> names;
    for (const std::string& name : TemplateNames()) {
        if (LoadOnItsOwn(name)) names.push_back(name);
    }
    return names;
}

void Walk(const SceneObject& object, FunctionRef<void(const Component&)> visit) {
    for (const auto& component : object.Components()) visit(*component);
    for (int child = 0; child < object.ChildCount(); ++child) Walk(object.Child(child), visit);
}

/// The components that code adds to objects by itself, and the managers that it makes when they are first asked for.
std::set<std::string> ComponentsAddedByCode() {
    std::set<std::string> names;
    const std::regex add(
        R"(AddComponent<(?:\w+::)*(\w+)>|class (\w+) : public Singleton::(?:Persistent|Auto)Singleton<)");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(QUORVEL_SOURCE_DIR)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream file(entry.path());
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        for (std::sregex_iterator match(text.begin(), text.end(), add), end; match != end; ++match) {
            names.insert((*match)[(*match)[1].matched ? 1 : 2]);
        }
    }
    return names;
}

/// Whatever names a term: the key and the file that names it.
using KeyUses = std::map<std::string, std::set<std::string>>;

void AddKeysOfTemplate(const std::string& name, KeyUses& uses) {
    const auto use = [&](const std::string& key) {
        if (!key.empty()) uses[key].insert(name);
    };
    Walk(Templates::Load(name), [&](const Component& component) {
        if (const auto* text = dynamic_cast<const Localization::LocalizedText*>(&component)) use(text->Key);
        if (const auto* toast = dynamic_cast<const AddPlayerToast*>(&component)) use(toast->Toast);
        if (const auto* voice = dynamic_cast<const Ui::VoiceLineShower*>(&component)) {
            use(voice->Line.Message);
            use(voice->Identity.Name);
        }
        if (const auto* dialog = dynamic_cast<const Ui::Dialogs::DialogShower*>(&component)) {
            use(dialog->Title);
            use(dialog->Message);
        }
        if (const auto* dialog = dynamic_cast<const Ui::Dialogs::UiShowDialog*>(&component)) {
            use(dialog->Title);
            use(dialog->Message);
        }
    });
}

/// The keys that the game's code names as they are written in it.
void AddKeysOfCode(KeyUses& uses) {
    const std::regex lookUp(R"(Localizations::\w+\((?:[\w>\-\(\)]+, )?"(\w+)\")");
    const std::regex dialog(R"re(Show(?:Ok|YesNo)\("(\w+)"(, "(\w+)")?)re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(QUORVEL_SOURCE_DIR)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream file(entry.path());
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        const std::string where = std::filesystem::relative(entry.path(), QUORVEL_SOURCE_DIR).string();
        for (std::sregex_iterator match(text.begin(), text.end(), lookUp), end; match != end; ++match) {
            uses[(*match)[1]].insert(where);
        }
        for (std::sregex_iterator match(text.begin(), text.end(), dialog), end; match != end; ++match) {
            if ((*match)[3].matched) {
                uses[(*match)[1]].insert(where);
                uses[(*match)[3]].insert(where);
            } else {
                uses[(*match)[1].str() + "Title"].insert(where);
                uses[(*match)[1].str() + "Message"].insert(where);
            }
        }
    }
}

/// An objective of a level, and what its scene offers towards it.
struct Tally {
    float Target = 0;
    float Offered = 0;
};

class ShippedContentTest : public SceneTest {
protected:
    static Game::Game& Campaign() { return Game::GameManager::Instance()->Game(); }

    static std::vector<Ref<Language>> Languages() { return LocalizationSettings::Instance()->Languages; }

    /// The levels whose scenes exist. A level that is listed before its scene is written is left to the campaign's
    /// own play-through.
    static std::vector<const Game::Level*> LevelsWithScenes() {
        std::vector<const Game::Level*> levels;
        for (const auto& level : Campaign().Levels()) {
            if (ShippedFiles().Exists("Scenes/" + level->Data->SceneId() + ".json")) levels.push_back(level.get());
        }
        return levels;
    }
};

TEST_F(ShippedContentTest, EveryTemplateAndSceneLoads) {
    const std::vector<std::string> names = TemplateNames();
    EXPECT_THAT(names, testing::Contains("Scenes/Level1"));
    for (const std::string& name : names) LoadOnItsOwn(name);
}

// Every kind of component is put to work by the game's content, by a test's content or by the game's code, so that
// each is seen working in a scene. What the authoring tools run to build content, and the marks that they leave, are
// for authoring (ForAuthoring) and need no use. The list holds those that the running game never uses, and those still
// waiting for a use: take a name off it once something uses it.
TEST_F(ShippedContentTest, EveryComponentIsUsedByTheGameOrATestScene) {
    const std::set<std::string> unused = {
        // Aids for finding faults.
        "CircleGizmoDrawer", "DebugLineRenderer", "TouchDragDebug", "TouchVisualization",
        // Each has a job in the running game, which the tests of pickups, position filters and the playing HUD show in
        // scenes of their own.
        "Buffable", "PathingFilter", "UiObjectiveArrows"};

    std::set<std::string> used = ComponentsAddedByCode();
    ContentFiles all;
    all.AddFolder(Engine::FolderBesideProgram("assets"));
    all.AddFolder(Engine::FolderBesideProgram("test-assets"));
    for (const std::string& path : all.List("", ".json")) {
        if (!IsTemplate(path, all)) continue;
        if (const SceneObject* root = LoadOnItsOwn(WithoutExtension(path), all)) {
            Walk(*root, [&](const Component& component) { used.insert(component.DescribedType()->Name); });
        }
    }
    // A base counts as used through any kind of it that is.
    std::vector<std::unique_ptr<Object>> samples;
    for (const std::string& name : used) {
        if (const TypeInfo* type = FindType(name); type && type->IsComponent) samples.push_back(type->Create());
    }
    for (const TypeInfo* type : RegisteredTypes()) {
        if (!type->IsComponent || !type->Construct || type->IsForAuthoring) continue;
        const bool isUsed =
            std::ranges::any_of(samples, [&](const auto& sample) { return type->Instances->Includes(*sample); });
        EXPECT_NE(isUsed, unused.contains(type->Name))
            << type->Name
            << (isUsed ? " is used: take it off the list of those that are not"
                       : " is used by no content, no test scene and no code");
    }
    for (const std::string& name : unused) {
        const TypeInfo* type = FindType(name);
        EXPECT_TRUE(type && type->IsComponent) << name << " is listed, but is no component";
    }
}

TEST_F(ShippedContentTest, EveryTermInUseIsInEveryLanguage) {
    KeyUses uses;
    const std::vector<std::string> templates = LoadableTemplateNames();
    for (const std::string& name : templates) AddKeysOfTemplate(name, uses);
    for (const auto& level : Campaign().Levels()) {
        const std::string file = "Campaign/" + level->Id();
        uses[level->Data->DisplayName()].insert(file);
        uses[level->Data->DisplayMissionInfo()].insert(file);
        for (const Data::ObjectiveData& row : level->Data->Objectives) {
            uses[row.NameFormat()].insert(file);
            uses[row.ProgressFormat()].insert(file);
        }
    }
    for (const Ref<Data::RegionData> region : Data::GameData::Instance()->Regions) {
        uses[region->DisplayName()].insert("Campaign/" + region->Id);
        uses[region->DisplayNumber()].insert("Campaign/" + region->Id);
    }
    for (const std::string& path : ShippedFiles().List("Objectives", ".json")) {
        if (IsTemplate(path)) continue;
        const Ref<Missions::ObjectiveConfig> config = Assets::Load<Missions::ObjectiveConfig>(WithoutExtension(path));
        uses[config->Data.NameFormat()].insert(path);
        uses[config->Data.ProgressFormat()].insert(path);
    }
    // Objectives that levels add through their own configurations.
    for (const std::string& name : templates) {
        Walk(Templates::Load(name), [&](const Component& component) {
            const auto* progress = dynamic_cast<const Progress::ProgressBehaviour*>(&component);
            if (!progress || !progress->ObjectiveConfig) return;
            uses[progress->ObjectiveConfig->Data.NameFormat()].insert(name);
            uses[progress->ObjectiveConfig->Data.ProgressFormat()].insert(name);
        });
    }
    AddKeysOfCode(uses);
    ASSERT_THAT(uses, testing::Contains(testing::Key("Level1Name")));
    ASSERT_THAT(uses, testing::Contains(testing::Key("GamePausedTitle")));

    const std::vector<Ref<Language>> languages = Languages();
    ASSERT_GE(languages.size(), 2u);
    for (const auto& [key, where] : uses) {
        for (const Ref<Language> language : languages) {
            EXPECT_TRUE(language->Has(key)) << language->Filename() << ".json has no term '" << key << "', which "
                                            << testing::PrintToString(where) << " uses";
        }
    }

    // A counter's format may fall back on the plain count, but one language must not have it without the others.
    for (const Ref<Language> language : languages) {
        for (const auto& [key, item] : language->Items()) {
            for (const Ref<Language> other : languages) {
                EXPECT_TRUE(other->Has(key)) << other->Filename() << ".json has no term '" << key << "', which "
                                             << language->Filename() << ".json has";
            }
        }
    }
}

TEST_F(ShippedContentTest, EveryObjectiveHasEnoughSourcesForItsTarget) {
    const std::vector<const Game::Level*> levels = LevelsWithScenes();
    ASSERT_FALSE(levels.empty());
    for (const Game::Level* level : levels) {
        const std::string scene = "Scenes/" + level->Data->SceneId();
        std::map<std::string, Tally> tallies;
        for (const Data::ObjectiveData& row : level->Data->Objectives) tallies[row.Id].Target += row.Value;

        // Whatever could ever come on counts, whichever difficulty it is meant for: this bounds what is on offer from
        // above, and each object that adds to a target must itself bring what it asks for.
        float score = 0;
        const auto scoreOfEffect = [&](const Damage::Damageable& damageable) {
            if (!damageable.DestructionEffectPrefab) return;
            Walk(damageable.DestructionEffectPrefab->Host(), [&](const Component& part) {
                if (const auto* orb = dynamic_cast<const Scoring::EmitScoreParticle*>(&part)) score += orb->Score;
            });
        };
        const SceneObject* root = LoadOnItsOwn(scene);
        if (!root) continue;
        Walk(*root, [&](const Component& component) {
            if (const auto* progress = dynamic_cast<const Progress::ProgressBehaviour*>(&component)) {
                if (progress->ObjectiveConfig && progress->AddObjectiveToMission) {
                    tallies[progress->ObjectiveConfig->Data.Id].Target += progress->ObjectiveConfig->Data.Value;
                }
                if (!progress->Id.empty()) tallies[progress->Id].Offered += progress->Value;
                score += std::max(progress->Score, 0);
            }
            if (const auto* action = dynamic_cast<const Pickups::AddProgressAction*>(&component)) {
                tallies[action->Id].Offered += action->Value;
            }
            if (const auto* action = dynamic_cast<const Pickups::AddScoreAction*>(&component)) {
                score += action->Score;
            }
            if (const auto* damageable = dynamic_cast<const Damage::Damageable*>(&component)) {
                score += damageable->ScoreOnDestruction;
                scoreOfEffect(*damageable);
            }
        });

        for (const auto& [id, tally] : tallies) {
            if (tally.Target <= 0) continue;
            EXPECT_GE(tally.Offered, tally.Target)
                << scene << ".json: the objective '" << id << "' asks for " << tally.Target << " but only "
                << tally.Offered << " can be counted";
        }
        const float targetScore = level->TargetScore() * level->TargetScoreMultiplier();
        EXPECT_GE(score, targetScore) << scene << ".json: a score of " << targetScore
                                      << " is asked for, but its objects "
                                      << "offer " << score;
    }
}

}
}
