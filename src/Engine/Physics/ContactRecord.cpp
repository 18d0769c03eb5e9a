#include "Engine/Physics/ContactRecord.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SharedLookups.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Contacts.h"
#include "Engine/Physics/Rigidbody2D.h"

namespace Velmora {

namespace {
/// Set by a receiver's stay that hears nothing, during the call.
bool stayUnheard = false;

bool Before(Handle a, Handle b) {
    return std::pair(a.index, a.generation) < std::pair(b.index, b.generation);
}
} // namespace

void Detail::StayUnheard() {
    stayUnheard = true;
}

void ContactRecord::Found(Collider2D& first, Collider2D& second, bool trigger, Vec2 normal, Vec2 point,
                          Vec2 velocityFirst, Vec2 velocitySecond) {
    const bool ordered = Before(first.Identity(), second.Identity());
    Touch& touch = found_.emplace_back();
    touch.a = ordered ? first : second;
    touch.b = ordered ? second : first;
    touch.epochA = (ordered ? first : second).epoch_;
    touch.epochB = (ordered ? second : first).epoch_;
    touch.trigger = trigger;
    touch.normal = ordered ? normal : -normal;
    touch.point = point;
    touch.velocityA = ordered ? velocityFirst : velocitySecond;
    touch.velocityB = ordered ? velocitySecond : velocityFirst;
    touch.MakeKey();
}

void ContactRecord::SortFound() {
    // The keys are sorted apart from the pairs, which are many times larger.
    order_.clear();
    for (std::uint32_t k = 0; k < found_.size(); ++k)
        order_.emplace_back(found_[k].key, k);
    std::sort(order_.begin(), order_.end());
    // A pair of colliders made of several shapes is found once for each pair of shapes that touch.
    order_.erase(
        std::unique(order_.begin(), order_.end(), [](const auto& x, const auto& y) { return x.first == y.first; }),
        order_.end());
    sorted_.clear();
    for (const auto& [key, k] : order_)
        sorted_.push_back(found_[k]);
    std::swap(found_, sorted_);
}

void ContactRecord::Conclude() {
    SortFound();
    notices_.clear();
    std::size_t i = 0, j = 0;
    while (i < touches_.size() || j < found_.size()) {
        if (j == found_.size() || (i < touches_.size() && touches_[i].key < found_[j].key)) {
            notices_.emplace_back(i++, Notice::Exit);
        } else if (i == touches_.size() || found_[j].key < touches_[i].key) {
            notices_.emplace_back(j++, Notice::Enter);
        } else {
            const Touch& last = touches_[i++];
            found_[j].announced = last.announced;
            found_[j].quiet = last.quiet;
            notices_.emplace_back(j++, last.ended ? Notice::Enter : Notice::Stay);
        }
    }
    // The last step's pairs stay in found_ while the exits are told.
    std::swap(touches_, found_);
    const std::vector<Touch>& ended = found_;

    // Exits first, so that a receiver sees a pair end before another begins.
    for (const auto& [k, notice] : notices_)
        if (notice == Notice::Exit && ended[k].announced)
            Tell(ended[k], notice);
    // A receiver may end a pair that is still to be told of; it is then left out, and a pair ended before its enter
    // was told ends silently. Pairs keep their places while they are told, since ending one only marks it.
    for (const auto& [k, notice] : notices_) {
        if (notice == Notice::Exit)
            continue;
        Touch& current = touches_[k];
        if (current.ended)
            continue;
        current.announced = true;
        if (notice == Notice::Stay)
            TellStay(current);
        else
            Tell(current, notice);
    }
    notices_.clear();
    found_.clear();
}

void ContactRecord::End(const Collider2D& collider) {
    // The pairs are marked rather than taken out, so that the others keep their places while they are being told;
    // the next step leaves the marked ones out. All are marked before any is told.
    // Colliders leave all through a fight, and each passes over every pair: the few of its own are told apart first.
    const Handle identity = collider.Identity();
    std::vector<std::uint32_t> told;
    const std::uint32_t count = static_cast<std::uint32_t>(touches_.size());
    for (std::uint32_t k = 0; k < count; ++k) {
        Touch& touch = touches_[k];
        if (!touch.Involves(identity) || touch.ended)
            continue;
        touch.ended = true;
        if (std::exchange(touch.announced, false))
            told.push_back(k);
    }
    for (const std::uint32_t k : told)
        Tell(touches_[k], Notice::Exit);
}

template <class Interface>
void ContactRecord::Gather(const SceneObject& object, std::vector<Receiver<Interface>>& receivers) {
    const auto& components = object.Components();
    const auto add = [&](Component& component) {
        if (auto* receiver = dynamic_cast<Interface*>(&component))
            receivers.push_back({component, receiver});
    };
    // A copy of a template has its receivers where the template has them, which spares casting the rest.
    using Shared = Detail::SharedLookups;
    if (Shared* shared = Shared::Of(object, {object.ComponentsVersion(), components.size()})) {
        const Shared::Caster cast = [](Component& component) -> void* { return dynamic_cast<Interface*>(&component); };
        for (const std::size_t i : shared->AllMatches(cast, components))
            if (components[i]->IsAlive())
                add(*components[i]);
        return;
    }
    object.ForEachComponent<Component>(add);
}

ContactRecord::ObjectReceivers& ContactRecord::ReceiversOf(const SceneObject& object) {
    // Casting every component of both objects of every pair at every step would cost more than the rest of the
    // step together, so each object's receivers are found once and again only when its components change.
    const Handle identity = object.Identity();
    const std::uint64_t key = (std::uint64_t{identity.index} << 32) | identity.generation;
    if (const auto found = objectReceivers_.find(key);
        found != objectReceivers_.end() && found->second.version == object.ComponentsVersion())
        return found->second;
    const auto [place, added] = objectReceivers_.try_emplace(key);
    ObjectReceivers& known = place->second;
    if (!added && depth_ > 0)
        retired_.push_back(std::move(known));
    known = {object.ComponentsVersion(), {}, {}};
    Gather(object, known.trigger);
    Gather(object, known.collision);
    return known;
}

bool ContactRecord::AreTouching(const Collider2D& a, const Collider2D& b) const {
    return &a != &b && std::any_of(touches_.begin(), touches_.end(), [&](const Touch& touch) {
        return !touch.ended && touch.Involves(a.Identity()) && touch.Involves(b.Identity());
    });
}

ContactRecord::Listeners ContactRecord::ListenersOf(const Collider2D& a, const Collider2D& b) {
    Listeners listeners{.known = true};
    const auto note = [&](const Collider2D& collider, std::size_t side) {
        const SceneObject& own = collider.GetObject();
        listeners.versions[2 * side] = own.ComponentsVersion();
        if (collider.rider_ && &collider.rider_->GetObject() != &own) {
            listeners.riders[side] = collider.rider_->GetObject().Identity();
            listeners.versions[2 * side + 1] = collider.rider_->GetObject().ComponentsVersion();
        }
    };
    note(a, 0);
    note(b, 1);
    return listeners;
}

bool ContactRecord::Tell(const Touch& touch, Notice notice) {
    Collider2D* a = touch.a.Get();
    Collider2D* b = touch.b.Get();
    if (!a || !b)
        return false;
    const bool heardA = TellSide(*a, *b, touch, notice, touch.normal, touch.velocityB - touch.velocityA);
    const bool heardB = TellSide(*b, *a, touch, notice, -touch.normal, touch.velocityA - touch.velocityB);
    return heardA || heardB;
}

void ContactRecord::TellStay(Touch& touch) {
    // Most receivers hear nothing of stays, and most pairs have none that do: those are passed over while the lists
    // that were told stay as they were.
    const Collider2D* a = touch.a.Get();
    const Collider2D* b = touch.b.Get();
    if (!a || !b)
        return;
    const Listeners now = ListenersOf(*a, *b);
    if (touch.quiet == now)
        return;
    touch.quiet = Tell(touch, Notice::Stay) ? Listeners{} : now;
}

template <class Interface, class Call>
bool ContactRecord::TellEach(const Collider2D& self, std::vector<Receiver<Interface>> ObjectReceivers::*kind,
                             Notice notice, const Call& call) {
    // Objects come and go; the record forgets them all now and then rather than track each one's end, and only
    // while nothing is being told, since the lists being told are kept in it.
    if (depth_ == 0 && objectReceivers_.size() >= MaxRememberedObjects)
        objectReceivers_.clear();
    // Both lists are found before anyone hears, and are told as they were then, which the depth keeps in place.
    ++depth_;
    const std::span<Receiver<Interface>> own = ReceiversOf(self.GetObject()).*kind;
    std::span<Receiver<Interface>> rider;
    if (self.rider_ && &self.rider_->GetObject() != &self.GetObject())
        rider = ReceiversOf(self.rider_->GetObject()).*kind;
    const bool stay = notice == Notice::Stay;
    bool hearsStays = false;
    // A receiver is called only while its component lives: an earlier one may have destroyed it.
    for (const std::span<Receiver<Interface>> list : {own, rider})
        for (Receiver<Interface>& receiver : list) {
            if (stay && !receiver.hearsStays)
                continue;
            if (Component* component = receiver.component.Get()) {
                stayUnheard = false;
                Guarded(component, [&] { call(*receiver.heard); });
                if (stay && stayUnheard)
                    receiver.hearsStays = false;
                hearsStays = hearsStays || receiver.hearsStays;
            }
        }
    if (--depth_ == 0)
        retired_.clear();
    return hearsStays;
}

bool ContactRecord::TellSide(Collider2D& self, Collider2D& other, const Touch& touch, Notice notice, Vec2 normal,
                             Vec2 relativeVelocity) {
    if (touch.trigger) {
        return TellEach(self, &ObjectReceivers::trigger, notice, [&](ITriggerReceiver2D& receiver) {
            notice == Notice::Enter  ? receiver.OnTriggerEnter2D(other)
            : notice == Notice::Stay ? receiver.OnTriggerStay2D(other)
                                     : receiver.OnTriggerExit2D(other);
        });
    }
    Collision2D collision;
    collision.collider = other;
    collision.rigidbody = other.rider_;
    collision.ownCollider = self;
    collision.normal = normal;
    collision.point = touch.point;
    collision.relativeVelocity = relativeVelocity;
    return TellEach(self, &ObjectReceivers::collision, notice, [&](ICollisionReceiver2D& receiver) {
        notice == Notice::Enter  ? receiver.OnCollisionEnter2D(collision)
        : notice == Notice::Stay ? receiver.OnCollisionStay2D(collision)
                                 : receiver.OnCollisionExit2D(collision);
    });
}

} // namespace Velmora
