/*
 * Feeds lists of numbers to an ItemPanel and compares the children of its parent object with the
 * data. NumberElement stands for one entry and counts the calls it gets, which shows whether an
 * element was reused, spawned or disposed of. The spawn behaviour decides where the elements go
 * relative to the children that were there before. A Step is needed before reading the children
 * wherever some were destroyed.
 */
#include "Support/GameTest.h"

#include "Common/UI/ItemPanel.h"
#include "Engine/Content/Type.h"

namespace Velmora {

/// Shows one number, and counts what the panel tells it.
class NumberElement : public MonoBehaviour, public Common::IPanelElement<int> {
public:
    // No test passes -1, so an element that was never given a number would show up in the order.
    int shown = -1;
    int spawned = 0;
    // Static, because the elements it counts are destroyed before the tests read it. The fixture's
    // constructor resets it for each test.
    static inline int disposed = 0;

    void OnSpawned() override { ++spawned; }
    void SetTarget(int number) override { shown = number; }
    void Dispose() override { ++disposed; }
};

VELMORA_TYPE(NumberElement, MonoBehaviour) {}

namespace {

using Common::ItemPanel;
using Common::ItemPanelSpawnBehaviour;

struct ItemPanelTest : GameTest {
    ItemPanelTest() {
        AddFile("ui/ip-number.json", R"({"name": "Number", "components": {"NumberElement": {}}})");
        NumberElement::disposed = 0;
    }
    // Returns the component on the loaded prefab, which the panel copies from. It isn't part of
    // any list.
    const NumberElement& Template() { return *Content::Load<NumberElement>("ui/ip-number"); }
    Ref<SceneObject> List() {
        return Spawn(R"({"name": "List", "children": [{"name": "Header"}, {"name": "Footer"}]})");
    }
    // Shows an element as its number and any other child by its name, so one list of strings
    // describes both content and order.
    static std::vector<std::string> Order(const SceneObject& list) {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& child : list.Children())
            names.push_back(child->GetComponent<NumberElement>()
                                ? std::to_string(child->GetComponent<NumberElement>()->shown)
                                : child->Name());
        return names;
    }
};

TEST_F(ItemPanelTest, ElementsAreReboundSpawnedOrDestroyedToMatchTheData) {
    const Ref<SceneObject> list = List();
    ItemPanel<NumberElement, int> panel(Template(), *list, ItemPanelSpawnBehaviour::AfterPreSpawned);
    // Five elements are spawned for this data. The next refresh needs three, so the first three
    // take the numbers 7, 8 and 9 and the last two are disposed of and destroyed.
    panel.Refresh({1, 2, 3, 4, 5});
    const Ref<NumberElement> first = panel.Items()[0];
    panel.Refresh({7, 8, 9});
    Step();
    EXPECT_EQ(panel.Items().size(), 3u);
    EXPECT_EQ(panel.Items()[0], first) << "rebound, not spawned again";
    // OnSpawned belongs to the creation of an element, not to a new target, so it stays at 1 after
    // the second refresh.
    EXPECT_EQ(first->spawned, 1);
    EXPECT_EQ(NumberElement::disposed, 2);
    EXPECT_EQ(Order(*list), (std::vector<std::string>{"Header", "Footer", "7", "8", "9"}));

    // Removes the 3 remaining elements, which brings the count from 2 to 5. The Header and Footer
    // aren't the panel's and stay.
    panel.Dispose();
    Step();
    EXPECT_EQ(NumberElement::disposed, 5);
    EXPECT_EQ(Order(*list), (std::vector<std::string>{"Header", "Footer"}));
}

TEST_F(ItemPanelTest, PreSpawnedChildrenGoAfterTheElementsOrAway) {
    const Ref<SceneObject> list = List();
    ItemPanel<NumberElement, int> panel(Template(), *list, ItemPanelSpawnBehaviour::BeforePreSpawned);
    panel.Refresh({1, 2});
    EXPECT_EQ(Order(*list), (std::vector<std::string>{"1", "2", "Header", "Footer"}));

    const Ref<SceneObject> cleared = List();
    ItemPanel<NumberElement, int> fresh(Template(), *cleared, ItemPanelSpawnBehaviour::ClearPreSpawned);
    fresh.Refresh({3});
    // The old children need this frame to disappear; the new element is there from the refresh on.
    Step();
    EXPECT_EQ(Order(*cleared), std::vector<std::string>{"3"});
}

} // namespace
} // namespace Velmora
