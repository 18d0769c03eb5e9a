#pragma once

#include "Basics/ConfigurableSingleton.h"
#include "Common/UI/GenericConfirmationPopup.h"
#include "Engine/Core/Callback.h"

#include <functional>
#include <optional>

namespace Velmora::Game {

class AnalyticsConfigs : public Asset {
public:
    /// The consent question.
    Common::GenericConfirmationPopup::LocalizedMesage consentMessage;
};

/// Whether the analytics service may collect its standard data. The game records nothing of its own: it asks once,
/// keeps the answer among the options under "analytics_consent", and switches the service to match.
///
///     analytics->RunConsentCheck([this] { ShowModes(); });   // asks only when never answered
///
/// It lives for the whole run; its start reads the stored answer and sets the service up.
class AnalyticsManager : public Basics::ConfigurableSingleton<AnalyticsManager, AnalyticsConfigs> {
public:
    static constexpr std::string_view ConsentVariableKey = "analytics_consent";
    static constexpr std::string_view Category = "Analytics";

    /// Unset until the player answers.
    std::optional<bool> DataCollectionAccepted() const { return dataCollectionAccepted_; }
    bool ServicesInitialized() const { return servicesInitialized_; }

    std::optional<bool> LoadDataCollectionAcceptedInfo();
    void EnsureOptionsLoaded();
    /// Keeps a new answer and passes it to the service once that is set up. Storing it is the caller's work.
    void SetDataCollectionAccepted(bool value);
    void SetDataCollectionActive(bool value);

    /// Calls `onComplete` at once when the answer is known; otherwise asks, and calls it once the player answered.
    void RunConsentCheck(std::function<void()> onComplete);
    /// The answer to the consent question: kept, passed on, then stored.
    void OnConsentAnswered(bool accepted);

private:
    VELMORA_DESCRIBED;

    Mode InstanceMode() const override { return Mode::Application; }
    void Start() override;

    std::optional<bool> dataCollectionAccepted_;
    bool servicesInitialized_ = false;
    std::function<void()> pendingConsentCheck_;
};

} // namespace Velmora::Game
