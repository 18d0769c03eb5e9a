#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

#include <array>
#include <compare>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace Velmora {

class Collider2D;
class Component;
class ICollisionReceiver2D;
class ITriggerReceiver2D;
class SceneObject;

/// The pairs of colliders in touch after the last step, and the telling of what began, went on and ended.
/// A pair is kept by the two colliders' identities and the times each entered the world, so that a collider
/// switched off and on between two steps ends its pairs and begins them afresh.
class ContactRecord {
public:
    /// Adds a pair that this step found. `normal` points from `second` toward `first`; velocities are the bodies'.
    void Found(Collider2D& first, Collider2D& second, bool trigger, Vec2 normal, Vec2 point, Vec2 velocityFirst,
               Vec2 velocitySecond);
    /// Compares this step's pairs with the last step's, keeps this step's and tells the receivers.
    void Conclude();
    /// Ends every pair of the collider at once, telling those that heard them begin.
    void End(const Collider2D& collider);
    bool AreTouching(const Collider2D& a, const Collider2D& b) const;

    /// The most objects whose receivers the record remembers between tellings; past it, it forgets them all.
    static constexpr std::size_t MaxRememberedObjects = 4096;
    std::size_t RememberedObjects() const { return objectReceivers_.size(); }

private:
    enum class Notice { Enter, Stay, Exit };

    /// What decides who hears of a pair: the component lists of each collider's object and of the object of the body
    /// it rides (absent when that is its own), by version.
    struct Listeners {
        bool known = false;
        std::array<Handle, 2> riders{};
        std::array<std::uint32_t, 4> versions{};
        bool operator==(const Listeners&) const = default;
    };
    static Listeners ListenersOf(const Collider2D& a, const Collider2D& b);

    /// A is the collider with the lower identity.
    struct Touch {
        Ref<Collider2D> a, b;
        std::uint32_t epochA = 0, epochB = 0;
        bool trigger = false;
        /// From B toward A.
        Vec2 normal;
        Vec2 point;
        Vec2 velocityA, velocityB;
        /// Whether its receivers have heard it begin, and so must hear it end.
        bool announced = false;
        /// Ended out of turn, by one of its colliders leaving the simulation; gone at the next step.
        bool ended = false;
        /// Set when no receiver on either side heard its stay; it holds while the objects told are as they were then.
        Listeners quiet;

        /// By A's identity and epoch, then B's, then solid before trigger: packed in words that compare at once, since
        /// every step sorts all it found.
        struct Order {
            std::uint64_t first, second, third;
            bool trigger;
            auto operator<=>(const Order&) const = default;
        };
        /// Set once the pair is complete.
        Order key{};
        void MakeKey() {
            const auto pack = [](std::uint32_t high, std::uint32_t low) {
                return static_cast<std::uint64_t>(high) << 32 | low;
            };
            const Handle ha = a.Identity(), hb = b.Identity();
            key = {pack(ha.index, ha.generation), pack(epochA, hb.index), pack(hb.generation, epochB), trigger};
        }
        /// By identity, which needs no look at whether the colliders still live.
        bool Involves(Handle collider) const { return a.Identity() == collider || b.Identity() == collider; }
    };

    /// A component that hears of touches, with the interface it hears them by, found once when it is gathered.
    template <class Interface>
    struct Receiver {
        Ref<Component> component;
        /// The same component, called only while `component` lives.
        Interface* heard;
        /// Cleared once a stay told to it reached the interface's own, which hears nothing.
        bool hearsStays = true;
    };
    using TriggerReceiver = Receiver<ITriggerReceiver2D>;
    using CollisionReceiver = Receiver<ICollisionReceiver2D>;

    /// An object's components that hear of its touches, as they were at a version of its component list.
    struct ObjectReceivers {
        std::uint32_t version = 0;
        std::vector<TriggerReceiver> trigger;
        std::vector<CollisionReceiver> collision;
    };
    ObjectReceivers& ReceiversOf(const SceneObject& object);
    template <class Interface>
    static void Gather(const SceneObject& object, std::vector<Receiver<Interface>>& receivers);
    /// Sorts what this step found by key and leaves one of each pair.
    void SortFound();
    /// Returns whether a receiver of either side hears stays.
    bool Tell(const Touch& touch, Notice notice);
    /// Tells a stay unless the pair is known to be quiet, and learns whether it is.
    void TellStay(Touch& touch);
    bool TellSide(Collider2D& self, Collider2D& other, const Touch& touch, Notice notice, Vec2 normal,
                  Vec2 relativeVelocity);
    /// Calls `call` on each receiver of `kind` on the collider's object and on the object of the body it rides, leaving
    /// out those that do not hear it when it is a stay. Returns whether one of them hears stays.
    template <class Interface, class Call>
    bool TellEach(const Collider2D& self, std::vector<Receiver<Interface>> ObjectReceivers::*kind, Notice notice,
                  const Call& call);

    /// Sorted by key.
    std::vector<Touch> touches_;
    std::vector<Touch> found_;
    /// The keys of what this step found, with where each stands in found_, for sorting.
    std::vector<std::pair<Touch::Order, std::uint32_t>> order_;
    std::vector<Touch> sorted_;
    /// What to tell, by place: an exit in the last step's touches, an enter or stay in this step's.
    std::vector<std::pair<std::uint32_t, Notice>> notices_;
    /// How deep telling is nested. While it goes on, the lists being told keep their places: receivers found again
    /// for an object leave the old lists here until the telling ends.
    std::size_t depth_ = 0;
    std::vector<ObjectReceivers> retired_;
    std::unordered_map<std::uint64_t, ObjectReceivers> objectReceivers_;
};

} // namespace Velmora
