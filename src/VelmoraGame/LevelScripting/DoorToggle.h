#pragma once

#include "Engine/Core/Component.h"

#include <cstdint>
#include <vector>

namespace Velmora::Game {

class ScenePortal;

/// A door drawn open or closed whose portals work only while it is open. It shows `startingState` when it wakes.
class DoorToggle : public MonoBehaviour {
public:
    enum class State : std::int32_t { Open = 0, Close = 1 };

    State startingState = State::Open;
    std::vector<Ref<SceneObject>> openSprites;
    std::vector<Ref<SceneObject>> closedSprites;
    std::vector<Ref<ScenePortal>> doorPortals;

    State GetState() const { return state_; }
    void SetState(State state);
    void Open() { SetState(State::Open); }
    void Close() { SetState(State::Close); }

private:
    VELMORA_DESCRIBED;

    void Awake() override { SetState(startingState); }

    State state_ = State::Open;
};

VELMORA_ENUM(DoorToggle::State, Open, Close);

} // namespace Velmora::Game
