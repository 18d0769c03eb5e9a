#pragma once

#include "Engine/Content/Content.h"
#include "Engine/Content/Json.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Scenes.h"

#include <gtest/gtest.h>

namespace Velmora {

/// The one fixture: a running engine on the real content, with an empty scene, its own saves folder and a stepped
/// clock. An error line that the test did not expect fails it. Name a suite with `using GateTest = GameTest;`.
class GameTest : public testing::Test {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    GameTest();
    ~GameTest() override;

    /// Adds a content file, or replaces a real one: `AddFile("items/key.json", R"({"type": "KeyItem"})")`.
    void AddFile(const std::string& name, const std::string& text);
    /// Loads an asset from JSON text; content can then refer to it by `path`.
    template <class T>
    T* AddAsset(const std::string& path, const std::string& json) {
        AddFile(path + ".json", json);
        return Content::Load<T>(path);
    }
    /// Builds an object, written as in a scene file. It has woken, and starts with the next step.
    Ref<SceneObject> Spawn(std::string_view json, Ref<SceneObject> parent = {});
    /// The same, returning the first T in it.
    template <class T>
    Ref<T> Spawn(std::string_view json, Ref<SceneObject> parent = {}) {
        return Spawn(json, parent)->GetComponentInChildren<T>(Inactive::Include);
    }
    /// A new object with one default component.
    template <class T>
    Ref<T> Make() {
        return SceneObject::Create(ShortTypeName(typeid(T)))->AddComponent<T>();
    }
    /// Changes to a scene with these objects (a JSON list), and runs the frame that loads it.
    void LoadScene(const std::string& objects = "[]");

    void Step(int frames = 1, double frameSeconds = FrameSeconds);
    /// Steps through this much real time.
    void Advance(double seconds);
    /// Quits and starts a new engine on the same saves and added files.
    void Restart();

    /// At least one error line with this text must come (or have come), and any number may.
    void ExpectError(std::string text);
    /// Error lines with this text may come, or not; an empty text allows every error line.
    void AllowError(std::string text);
    /// How many lines so far, of any level, hold this text.
    int Logged(std::string_view text) const;
    const std::vector<std::string>& LogLines() const { return lines_; }

    /// An owner for the test's callbacks: `event.Subscribe(owner, [&] { ++calls; })`.
    Object owner;

private:
    void StartEngine();

    std::string saveFolder_;
    std::vector<std::pair<std::string, std::string>> files_;
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    std::vector<std::string> expectedErrors_;
    std::vector<std::string> allowedErrors_;
    std::unique_ptr<Engine> engine_;
};

} // namespace Velmora
