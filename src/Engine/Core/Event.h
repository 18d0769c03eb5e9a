#pragma once

#include "Engine/Core/Callback.h"

#include <vector>

namespace Velmora {

/// Names one subscription, for listeners that are lambdas.
struct Subscription {
    std::uint64_t id = 0;

    static Subscription Next();
    explicit operator bool() const { return id != 0; }
    bool operator==(const Subscription&) const = default;
};

/// A list of callbacks. `Invoke` calls a snapshot of it in order, skipping listeners whose owner is gone; a listener
/// may subscribe, unsubscribe or destroy the sender. An exception stops the chain and reaches the caller.
/// An Event that is a described field can also be wired in content (see Engine/Content/Codecs.h).
template <class... Args>
class Event {
public:
    Subscription Subscribe(Callback<Args...> callback) {
        const Subscription token = Subscription::Next();
        Listeners& listeners = Edit();
        if (listeners.size() == listeners.capacity())
            std::erase_if(listeners, [](const Listener& listener) { return !listener.callback; });
        listeners.push_back({std::move(callback), token});
        return token;
    }

    /// Takes a method of `owner`, or a lambda; either may leave out the arguments.
    template <class OwnerType, class Function>
    Subscription Subscribe(const OwnerType& owner, Function function) {
        return Subscribe(Callback<Args...>(owner, std::move(function)));
    }

    /// Removes the last subscription of this method; does nothing when there is none.
    template <class T, class Method>
    void Unsubscribe(T* owner, Method method) {
        Unsubscribe(Callback<Args...>(owner, method));
    }
    void Unsubscribe(const Callback<Args...>& callback) {
        Subscription last;
        if (listeners_)
            for (const Listener& listener : *listeners_)
                last = listener.callback.SameAs(callback) ? listener.token : last;
        Unsubscribe(last);
    }
    void Unsubscribe(Subscription token) {
        if (listeners_ && token)
            std::erase_if(Edit(), [&](const Listener& listener) { return listener.token == token; });
    }
    void UnsubscribeAll(Owner owner) {
        if (listeners_)
            std::erase_if(Edit(), [&](const Listener& l) { return l.callback.OwnerIdentity() == owner.Identity(); });
    }
    void Clear() { listeners_.reset(); }

    bool HasListeners() const {
        bool found = false;
        ForEach([&](const Callback<Args...>& callback) { found = found || callback; });
        return found;
    }

    void Invoke(Args... args) const {
        if (const auto snapshot = listeners_)
            for (const Listener& listener : *snapshot)
                listener.callback(args...);
    }

    /// Hands a snapshot of the listeners to `visit`, for a sender that guards each call.
    template <class Visit>
    void ForEach(Visit visit) const {
        if (const auto snapshot = listeners_)
            for (const Listener& listener : *snapshot)
                visit(listener.callback);
    }

private:
    struct Listener {
        Callback<Args...> callback;
        Subscription token;
    };
    using Listeners = std::vector<Listener>;

    // The list is shared with running dispatches and copied only when it changes under one.
    Listeners& Edit() {
        if (!listeners_)
            listeners_ = std::make_shared<Listeners>();
        else if (listeners_.use_count() > 1)
            listeners_ = std::make_shared<Listeners>(*listeners_);
        return *listeners_;
    }

    std::shared_ptr<Listeners> listeners_;
};

/// An event with one bool, as content wires it: `"OnChange": [{"target": "../Door", "call": "Toggle.Set"}]`.
using BoolEvent = Event<bool>;

} // namespace Velmora
