#pragma once

#include "Common/ObjectInspection/MonoInspectableBase.h"
#include "RilletTools/Common/Timer.h"

#include <memory>
#include <vector>

namespace Velmora {
class SpriteRenderer;
namespace Common {
class BlackboardManager;
class GuidObject;
} // namespace Common
} // namespace Velmora

namespace Velmora::Game {

class KeyItem;

class GateLock;

/// A two-door gate whose open state is saved in the Game board under its persistent id. Inspecting it tries each
/// closed lock in turn; when all are open it opens, else the player says the locked-gate line. Saved state is
/// applied at start without the normal open events.
class Gate : public Common::MonoInspectableBase {
public:
    struct State {
        bool isOpen = false;
    };

    bool canInteract = true;
    Event<> OnOpen;
    Event<> OnNormalOpen;
    Event<> OnClose;
    Event<> OnNormalClose;
    Event<> OnBreakAnimation;
    Ref<SceneObject> doors;
    Ref<SpriteRenderer> left;
    Ref<SpriteRenderer> right;
    Ref<SceneObject> brokenDoor;
    bool startOpen = false;
    float moveDistance = 1.0f;
    float moveTime = 0.5f;
    float inspectTime = 1.5f;

    bool IsOpen() const { return state && state->isOpen; }
    bool CanBeInspected() const override;
    /// The doors move only when they are shut; the callback runs either way.
    void Open(bool instant, Callback<> callback = {});
    /// The doors move only when they are apart; the callback runs either way.
    void Close(bool instant, Callback<> callback = {});
    void ForceOpen() { Open(false); }
    void ForceClose() { Close(false); }
    void SetToBroken(bool instant);

protected:
    void OnInspect(Callback<> finished) override;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Start() override;
    void MoveDoors(float leftShift, Vec3 shake, bool instant, Callback<> callback);
    void ShowDoors(bool shown);
    void WriteState();
    Routine TryLocks(Callback<> finished);
    void OnLocked(Callback<> finished);

    std::shared_ptr<State> state;
    Ref<Common::GuidObject> guidObject;
    Ref<Common::BlackboardManager> blackboardManager;
    std::vector<Ref<GateLock>> locks;
    /// Where the locked-gate line is said: the mouth of the scene player's dialogue character.
    Ref<SceneObject> playerMouth;
    RilletTools::Timer inspectTimer = RilletTools::Timer::CreateWithInfiniteElapsed();
    /// Whether the doors stand apart, which the saved state may run ahead of until start.
    bool doorsApart = false;
};

/// One lock of a gate: it opens when the player holds its key, spending it when `consume` is set.
class GateLock : public MonoBehaviour {
public:
    using State = Gate::State;

    const KeyItem* key = nullptr;
    bool consume = false;
    Event<> OnOpen;
    Ref<SpriteRenderer> ring;

    bool IsOpen() const { return state && state->isOpen; }
    bool TryOpen(Callback<> callback);
    bool TryOpenAction(Callback<> callback);
    void Open(bool instant, Callback<> callback = {});

private:
    VELMORA_DESCRIBED;

    void Start() override;
    bool HoldsKey() const;

    std::shared_ptr<State> state;
    Ref<Common::GuidObject> idObject;
    Ref<Common::BlackboardManager> blackboardManager;
    Ref<SpriteRenderer> sprite;
};

} // namespace Velmora::Game
