/*
 * Checks that the focus flag on the blackboard follows the engine's focus once the callbacks
 * manager exists, and that a config can switch this off. The tests change the focus directly and
 * compare the flag's value and the logged updates.
 */
#include "Support/GameTest.h"

#include "Common/ApplicationFocus/ApplicationCallbacksManager.h"
#include "Common/Blackboards/BlackboardVariables.h"

namespace Velmora {

using namespace Common;

class ApplicationCallbacksManagerTest : public GameTest {
protected:
    FlagVariable* flag = Content::Load<FlagVariable>("blackboard/application-has-focus");
};

// Starting unfocused leaves the flag at 0 without a logged update. Destroying the manager while
// focused returns the flag from 1 to 0 after a step.
TEST_F(ApplicationCallbacksManagerTest, TheFlagFollowsTheFocusFromTheFirstRealChange) {
    Engine::Current().SetFocus(false);
    const Ref<ApplicationCallbacksManager> manager = ApplicationCallbacksManager::Instance();
    EXPECT_EQ(flag->Value(), 0);
    EXPECT_EQ(Logged("Updated Focus Variable"), 0);

    Engine::Current().SetFocus(true);
    EXPECT_EQ(flag->Value(), 1);
    Engine::Current().SetFocus(false);
    EXPECT_EQ(flag->Value(), 0);
    EXPECT_EQ(Logged("Updated Focus Variable: false : 0"), 1);

    Engine::Current().SetFocus(true);
    manager->GetObject().Destroy();
    Step();
    EXPECT_EQ(flag->Value(), 0);
}

TEST_F(ApplicationCallbacksManagerTest, WithTheFlagOffTheGameAlwaysCountsAsFocused) {
    // With the flag disabled the manager sets it to 1 once, and the later loss of focus neither
    // changes nor logs it.
    AddFile("SingletonConfigs/ApplicationCallbacksConfigs.json", R"({"type": "ApplicationCallbacksConfigs",
        "enableFocusFlag": false, "applicationHasFocusFlag": "blackboard/application-has-focus"})");
    ApplicationCallbacksManager::PingInstance();
    EXPECT_EQ(flag->Value(), 1);
    Engine::Current().SetFocus(false);
    EXPECT_EQ(flag->Value(), 1);
    EXPECT_EQ(Logged("Updated Focus Variable"), 0);
}

} // namespace Velmora
