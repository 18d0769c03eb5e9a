#pragma once

#include "Common/Blackboards/BlackboardManager.h"
#include "Common/Ids/AssetWithGUID.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Errors.h"

#include <memory>
#include <string>

// Props that stay as the player left them keep a small record on the Game board (saved with the game) under the
// persistent id of the GuidObject beside them.

namespace Velmora::Game::SavedPropState {

/// Throws InvalidOperationError without a GuidObject.
inline std::string IdOf(const Component& prop) {
    const Ref<Common::GuidObject> guid = prop.GetComponent<Common::GuidObject>();
    if (!guid)
        throw InvalidOperationError("{} needs a GuidObject beside it for its saved state", prop.GetObject().Path());
    return guid->Id();
}

/// The stored record; a fresh one is stored and given when there is none.
template <class State>
State Load(const Component& prop) {
    const auto stored = Common::BlackboardManager::Instance()->GetValueOrCreateDefault(
        IdOf(prop), Common::BlackboardScope::Game, std::make_shared<State>());
    return stored ? *stored : State{};
}

template <class State>
void Store(const Component& prop, const State& state) {
    Common::BlackboardManager::Instance()->SetValue(IdOf(prop), std::make_shared<State>(state),
                                                    Common::BlackboardScope::Game);
}

} // namespace Velmora::Game::SavedPropState
