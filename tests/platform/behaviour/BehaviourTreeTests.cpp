/*
 * Checks how behaviour trees run their tasks, and how the senses pick a target. The tree tests
 * build trees from JSON with two small tasks that return scripted results. Probe writes its starts
 * and ends into a shared list, to which Run adds the tree's completion, so a single string shows
 * the order of events tick by tick. The senses tests need no tree: they place colliders around an
 * agent and ask which one is seen or heard.
 */
#include "platform/audio/AudioSource.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/Senses.h"
#include "platform/physics/PhysicsTest.h"

namespace Corvantis {

namespace {

/// Notes its starts ("A+") and ends ("A-"), and gives its results one a tick, the last again and again.
class Probe : public ActionTask {
public:
    std::string Name;
    std::vector<TaskStatus> Results{TaskStatus::Success};
    Shared<std::string> Note;  ///< Given the name when it starts.

    // The list is a service shared by all probes, not part of the fixture, so the fixture has to
    // clear it before each test.
    static std::vector<std::string>& Notes() { return Service<std::vector<std::string>>(); }

    static void Describe(TypeBuilder<Probe>& type) {
        type.Base<BehaviourTask>()
            .Field("Name", &Probe::Name)
            .Field("Results", &Probe::Results)
            .Field("Note", &Probe::Note);
    }

protected:
    void OnStart() override {
        Notes().push_back(Name + "+");
        Note = Name;
    }
    // The count is not reset when the task starts again, so a repeated probe goes on along its
    // results: with Success, Failure the first run succeeds and the second fails. Results must
    // hold at least one entry, as the last index is size - 1.
    TaskStatus OnUpdate() override { return Results[std::min(_ticks++, Results.size() - 1)]; }
    void OnEnd() override { Notes().push_back(Name + "-"); }

private:
    size_t _ticks = 0;
};

/// The same, as a condition, and silent.
class Condition : public ConditionalTask {
public:
    std::vector<TaskStatus> Results{TaskStatus::Success};

    static void Describe(TypeBuilder<Condition>& type) {
        type.Base<BehaviourTask>().Field("Results", &Condition::Results);
    }

protected:
    // The count rises with every evaluation, including the renewed ones that an abort setting
    // causes. This lets a test change the answer from one tick to the next.
    TaskStatus OnUpdate() override { return Results[std::min(_ticks++, Results.size() - 1)]; }

private:
    size_t _ticks = 0;
};

class BehaviourTreeTest : public PhysicsTest {
protected:
    BehaviourTreeTest() {
        // The types must be known before a tree that names them is loaded.
        RegisterTypes<Probe, Condition>();
        Probe::Notes().clear();
    }

    /// Of a tree of this root, with these variables.
    BehaviourTree& Run(std::string_view root, std::string_view variables = "{}") {
        // Every tree gets a file name of its own, since a test may run several and each is loaded
        // by name. Trees from earlier calls are not removed, so they must have fallen silent
        // before the next one is observed.
        AddFile(Format("Tests/Trees/T{0}.json", ++_trees),
                Format(R"({{ "Variables": {0}, "Root": {1} }})", variables, root));
        BehaviourTree& tree = Make<BehaviourTree>([&](BehaviourTree& made) {
            made.Tree = Assets::Load<BehaviourTreeAsset>(Format("Tests/Trees/T{0}", _trees));
        });
        // Completion goes into the same list as the probes' notes, which shows whether it comes
        // before or after the last task ends.
        tree.Completed.Add(this, [](TaskStatus status) { Probe::Notes().push_back("=" + EnumToString(status)); });
        return tree;
    }

    /// What happened in each, one after the other.
    std::string Ticks(int count) {
        std::string ticks;
        for (int tick = 0; tick < count; ++tick) {
            RunFrames();
            // A tick in which nothing happened leaves an empty place between bars: "A+||" is a
            // start followed by two quiet ticks.
            ticks += (tick == 0 ? "" : "|") + Notes();
        }
        return ticks;
    }

    static std::string Notes() {
        std::string notes;
        // Reading also empties the list, so each call gives only what happened since the one
        // before.
        for (const std::string& note : std::exchange(Probe::Notes(), {})) notes += (notes.empty() ? "" : " ") + note;
        return notes;
    }

private:
    int _trees = 0;
};

std::string Probed(std::string_view name, std::string_view results) {
    // The results are inserted as they stand and must already be quoted and separated by commas.
    return Format(R"({{ "Type": "Probe", "Name": "{0}", "Results": [{1}] }})", name, results);
}

TEST_F(BehaviourTreeTest, CompositesAndDecoratorsCombineTheirChildren) {
    // In the sequence, A succeeds and B starts within one tick; B fails in the second, so C never
    // starts. The selector mirrors this with failure and success swapped. Parallel starts both at
    // once and waits for B in the third tick, and B's failure outweighs A's success. Repeat makes
    // one round a tick. The last case never ends, and any case after it would have its notes mixed
    // in.
    const std::string_view s = R"("Success")", f = R"("Failure")", r = R"("Running")";
    const struct {
        std::string Root;
        std::string Notes;  ///< In each of four ticks.
    } cases[] = {
        {Format(R"({{ "Type": "Sequence", "Children": [{0}, {1}, {2}] }})", Probed("A", s),
                Probed("B", Format("{0}, {1}", r, f)), Probed("C", s)),
         "A+ A- B+|B- =Failure||"},
        {Format(R"({{ "Type": "Selector", "Children": [{0}, {1}, {2}] }})", Probed("A", f),
                Probed("B", Format("{0}, {1}", r, s)), Probed("C", s)),
         "A+ A- B+|B- =Success||"},
        {Format(R"({{ "Type": "Parallel", "Children": [{0}, {1}] }})", Probed("A", Format("{0}, {1}", r, s)),
                Probed("B", Format("{0}, {0}, {1}", r, f))),
         "A+ B+|A-|B- =Failure|"},
        {Format(R"({{ "Type": "Parallel", "Children": [{0}, {1}] }})", Probed("A", Format("{0}, {1}", r, s)),
                Probed("B", Format("{0}, {0}, {1}", r, s))),
         "A+ B+|A-|B- =Success|"},
        {Format(R"({{ "Type": "Invert", "Child": {0} }})", Probed("A", Format("{0}, {1}", r, s))), "A+|A- =Failure||"},
        {Format(R"({{ "Type": "Repeat", "Count": 3, "Child": {0} }})", Probed("A", s)), "A+ A-|A+ A-|A+ A- =Success|"},
        {Format(R"({{ "Type": "Repeat", "EndOnFailure": true, "Child": {0} }})", Probed("A", Format("{0}, {1}", s, f))),
         "A+ A-|A+ A- =Failure||"},
        {Format(R"({{ "Type": "Repeat", "Child": {0} }})", Probed("A", Format("{0}, {1}", s, f))),
         "A+ A-|A+ A-|A+ A-|A+ A-"},
    };
    for (const auto& [root, expected] : cases) {
        Run(root);
        EXPECT_EQ(Ticks(4), expected) << root;
    }
}

TEST_F(BehaviourTreeTest, ConditionsInterruptTheBranchesThatTheirAbortNames) {
    const struct {
        std::string_view Abort;
        std::string Notes;
    } lowerPriority[] = {{"None", "B+||"}, {"LowerPriority", "B+|B- A+|"}, {"Both", "B+|B- A+|"}};
    // With None the guard is not asked again once B runs. With the other two it is asked in the
    // second tick, succeeds, and B is ended before A starts.
    for (const auto& [abort, expected] : lowerPriority) {
        // The guarded branch fails at first, and its guard holds from the second tick on.
        Run(Format(R"({{ "Type": "Selector", "Children": [
                         {{ "Type": "Sequence", "Abort": "{0}", "Children": [
                             {{ "Type": "Condition", "Results": ["Failure", "Success"] }}, {1}] }},
                         {2}] }})",
                   abort, Probed("A", R"("Running")"), Probed("B", R"("Running")")));
        EXPECT_EQ(Ticks(3), expected) << abort;
    }

    const struct {
        std::string_view Abort;
        std::string Notes;
    } self[] = {{"None", "A+||"}, {"Self", "A+|A- =Failure|"}, {"LowerPriority", "A+||"}};
    // Here the guard holds at first and fails from the second tick on. Only Self lets it interrupt
    // its own branch, which ends A and makes the sequence fail. LowerPriority changes nothing, as
    // the sequence has no sibling to interrupt.
    for (const auto& [abort, expected] : self) {
        Run(Format(R"({{ "Type": "Sequence", "Abort": "{0}", "Children": [
                         {{ "Type": "Condition", "Results": ["Success", "Failure"] }}, {1}] }})",
                   abort, Probed("A", R"("Running")")));
        EXPECT_EQ(Ticks(3), expected) << abort;
    }
}

TEST_F(BehaviourTreeTest, CompletesOnceAndStartsAgainWhenEnabledAgain) {
    BehaviourTree& tree = Run(R"({ "Type": "Sequence", "Children": [
                                     { "Type": "Probe", "Name": "A" }, { "Type": "Wait", "Duration": 0.5 }] })");
    RunSeconds(0.4f);
    EXPECT_TRUE(tree.IsRunning());
    // The probe finished in the first tick, and the wait of 0.5 s still has 0.1 s to go.
    EXPECT_EQ(Notes(), "A+ A-");
    RunSeconds(0.2f);
    EXPECT_EQ(Notes(), "=Success");
    RunSeconds(1);
    EXPECT_FALSE(tree.IsRunning());
    EXPECT_EQ(Notes(), "");

    tree.Host().SetActive(false);
    tree.Host().SetActive(true);
    RunFrames();
    EXPECT_EQ(Notes(), "A+ A-");
    // Switched off during the wait. Had it merely been resumed, the notes that follow would show a
    // completion without A running again.
    tree.Host().SetActive(false);
    RunSeconds(1);
    tree.Host().SetActive(true);
    RunSeconds(0.6f);
    EXPECT_EQ(Notes(), "A+ A- =Success") << "it starts from the root, rather than where it stopped";

    tree.RestartWhenComplete = true;
    // The tree has already completed by now, so the new setting needs a fresh start to take
    // effect.
    tree.Restart();
    // Two rounds of 0.5 s and a tick or so between them fit into 1.1 s, and a third has begun but
    // is still waiting.
    RunSeconds(1.1f);
    EXPECT_EQ(Notes(), "A+ A- =Success A+ A- =Success A+ A-") << "the tick after each completion";
}

TEST_F(BehaviourTreeTest, TasksShareVariablesThatContentAndPropertiesGive) {
    // Note is not declared among the variables, yet A can write it. B has a value of its own
    // instead of the variable, so writing its name leaves the tree's Note alone.
    AddFile("Tests/Trees/Shared.json", R"(
        { "Variables": { "Pause": 3, "Goal": null, "Running": { "Property": "BehaviourTree.IsRunning" } },
          "Root": { "Type": "Sequence", "Children": [
              { "Type": "Probe", "Name": "A", "Note": { "Variable": "Note" } },
              { "Type": "Probe", "Name": "B", "Note": "own" },
              { "Type": "Wait", "Duration": { "Variable": "Pause" } }] } })");
    // The scene's values take precedence over those in the tree's file: a pause of 0.5 instead of
    // 3, and an object by its path instead of null.
    LoadScene(R"({ "Name": "Goal" },
                 { "Name": "Agent", "Components": [{ "Type": "BehaviourTree", "Tree": "Tests/Trees/Shared",
                                                     "Variables": { "Pause": 0.5, "Goal": "/Goal" } }] })");
    BehaviourTree& tree = At<BehaviourTree>("Agent");
    tree.Completed.Add(this, [](TaskStatus status) { Probe::Notes().push_back("=" + EnumToString(status)); });
    EXPECT_EQ(tree.GetVariable<Ref<SceneObject>>("Goal"), Ref(&At("Goal")));
    // No frame has run yet, so the tree has not started, and the variable shows that through the
    // property it is bound to.
    EXPECT_FALSE(tree.GetVariable<bool>("Running"));

    RunFrames();
    // B has also run in this first tick, but only A wrote to the shared variable.
    EXPECT_EQ(tree.GetVariable<std::string>("Note"), "A");
    EXPECT_TRUE(tree.GetVariable<bool>("Running"));
    tree.SetVariable("Running", false);
    EXPECT_TRUE(tree.GetVariable<bool>("Running")) << "a property is only read";
    RunSeconds(0.55f);
    EXPECT_EQ(Notes(), "A+ A- B+ B- =Success") << "the scene's pause of 0.5 s";
}

TEST_F(BehaviourTreeTest, MistakesInATreeAreReportedWithItsFile) {
    // In turn: an unknown type, a type that is not a task, a decorator without its child, a
    // composite without children, children given to a task that takes none, and an unknown field.
    const std::string_view roots[] = {
        R"({ "Type": "Nothing" })",  R"({ "Type": "BoxCollider" })",          R"({ "Type": "Repeat" })",
        R"({ "Type": "Sequence" })", R"({ "Type": "Wait", "Children": [] })", R"({ "Type": "Wait", "Length": 2 })",
    };
    for (const std::string_view root : roots) {
        AddFile("Tests/Trees/Broken.json", Format(R"({{ "Root": {0} }})", root));
        try {
            Assets::Load<BehaviourTreeAsset>("Tests/Trees/Broken");
            ADD_FAILURE() << root;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("Broken.json")) << root;
        }
    }
}

TEST_F(BehaviourTreeTest, SightNeedsTheViewAndAClearLineAndHearingASoundLoudEnough) {
    const int player = LayerMask::Named("Player").Bits, wall = LayerMask::Named("Default").Bits;
    SceneObject& agent = AddObject("Agent", {0, 1, 0});
    // SetLayer takes the number of a layer while the mask has one bit set for it, so the position
    // of that bit is the number: a mask of 8 gives 3. The agent is on the searched layer itself,
    // so the senses have to skip it.
    agent.AddComponent<SphereCollider>().Host().SetLayer(std::countr_zero(static_cast<uint32_t>(player)));
    const auto candidate = [&](Vector3 position) -> SceneObject& {
        BoxCollider& box = AddBox(position, Vector3(1));
        box.Host().SetLayer(std::countr_zero(static_cast<uint32_t>(player)));
        return box.Host();
    };
    const Senses::Sight sight{.Eye = {0, 1, 0},
                              .Forward = {0, 0, 1},
                              .FieldOfView = 90,
                              .Distance = 10,
                              .Objects = {static_cast<uint32_t>(player)}};
    std::array<Ref<Collider>, 8> buffer;
    const auto seen = [&] { return Senses::WithinSight(agent, sight, buffer); };

    EXPECT_FALSE(seen()) << "only itself";
    SceneObject& behind = candidate({0, 1, -4});
    SceneObject& far = candidate({0, 1, 12});
    // About 7.8 away and so near enough, but 50 degrees to the side, where a view of 90 degrees
    // reaches only 45.
    SceneObject& aside = candidate({6, 1, 5});
    RunFrames();
    EXPECT_FALSE(seen()) << "behind, too far and outside the view";
    SceneObject& ahead = candidate({1, 1, 6});
    RunFrames();
    EXPECT_EQ(seen(), Ref(&ahead));
    // It is about 3.2 away against 6.1 for the other, and wins although it lies further off the
    // line of view, 18 degrees against 9.
    SceneObject& nearer = candidate({-1, 1, 3});
    RunFrames();
    EXPECT_EQ(seen(), Ref(&nearer));
    // The wall spans x from -2 to 0. At its depth the line to the nearer box passes x = -0.5 and
    // is blocked, while the line to the other passes x = 0.25, just clear of the edge. Its layer
    // is not among those searched, but it blocks the view all the same.
    AddBox({-1, 1, 1.5f}, {2, 2, 0.2f}).Host().SetLayer(std::countr_zero(static_cast<uint32_t>(wall)));
    RunFrames();
    EXPECT_EQ(seen(), Ref(&ahead)) << "the wall hides the nearer one";

    // Loudness falls off evenly with distance: volume * (1 - distance / radius). The one behind
    // gives 0.5 * (1 - 4 / 10) = 0.3, which just reaches the threshold, and the one aside gives 1
    // - 7.8 / 10 = 0.22. Direction plays no part.
    const Senses::Hearing hearing{
        .Ear = {0, 1, 0}, .Radius = 10, .Threshold = 0.3f, .Objects = {static_cast<uint32_t>(player)}};
    const auto heard = [&] { return Senses::WithinHearing(agent, hearing, buffer); };
    const auto sound = [&](SceneObject& object, float volume) {
        object.AddComponent<AudioSource>([&](AudioSource& source) {
            source.Clip = Assets::Load<AudioClip>("Tests/Sounds/LongTone");
            source.Volume = volume;
        });
    };
    EXPECT_FALSE(heard()) << "all silent";
    sound(behind, 0.5f);  // Heard at 0.3.
    sound(aside, 1);      // At 0.22.
    sound(far, 1);        // Beyond the radius.
    EXPECT_EQ(heard(), Ref(&behind));
    behind.GetComponent<AudioSource>()->Stop();
    // The louder source has stopped, and the one aside, though still playing, stays below the
    // threshold.
    EXPECT_FALSE(heard());
}

TEST_F(BehaviourTreeTest, SightCanLookForAPartOfTheCandidateInPlaceOfTheCandidate) {
    const int player = LayerMask::Named("Player").Bits, wall = LayerMask::Named("Default").Bits;
    SceneObject& agent = AddObject("Agent", {0, 1, 0});
    BoxCollider& box = AddBox({0, 1, 6}, Vector3(1));
    box.Host().SetLayer(std::countr_zero(static_cast<uint32_t>(player)));
    // The head ends up at height 4 and has no collider. The wall's top is at 2, and the line from
    // the eye at height 1 crosses it halfway, at 2.5, so it passes over.
    SceneObject::Create("Head", &box.Host()).SetLocalPosition({0, 3, 0});
    AddBox({0, 1, 3}, {4, 2, 0.2f}).Host().SetLayer(std::countr_zero(static_cast<uint32_t>(wall)));
    RunFrames();
    std::array<Ref<Collider>, 8> buffer;
    const auto seen = [&](std::string_view part) {
        const Senses::Sight sight{.Eye = {0, 1, 0},
                                  .Forward = {0, 0, 1},
                                  .Distance = 10,
                                  .TargetPart = part,
                                  .Objects = {static_cast<uint32_t>(player)}};
        return Senses::WithinSight(agent, sight, buffer);
    };
    EXPECT_FALSE(seen("")) << "behind the wall";
    // The answer is the candidate itself, not the part that was looked for.
    EXPECT_EQ(seen("Head"), Ref(&box.Host())) << "its head shows above it";
    EXPECT_FALSE(seen("Tail")) << "a part that it lacks stands for nothing";
}

}
}
