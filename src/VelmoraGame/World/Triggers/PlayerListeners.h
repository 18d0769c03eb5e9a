#pragma once

#include "Common/Blackboards/ConditionListenerBase.h"
#include "Common/Dialogue/DialogueInterfaces.h"
#include "Common/Interactables/ObjectTrigger.h"
#include "Common/UI/GenericConfirmationPopup.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Physics/Contacts.h"
#include "RilletTools/Common/Timer.h"
#include "VelmoraGame/World/Breakables/Breakable.h"

#include <string>
#include <vector>

// Listeners that turn what the player does (heals, dashes, contacts, named body events) into wired events, and
// scene actions around the player: hiding it under a condition, a hover message, the respawn and the final
// battle's teas.

namespace Velmora::Game {

class Foliage;
class PlayerCharacter;

/// Hides the player (no control, a looped hiding animation) while its condition is up.
class OnConditionHidePlayer final : public Common::ConditionListenerBase {
public:
    Ref<PlayerCharacter> player;
    std::string hideAnimation = "disabled";

protected:
    void OnIsUp(bool isFirstTime) override;
    void OnIsDown(bool isFirstTime) override;

private:
    VELMORA_DESCRIBED;

    bool hidden_ = false;
};

/// Raises HealedEvent when the scene's player is healed: at the first heal only, unless `justOnce` is cleared.
class FireOnPlayerHealed final : public MonoBehaviour {
public:
    bool justOnce = true;
    Event<> HealedEvent;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnHealed();

    Ref<PlayerCharacter> player_;
};

/// Raises OnDashDetected when a counterer unit dashes in its area, at most once per `ReportInterval`.
class DashDetector final : public MonoBehaviour, public ITriggerReceiver2D {
public:
    static constexpr float ReportInterval = 0.5f;

    Event<> OnDashDetected;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerStay2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    void CheckDash();

    CountererContact unit_;
    RilletTools::Timer dashedTimer_;
};

/// Raises `result` when any foliage of its object or its active children is looted: the tutorial's sign that the
/// player found the herbs for a tea.
class TeaBreakTutorialCheck final : public MonoBehaviour {
public:
    Event<> result;

private:
    VELMORA_DESCRIBED;

    void Start() override;

    std::vector<Ref<Foliage>> targets_;
};

/// Keeps the teas of the final battle: records the gourd slots as they are (`Register`) or puts the recorded ones
/// back (`Restore`), when it starts.
class FinalBattleTeaRestore final : public MonoBehaviour {
public:
    enum class Mode { Register = 0, Restore = 1 };

    Mode mode = Mode::Register;

private:
    VELMORA_DESCRIBED;

    void Start() override;
};
VELMORA_ENUM(FinalBattleTeaRestore::Mode, Register, Restore);

/// Shows a line of the "GameStrings" table in an inspect bubble while the player stands in its area.
class HoverInspectMessage final : public Common::ObjectTrigger<PlayerCharacter>, public Common::ISpeaker {
public:
    Ref<SceneObject> mouth;
    bool showInstantly = true;
    bool isChatBox = true;
    bool applyDialogueVariables = false;
    std::string localizationId;

    /// Not supported: the line comes from the string table alone.
    void SetMessage(const std::string& value);
    Ref<SceneObject> Mouth() const override;

protected:
    void OnExit(const Ref<PlayerCharacter>& player) override;
    void OnTriggered(const Ref<PlayerCharacter>& player) override;

private:
    VELMORA_DESCRIBED;
};

/// Raises `onTrigger` when the player's body fires the id-trigger `id` (an animation's "throw", for one).
class ListenToPlayerTrigger final : public MonoBehaviour {
public:
    Event<> onTrigger;
    std::string id = "throw";

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;
    void OnPlayerTrigger();

    Ref<PlayerCharacter> player_;
};

/// Respawns the player in the current gameplay scene, or returns to the title, behind the default fade-out; with
/// `requireConfirmation` only after the player confirms `message`.
class RespawnIngameScene final : public MonoBehaviour {
public:
    enum class Mode { Respawn = 0, TitleScreen = 1 };

    Mode mode = Mode::Respawn;
    Event<> onRespawnTriggered;
    bool requireConfirmation = false;
    Common::GenericConfirmationPopup::LocalizedMesage message;
    /// Closes the popup that this component belongs to once the scene change begins.
    bool closePopupOnSceneChange = false;

    void RunRespawn();

private:
    VELMORA_DESCRIBED;

    void OnAnswered(bool confirmed);
    void ChangeScene();
};
VELMORA_ENUM(RespawnIngameScene::Mode, Respawn, TitleScreen);

} // namespace Velmora::Game
