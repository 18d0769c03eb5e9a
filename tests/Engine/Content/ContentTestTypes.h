/*
 * Declares a key, a sheet that owns keys and a lamp component, which between them hold numbers,
 * lists, enums, raw asset pointers, object references and events for files to fill. Their hooks do
 * little but count calls or note what was visible at the time, so a test can tell whether loading
 * ran once and in the right order.
 */
#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Content/Contexts.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/OrderedMap.h"

// Small described types that the content tests write files for.

namespace Velmora {

class ContentKey : public Asset {
public:
    std::string id;
    int worth = 0;
    ContentKey* other = nullptr;
    std::vector<ContentKey*> pals;
    int loadedCalls = 0;
    // Stays -1 both before OnLoaded and when there is no other key.
    int otherWorthWhenLoaded = -1;

    void OnLoaded() override {
        ++loadedCalls;
        otherWorthWhenLoaded = other ? other->worth : -1;
    }
    void Check(LoadContext& context) const override {
        if (worth < 0)
            context.Report("a key is worth nothing below 0");
    }
};

/// Answers "sheets/hero#idle" with one of its parts.
class ContentSheet : public Asset {
public:
    int size = 0;
    OrderedMap<std::string, std::unique_ptr<ContentKey>> parts;

    Object* FindPart(std::string_view part) override {
        const auto* found = parts.Find(part);
        // The sheet keeps ownership, and an unknown part gives null.
        return found ? found->get() : nullptr;
    }
};

enum class LampMood { Dim, Warm, Harsh };
VELMORA_ENUM(LampMood, Dim, Warm, Harsh);

class ContentLamp : public MonoBehaviour {
public:
    float brightness = 1;
    LampMood mood = LampMood::Dim;
    std::vector<std::string> tags;
    LayerMask hits;
    ContentKey* key = nullptr;
    Ref<SceneObject> target;
    Ref<ContentLamp> partner;
    Event<> lit;
    Event<float> dimmed;
    int lights = 0;
    float lastLevel = 0;

    int loads = 0;

    void OnLoaded() override { ++loads; }
    void Light() { ++lights; }
    void SetLevel(float level) { lastLevel = level; }
};

} // namespace Velmora
