/*
 * Keeps the player's consent to data collection and switches the analytics service to match. Start
 * loads the stored answer, sets the service up and applies the answer if there is one. Later,
 * RunConsentCheck either goes straight on or opens a popup, whose answer passes through
 * OnConsentAnswered to the service, the waiting callback and the options.
 */
#include "VelmoraGame/Analytics/AnalyticsManager.h"

#include "Common/Debugging/HvxDebugging.h"
#include "Engine/Analytics/Analytics.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/Options/OptionsManager.h"

namespace Velmora::Game {

namespace Debug = Common::HvxDebugging;

void AnalyticsManager::Start() {
    dataCollectionAccepted_ = LoadDataCollectionAcceptedInfo();
    Debug::Log("Analytics Service Started", this, Category);
    try {
        const std::string services = Analytics::Initialize();
        // Reached only when Initialize did not throw. After a failure the flag stays false, and
        // later answers are kept without being passed on.
        servicesInitialized_ = true;
        Debug::Log("Initialized services: " + services, this, Category);
    } catch (const std::exception& failure) {
        Debug::LogError(std::string("Failed to initialize services: ") + failure.what(), this, Category);
    }
    // The answer known now reaches the service once, set up or not: without it the switch is refused and logged.
    if (dataCollectionAccepted_)
        Guarded(this, [&] { SetDataCollectionActive(*dataCollectionAccepted_); });
}

std::optional<bool> AnalyticsManager::LoadDataCollectionAcceptedInfo() {
    // The stored answer can be read before anything else has loaded the options, so they are
    // loaded here if need be.
    EnsureOptionsLoaded();
    return OptionsManager::Instance()->GetBoolOption(ConsentVariableKey);
}

void AnalyticsManager::EnsureOptionsLoaded() {
    const Ref<OptionsManager> options = OptionsManager::Instance();
    if (!options->OptionsLoaded())
        options->LoadOptions();
}

void AnalyticsManager::SetDataCollectionAccepted(bool value) {
    // An unset answer equals neither true nor false, so the first answer passes even when it is a
    // refusal.
    if (dataCollectionAccepted_ == value)
        return;
    dataCollectionAccepted_ = value;
    if (servicesInitialized_)
        SetDataCollectionActive(value);
}

void AnalyticsManager::SetDataCollectionActive(bool value) {
    Debug::Log(value ? "Analytics Service Started" : "Analytics Service Deactivated", this, Category);
    Analytics::SetDataCollection(value);
}

void AnalyticsManager::RunConsentCheck(std::function<void()> onComplete) {
    Debug::Log("Verifying Consent Check.Value is " +
                   (dataCollectionAccepted_ ? std::string(*dataCollectionAccepted_ ? "True" : "False") : ""),
               this, Category);
    // Tests whether an answer exists, not what it is: a stored refusal also goes on without asking
    // again.
    if (dataCollectionAccepted_) {
        if (onComplete)
            onComplete();
        return;
    }
    pendingConsentCheck_ = std::move(onComplete);
    Common::Popup::Spawn<Common::GenericConfirmationPopup>()->Setup(config->consentMessage,
                                                                    {this, &AnalyticsManager::OnConsentAnswered});
}

void AnalyticsManager::OnConsentAnswered(bool accepted) {
    SetDataCollectionAccepted(accepted);
    // The member is emptied before the call, so a callback that starts another check does not have
    // its new entry wiped afterwards.
    if (std::function<void()> onComplete = std::exchange(pendingConsentCheck_, {}))
        onComplete();
    OptionsManager::Instance()->SaveBoolOption(std::string(ConsentVariableKey), accepted);
}

} // namespace Velmora::Game

namespace Velmora {

using Basics::MonoSingletonBase;
using Game::AnalyticsConfigs;
using Game::AnalyticsManager;

VELMORA_TYPE(AnalyticsConfigs, Asset) {
    type.Field("consentMessage", &AnalyticsConfigs::consentMessage);
}

VELMORA_TYPE(AnalyticsManager, MonoSingletonBase) {}

} // namespace Velmora
