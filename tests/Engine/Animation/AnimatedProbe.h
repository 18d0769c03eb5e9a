#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Core/Component.h"

#include <string>
#include <vector>

namespace Velmora {

/// A component with fields for clips to animate, that notes every event and hook it hears.
class AnimatedProbe : public MonoBehaviour, public AnimationTriggerListener {
public:
    float glow = 0;
    std::string label;
    Color tint;
    std::vector<std::string> heard;
    int enables = 0;
    int disables = 0;

    void OnKeyframe() { heard.push_back("key"); }
    void Say(std::string word) { heard.push_back(word); }
    void Vanish() {
        heard.push_back("vanish");
        GetObject().Destroy();
    }
    void OnAnimationTrigger(const std::string& id) override { heard.push_back("#" + id); }

private:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

} // namespace Velmora
