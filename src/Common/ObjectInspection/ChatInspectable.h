#pragma once

#include "Common/ObjectInspection/MonoInspectableBase.h"

namespace Velmora::Common {

/// Inspecting it starts a chat at `node`; the inspection ends when the chat does. A chat that is not repeatable is
/// had once per scene load: the component switches itself off after it.
class ChatInspectable : public MonoInspectableBase {
public:
    bool repeatable = true;
    std::string node;
    Event<> ChatStartedEvent;
    Event<> ChatFinishedEvent;

    /// Inspects it without an inspector, for wiring.
    void Fire();

protected:
    void OnInspect(Callback<> finished) override;

private:
    VELMORA_DESCRIBED;

    void OnChatFinished();

    Callback<> callback_;
};

} // namespace Velmora::Common
