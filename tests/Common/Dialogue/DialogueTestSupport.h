#pragma once

#include "Common/Dialogue/DialogueBox.h"
#include "Common/Dialogue/DialogueCharacter.h"
#include "Common/Dialogue/DialogueInterfaces.h"
#include "Common/Dialogue/DialogueManager.h"
#include "Common/SceneStructure/ICheckpoint.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Text/Text.h"
#include "Engine/Text/Typewriter.h"
#include "RilletTools/Interactables/MonoToggle.h"
#include "Support/GameTest.h"

#include <fmt/format.h>

namespace Velmora::Common {

/// A mover that walks nowhere until told: it records each request, and a test ends the walk with Arrive.
class TestMover : public MonoBehaviour, public IDialogueMover {
public:
    struct Move {
        Vec3 target;
        std::optional<float> speed;
        bool flip = false;
        std::string animation;
    };
    std::vector<Move> moves;
    std::vector<Vec3> looks;
    bool moving = false;

    bool IsMoving() const override { return moving; }
    void MoveTo(Vec3 target, Callback<bool> callback, std::optional<float> speed, bool flip,
                std::string animation) override {
        moves.push_back({target, speed, flip, animation});
        moving = true;
        arrived_ = std::move(callback);
    }
    void WarpTo(Vec3 position, bool applyZ) override {
        GetObject().SetPosition(Vec3(position.x, position.y, applyZ ? position.z : GetObject().Position().z));
    }
    void LookAtDirection(Vec3 direction) override { looks.push_back(direction); }
    void Arrive() {
        moving = false;
        GetObject().SetPosition(moves.back().target);
        std::exchange(arrived_, {})(true);
    }

private:
    VELMORA_DESCRIBED;
    Callback<bool> arrived_;
};

/// An animator that records what it plays, and ends a one-shot when a test says so.
class TestAnimator : public MonoBehaviour, public IDialogueAnimator {
public:
    std::vector<std::string> played;
    std::vector<Callback<>> pending;

    void Play(const std::string& animation, bool looped, Callback<> callback) override {
        played.push_back(animation + (looped ? " (loop)" : ""));
        pending.push_back(std::move(callback));
    }
    /// Calls back the oldest play that has not called back.
    void EndOldest() {
        Callback<> first = std::move(pending.front());
        pending.erase(pending.begin());
        first();
    }
    const std::string& Last() const { return played.back(); }

private:
    VELMORA_DESCRIBED;
};

/// A toggle that shows nothing.
class TestToggle : public RilletTools::MonoToggle {
private:
    VELMORA_DESCRIBED;
    void Refresh(bool) override {}
};

/// A checkpoint that counts its saves.
class TestCheckpoint : public MonoBehaviour, public ICheckpoint {
public:
    int saves = 0;
    std::string Id() const override { return "test-checkpoint"; }
    void SpawnPlayer(Ref<SceneObject>) override {}
    void Save() override { ++saves; }

private:
    VELMORA_DESCRIBED;
};

/// A scene with a camera, and the service running a script of the test's own as "dialogue/test.dlg".
class DialogueTest : public GameTest {
public:
    explicit DialogueTest(const std::string& script = "=== Start\nHello.\n") { UseScript(script); }

    void UseScript(const std::string& script) {
        AddFile("dialogue/test.dlg", script);
        AddFile("dialogue/project.json", R"({"type": "DialogueProject", "scripts": ["dialogue/test.dlg"]})");
        LoadScene(R"([{"name": "Main Camera", "tag": "MainCamera", "components": {"Camera": {}}}])");
    }
    Ref<DialogueManager> Manager() const { return DialogueManager::Instance(); }
    DialogueBox& Box() const { return *Manager()->Box(); }

    /// A character with a test mover and animator at the position.
    Ref<DialogueCharacter> AddCharacter(const std::string& id, Vec2 position = {0, 0}, const std::string& extra = "") {
        return Spawn<DialogueCharacter>(fmt::format(R"({{"name": "{0}", "position": [{1}, {2}], "components": {{
            "TestMover": {{}}, "TestAnimator": {{}}, "DialogueCharacter": {{"id": "{0}"{3}}}}},
            "children": [{{"name": "Sprite", "components": {{"SpriteRenderer": {{}}}}}}]}})",
                                                    id, position.x, position.y, extra));
    }
    /// A plain dialogue object, such as a waypoint.
    Ref<DialogueObject> AddObject(const std::string& id, Vec3 position = {0, 0, 0}, const std::string& extra = "") {
        return Spawn<DialogueObject>(fmt::format(R"({{"name": "{0}", "position": [{1}, {2}, {3}], "components": {{
            "DialogueWaypoint": {{"id": "{0}"{4}}}}}}})",
                                                 id, position.x, position.y, position.z, extra));
    }

    /// Starts the node and steps until the first line types.
    void Chat(const std::string& node, Callback<> callback = {}) {
        Manager()->StartChat(node, std::move(callback));
        Step(4);
    }
    /// Presses advance until the box has typed its line, then once more to finish it, and lets the next one come.
    void FinishLine() {
        for (int i = 0; i < 600 && Box().CurrentState() != DialogueBox::State::Typed; ++i) {
            if (Box().CurrentState() == DialogueBox::State::Typing)
                Box().UserRequestedViewAdvancement();
            Step();
        }
        Box().UserRequestedViewAdvancement();
        // The text disappears before the next line comes.
        Step(20);
    }
    /// Finishes lines until the dialogue completes.
    void FinishChat() {
        for (int i = 0; i < 50 && Manager()->IsDialogueRunning(); ++i)
            FinishLine();
        Step(2);
    }
    std::string Shown() const { return Box().ActiveTypewriter()->Target().GetText(); }
    template <class T>
    static T& Get(const Ref<DialogueCharacter>& character) {
        return *character->GetObject().GetComponent<T>();
    }
};

} // namespace Velmora::Common
