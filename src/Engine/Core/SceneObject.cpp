/*
 * Implements the nodes of the scene tree: their place, their components and their links to each
 * other. A node is owned through the child list of its parent or, at the top of the scene, the
 * world's root list, while `parent_` is a bare pointer back. Local values are what is stored; the
 * world pose is derived from them on demand, and MarkMoved declares it stale for a whole subtree.
 * Changes to the tree update the links first and then tell the woken components, so these see the
 * new state. Component lookups go through Search, which uses remembered results to skip components
 * that cannot match.
 */
#include "Engine/Core/SceneObject.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/SharedLookups.h"
#include "Engine/Core/World.h"

#include <algorithm>
#include <limits>

namespace Velmora {

namespace {

constexpr float FullTurn = 360;

// One negative axis mirrors, two do not: (-1, 1) gives -1, while (-1, -1) gives 1 and amounts to a
// half turn. A zero axis counts as not mirrored.
bool IsMirrored(Vec2 scale) {
    return scale.x * scale.y < 0;
}

} // namespace

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() {
    Detail::SharedLookups::Forget(*this);
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<SceneObject> object(new SceneObject());
    object->name_ = std::move(name);
    SceneObject* above = parent.IsAbsent() ? nullptr : parent.operator->();
    return World::Current().Attach(std::move(object), above);
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + '/' + name_ : name_;
}

// The whole subtree is told, though the children keep their own layers.
void SceneObject::SetLayer(Layer layer) {
    if (layer_ == layer)
        return;
    layer_ = layer;
    NotifyHierarchyChanged();
}

// Sets the object's own flag; whether it is active in effect also depends on its parents and is
// worked out by the world. Templates and dying objects just store the flag.
void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    if (inScene_ && !dying_)
        World::Current().RefreshActive(*this);
    if (parent_)
        parent_->NotifyChildrenChanged();
}

// The flag makes repeated calls harmless, and objects outside the scene, such as templates, are
// left as they are.
void SceneObject::Destroy() {
    if (doomed_ || !IsAlive() || !inScene_)
        return;
    doomed_ = true;
    World::Current().Doom(*this);
}

// All three checks come before the first change, so a refused move leaves the tree as it was.
// IsChildOf is true for the object itself, which also rules out making it its own parent.
void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldPose) {
    SceneObject* target = parent.IsAbsent() ? nullptr : parent.operator->();
    if (dying_)
        throw InvalidOperationError("{} is being destroyed and cannot move", Path());
    if (target && target->inScene_ != inScene_)
        throw InvalidOperationError("{} and {} are not both in the scene", Path(), target->Path());
    if (target && target->IsChildOf(*this))
        throw InvalidOperationError("{} cannot go under {}, which lies below it", Path(), target->Path());
    // A copy, taken while the old parent still applies; a reference would change with the next
    // refresh.
    const Pose world = WorldPose();
    SceneObject* old = parent_;
    // Must come before `parent_` changes, because Detach finds the list to leave through it. Until
    // the push below, `self` is the sole owner.
    std::unique_ptr<SceneObject> self = Detach();
    parent_ = target;
    (target ? target->children_ : World::Current().roots_).push_back(std::move(self));
    if (keepWorldPose) {
        const Pose above = target ? target->WorldPose() : Pose{};
        // Under an unturned, unscaled parent at (10, 0) with depth 2, an object at (13, 4) with
        // depth 5 gets the local place (3, 4) and depth 3.
        localPosition_ = Vec3(above.matrix.Inverse().Point(world.matrix.origin), world.depth - above.depth);
        const float turn = world.rotation - above.rotation;
        localRotation_ = IsMirrored(above.scale) ? -turn : turn;
        // A parent scale of zero cannot be divided out, so the world scale is kept as the local
        // one instead of becoming infinite.
        const auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = Vec3(divide(world.scale.x, above.scale.x), divide(world.scale.y, above.scale.y), localScale_.z);
    }
    // Needed even when the world pose is kept, since the cached pose was derived through the old
    // parent. Without `keepWorldPose` the local values stay and the object shifts with its new
    // parent.
    MarkMoved();
    NotifyHierarchyChanged();
    if (old)
        old->NotifyChildrenChanged();
    if (target)
        target->NotifyChildrenChanged();
    // The new parents may differ in activity from the old ones, so this is settled last, with the
    // links in place.
    if (inScene_)
        World::Current().RefreshActive(*this);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* object = this; object; object = object->parent_)
        if (object == &ancestor)
            return true;
    return false;
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw OutOfRangeError("{} has no child {}", Path(), index);
    return *children_[static_cast<std::size_t>(index)];
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(children_.size());
    for (const auto& child : children_)
        children.emplace_back(child.get());
    return children;
}

// Gives -1 when the object is not in the list that Siblings returns, which SetSiblingIndex takes
// as nothing to do.
int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const int from = SiblingIndex();
    // Indices out of range go to the nearest end: 99 among four siblings becomes 3.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < 0 || from == to)
        return;
    // Shifts just the stretch between the two places. In [A, B, C, D], moving 0 to 2 gives [B, C,
    // A, D], and moving 3 to 1 gives [A, D, B, C].
    const auto begin = siblings.begin();
    if (from < to)
        std::rotate(begin + from, begin + from + 1, begin + to + 1);
    else
        std::rotate(begin + to, begin + from, begin + from + 1);
    for (const auto& sibling : siblings)
        sibling->NotifyHierarchyChanged();
    if (parent_)
        parent_->NotifyChildrenChanged();
}

// Takes one step at a time and follows the first living child of that name, without going back to
// try another of the same name. An empty path gives the object itself; a missing name, or ".."
// above the top, gives an empty result.
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const SceneObject* at = this;
    if (path.starts_with('/')) {
        path.remove_prefix(1);
        // "/Player/Hand" leaves "/Hand" after the top name; the empty step before its slash is
        // skipped in the loop below.
        const std::string_view top = path.substr(0, path.find('/'));
        path.remove_prefix(top.size());
        at = nullptr;
        if (inScene_) {
            for (const auto& root : World::Current().roots_)
                if (root->name_ == top && !root->dying_) {
                    at = root.get();
                    break;
                }
        } else if (Root().name_ == top) {
            at = &Root();
        }
    }
    while (at && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        // The last step has no slash. Adding 1 to npos would wrap to 0, so the path would never
        // get shorter and the loop would not end.
        path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
        if (step.empty() || step == ".")
            continue;
        if (step == "..") {
            at = at->parent_;
            continue;
        }
        const SceneObject* next = nullptr;
        for (const auto& child : at->children_)
            if (child->name_ == step && !child->dying_) {
                next = child.get();
                break;
            }
        at = next;
    }
    return const_cast<SceneObject*>(at);
}

void SceneObject::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    MarkMoved();
}

// Turns the world place into one relative to the parent: the plane goes through the inverse
// matrix, while depths simply add up, so z 5 under depth 2 is stored as 3.
void SceneObject::SetPosition(Vec3 position) {
    if (!parent_) {
        SetLocalPosition(position);
        return;
    }
    const Pose& above = parent_->WorldPose();
    SetLocalPosition(Vec3(above.matrix.Inverse().Point(Vec2(position)), position.z - above.depth));
}

void SceneObject::SetPosition(Vec2 position) {
    SetPosition(Vec3(position, Position().z));
}

// The inverse of the sum in RefreshPose. Under a mirrored parent at 90 degrees, asking for 120
// gives a turn of 30, stored as -30; RefreshPose then computes 90 + 30.
void SceneObject::SetRotation(float degrees) {
    if (!parent_) {
        SetLocalRotation(degrees);
        return;
    }
    const Pose& above = parent_->WorldPose();
    const float turn = degrees - above.rotation;
    SetLocalRotation(IsMirrored(above.scale) ? -turn : turn);
}

// The object takes ownership. The reference stays good if waking adds more components, since the
// list may move its pointers but not the components themselves.
Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component)
        throw ArgumentError("No component to add to {}", Path());
    Component& added = *component;
    // Set before waking, so that the component already knows its object when its own code runs.
    added.object_ = this;
    components_.push_back(std::move(component));
    ++componentsVersion_;
    if (active_ && !dying_) {
        std::vector<Ref<Component>> woken{Ref<Component>(added)};
        World::WakeAndEnable(woken);
    }
    return added;
}

// Looks in this object's memo, then in the shared lookups, and casts the components one by one if
// neither knows. The result ignores whether a component is alive, so it depends on the list alone.
// "No match" is stored too, as the count.
std::size_t SceneObject::FirstMatch(Caster cast) const {
    LookupMemo& memo = lookups_;
    const std::size_t count = components_.size();
    // Stored indices hold for one state of the list, so a change of version or length drops them
    // all.
    if (memo.version != componentsVersion_ || memo.components != count) {
        memo.version = componentsVersion_;
        memo.components = static_cast<std::uint16_t>(count);
        memo.used = memo.next = 0;
    }
    for (std::size_t slot = 0; slot < memo.used; ++slot)
        if (memo.casts[slot] == cast)
            return memo.firsts[slot];
    Detail::SharedLookups* shared = Detail::SharedLookups::Of(*this, {componentsVersion_, count});
    std::optional<std::size_t> known = shared ? shared->Find(cast) : std::nullopt;
    if (!known) {
        std::size_t first = 0;
        while (first < count && !cast(*components_[first]))
            ++first;
        known = first;
        if (shared)
            shared->Learn(cast, first);
    }
    // Lists too long for the memo's counts are searched in full each time.
    if (count >= std::numeric_limits<std::uint16_t>::max())
        return *known;
    // The memo is a ring: after slot 5, `next` returns to 0 and the oldest entry is overwritten,
    // while `used` stays at 6.
    const std::size_t slot = memo.next;
    memo.casts[slot] = cast;
    memo.firsts[slot] = static_cast<std::uint16_t>(*known);
    memo.next = static_cast<std::uint8_t>((slot + 1) % LookupMemo::Size);
    memo.used = static_cast<std::uint8_t>(std::max<std::size_t>(memo.used, slot + 1));
    return *known;
}

// With `all`, searchObject gathers matches and returns null, so the walk covers everything in
// reach and the final result is null as well. Without it, the first match ends the walk.
void* SceneObject::Search(Reach reach, Inactive inactive, Caster cast, std::vector<void*>* all) const {
    // The starting object counts in any case. Templates are never active, so their own flag stands
    // in. An inactive parent is passed over while the climb goes on; an inactive child hides
    // everything below it.
    const auto counts = [&](const SceneObject& object) {
        if (inactive == Inactive::Include || &object == this)
            return true;
        return object.IsTemplate() ? object.activeSelf_ : object.active_;
    };
    const auto searchObject = [&](const SceneObject& object) -> void* {
        // Goes on past the first match, because that component may no longer be alive.
        for (std::size_t i = object.FirstMatch(cast), count = object.components_.size(); i < count; ++i) {
            Component& component = *object.components_[i];
            if (!component.IsAlive())
                continue;
            // The pointer is the result of the cast to the looked-for type, which may differ from
            // the component's own address, so callers must turn it back into that same type.
            if (void* match = cast(component)) {
                if (!all)
                    return match;
                all->push_back(match);
            }
        }
        return nullptr;
    };
    switch (reach) {
    case Reach::Self:
        return searchObject(*this);
    case Reach::Parents:
        for (const SceneObject* object = this; object; object = object->parent_)
            if (counts(*object))
                if (void* match = searchObject(*object))
                    return match;
        return nullptr;
    case Reach::Children:
        break;
    }
    // Depth first, in the order of the children; recursion keeps a lookup from allocating.
    const auto searchBelow = [&](auto& self, const SceneObject& object) -> void* {
        if (void* match = searchObject(object))
            return match;
        for (std::size_t i = 0; i < object.children_.size(); ++i)
            if (const SceneObject& child = *object.children_[i]; counts(child))
                if (void* match = self(self, child))
                    return match;
        return nullptr;
    };
    return searchBelow(searchBelow, *this);
}

// Asking the parent for its pose refreshes stale ancestors first, so a clean pose implies clean
// ones above it; MarkMoved relies on this. Under a mirrored parent at 90 degrees, a local rotation
// of 30 is subtracted and gives 60.
void SceneObject::RefreshPose() const {
    const Affine local = Affine::From(Vec2(localPosition_), localRotation_, Vec2(localScale_));
    if (parent_) {
        const Pose& above = parent_->WorldPose();
        world_.matrix = above.matrix * local;
        world_.depth = above.depth + localPosition_.z;
        world_.rotation =
            Repeat(above.rotation + (IsMirrored(above.scale) ? -localRotation_ : localRotation_), FullTurn);
        world_.scale = above.scale * Vec2(localScale_);
    } else {
        world_ = {local, localPosition_.z, Repeat(localRotation_, FullTurn), Vec2(localScale_)};
    }
    moved_ = false;
}

// Components hear of the first move after the pose was last read; further moves stay silent until
// it is read again.
void SceneObject::MarkMoved() {
    // A clean pose has a clean parent, so a moved object's whole subtree has already been told.
    if (moved_)
        return;
    moved_ = true;
    // Walked by index, as in the notifications below, because a component's reaction may add to
    // the list, which would invalidate iterators.
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->woken_)
            components_[i]->OnMoved();
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->MarkMoved();
}

void SceneObject::RefreshActive() {
    if (inScene_)
        World::Current().RefreshActive(*this);
}

// Tells the whole subtree, since a change of parent, layer or order above may matter to components
// further down.
void SceneObject::NotifyHierarchyChanged() {
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->woken_)
            components_[i]->OnHierarchyChanged();
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->NotifyHierarchyChanged();
}

// Reaches this object's own components and goes no deeper.
void SceneObject::NotifyChildrenChanged() {
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->woken_)
            components_[i]->OnChildrenChanged();
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return parent_ ? parent_->children_ : World::Current().roots_;
}

// Hands over ownership but leaves `parent_` as it was; the caller must set it anew.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    // Looked for from the newest: what leaves is most often what came last, such as shots among a scene's props.
    auto& siblings = Siblings();
    const auto found =
        std::find_if(siblings.rbegin(), siblings.rend(), [&](const auto& sibling) { return sibling.get() == this; });
    if (found == siblings.rend())
        throw InvalidOperationError("{} is not in the scene", Path());
    std::unique_ptr<SceneObject> self = std::move(*found);
    // The base of a reverse iterator lies one past its element. With B found in [A, B, C],
    // found.base() points at C and std::next(found).base() at B, the emptied slot to erase.
    siblings.erase(std::next(found).base());
    return self;
}

} // namespace Velmora
