/*
 * Checks how callbacks registered under a string id are fired, removed and reached from scene
 * components. The first four tests drive a context directly: they register callbacks, fire an id
 * and compare the order of the recorded lines, the warnings logged or the error thrown. The last
 * two spawn scenes in which trigger components register by themselves, so firing the hero's
 * context must show up in another object's active state or a particle system's playback. A proxy
 * in the middle of the hierarchy covers the case where the context is not found directly on a
 * parent.
 */
#include "Support/GameTest.h"

#include "Common/IdTriggers/ParticleIdTrigger.h"
#include "Common/Interactables/InteractionUtils.h"
#include "Engine/Content/Type.h"

namespace Velmora {

using namespace Common;

class BusListener : public Object {
public:
    // Lines are appended in call order, so comparing the whole vector checks order and count
    // together.
    std::vector<std::string> heard;
    void Plain() { heard.push_back("plain"); }
    void WithId(const std::string& id) { heard.push_back("id " + id); }
};

// Stands for the context of the character above it.
class BusProxy : public MonoBehaviour, public IProxyFor<IdTriggerContext> {
public:
    // Hands out whatever the scene wired into `target`, so a lookup that reaches this proxy ends
    // at that context.
    Ref<IdTriggerContext> Owner() const override { return target; }
    Ref<IdTriggerContext> target;
};

VELMORA_TYPE(BusProxy, MonoBehaviour) {
    // Registering the field lets the scene text set it by path, as in "target": "/Hero".
    type.Field("target", &BusProxy::target);
}

namespace {

using IdTriggerContextTest = GameTest;

TEST_F(IdTriggerContextTest, PlainCallbacksRunBeforeThoseThatTakeTheId) {
    const Ref<IdTriggerContext> context = Make<IdTriggerContext>();
    BusListener listener;
    // The id callback is registered first on purpose: the expected order can then come only from
    // the kind of callback, not from the order of registration.
    context->Register("hit", IdTriggerContext::IdAction(&listener, &BusListener::WithId));
    context->Register("hit", IdTriggerContext::Action(&listener, &BusListener::Plain));
    context->Register("hit", IdTriggerContext::Action(&listener, &BusListener::Plain));
    context->FireTrigger("hit");
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"plain", "plain", "id hit"}));

    listener.heard.clear();
    // A freshly built Action with the same object and method equals the stored one. Two equal ones
    // are stored and one call removes one of them, which leaves a single "plain".
    context->Remove("hit", IdTriggerContext::Action(&listener, &BusListener::Plain));
    context->Remove("hit", IdTriggerContext::IdAction(&listener, &BusListener::WithId));
    // Nothing was ever registered under this id, and removing from it must pass quietly.
    context->Remove("never", IdTriggerContext::IdAction(&listener, &BusListener::WithId));
    context->FireTrigger("hit");
    EXPECT_EQ(listener.heard, std::vector<std::string>{"plain"});
}

TEST_F(IdTriggerContextTest, RemovalTakesTheFirstEqualCallback) {
    const Ref<IdTriggerContext> context = Make<IdTriggerContext>();
    BusListener a;
    context->Register("step", IdTriggerContext::Action(&a, &BusListener::Plain));
    // This lambda writes to the same list but belongs to `owner`, so neither its object nor its
    // callable matches the one removed below.
    context->Register("step", IdTriggerContext::Action(&owner, [&] { a.heard.push_back("b"); }));
    // Shares the object `a` with the removed callback but not the method: equality has to look at
    // both.
    context->Register("step", IdTriggerContext::Action(&a, [&] { a.heard.push_back("a"); }));
    context->Register("step", IdTriggerContext::Action(&a, &BusListener::Plain));
    context->Remove("step", IdTriggerContext::Action(&a, &BusListener::Plain));
    context->FireTrigger("step");
    // The first registration went: the plain call now comes after both lambdas.
    EXPECT_EQ(a.heard, (std::vector<std::string>{"b", "a", "plain"}));
}

TEST_F(IdTriggerContextTest, AnIdWithoutListenersWarnsEachTime) {
    const Ref<IdTriggerContext> context = Make<IdTriggerContext>();
    context->FireTrigger("dash");
    context->FireTrigger("dash");
    EXPECT_EQ(Logged("No Triggers for Id dash"), 2);
}

TEST_F(IdTriggerContextTest, AnErrorEndsTheFiringAtItsCallback) {
    const Ref<IdTriggerContext> context = Make<IdTriggerContext>();
    int later = 0;
    context->Register("boom", IdTriggerContext::Action(&owner, [] { throw InvalidOperationError("no"); }));
    context->Register("boom", IdTriggerContext::Action(&owner, [&] { ++later; }));
    // The error reaches the caller of FireTrigger, and the second callback is skipped, so `later`
    // stays 0.
    EXPECT_THROW(context->FireTrigger("boom"), InvalidOperationError);
    EXPECT_EQ(later, 0);
}

TEST_F(IdTriggerContextTest, TriggerComponentsFindTheirContextAndSkipWhileDisabled) {
    // Flash has no context of its own and gets Hero's through the proxy on Body. Other holds a
    // sibling context that must not be picked. Wired carries a context on its own object, yet its
    // contextOverride takes precedence.
    const Ref<SceneObject> hero = Spawn(R"({"name": "Hero", "components": {"IdTriggerContext": {}}, "children": [
        {"name": "Other", "components": {"IdTriggerContext": {}}},
        {"name": "Body", "components": {"BusProxy": {"target": "/Hero"}}, "children": [
            {"name": "Flash", "components": {"EventIdTrigger": {"id": "hit",
                "EventTrigger": [{"target": "/Hero/Lamp", "call": "SceneObject.active", "with": true}]}}}]},
        {"name": "Wired", "components": {"IdTriggerContext": {}, "EventIdTrigger": {"id": "hit", "contextOverride": "/Hero",
            "EventTrigger": [{"target": "/Hero/Bell", "call": "SceneObject.active", "with": true}]}}},
        {"name": "Lamp", "active": false},
        {"name": "Bell", "active": false}]})");
    const auto flash = hero->Find("Body/Flash")->GetComponent<EventIdTrigger>();
    EXPECT_EQ(flash->Context(), hero->GetComponent<IdTriggerContext>());
    EXPECT_EQ(hero->Find("Wired")->GetComponent<EventIdTrigger>()->Context(), hero->GetComponent<IdTriggerContext>());

    // Bell lights while Lamp stays dark, which shows that disabling silences one trigger and not
    // the whole firing.
    flash->SetEnabled(false);
    hero->GetComponent<IdTriggerContext>()->FireTrigger("hit");
    EXPECT_FALSE(hero->Find("Lamp")->ActiveSelf());
    EXPECT_TRUE(hero->Find("Bell")->ActiveSelf());
    flash->SetEnabled(true);
    hero->GetComponent<IdTriggerContext>()->FireTrigger("hit");
    EXPECT_TRUE(hero->Find("Lamp")->ActiveSelf());

    // A destroyed trigger stays registered and does nothing.
    hero->Find("Body")->Destroy();
    // Lets the destruction take effect before the id is fired again.
    Step();
    EXPECT_NO_THROW(hero->GetComponent<IdTriggerContext>()->FireTrigger("hit"));
}

TEST_F(IdTriggerContextTest, AParticleTriggerPlaysAndStops) {
    const Ref<SceneObject> hero = Spawn(R"({"name": "Hero", "components": {"IdTriggerContext": {}}, "children": [
        {"name": "Dust", "components": {"ParticleSystem": {"playOnAwake": false}, "ParticleIdTrigger": {"id": "land"}}},
        {"name": "Calm", "components": {"ParticleIdTrigger": {"id": "rest", "action": "Stop"}}}]})");
    const auto dust = hero->Find("Dust")->GetComponent<ParticleSystem>();
    const auto context = hero->GetComponent<IdTriggerContext>();
    context->FireTrigger("land");
    EXPECT_TRUE(dust->IsPlaying());
    hero->Find("Dust")->GetComponent<ParticleIdTrigger>()->action = ParticleIdTrigger::Action::Stop;
    context->FireTrigger("land");
    EXPECT_FALSE(dust->IsPlaying());
    // The value 4 matches no action, and the error comes when the trigger fires, not when the
    // field is set.
    hero->Find("Dust")->GetComponent<ParticleIdTrigger>()->action = static_cast<ParticleIdTrigger::Action>(4);
    EXPECT_THROW(context->FireTrigger("land"), OutOfRangeError);
    // One without a particle system does nothing.
    EXPECT_NO_THROW(context->FireTrigger("rest"));
}

} // namespace
} // namespace Velmora
