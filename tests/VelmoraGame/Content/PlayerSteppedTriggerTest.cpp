/*
 * Walks the player in and out of a trigger area and checks what it switches and which events it
 * raises. LoadArea() builds the scene and must come first in a test, because it sets the
 * references the other helpers use. The area is 2 by 2 around the origin, so x 0 is inside it and
 * x 20 is well outside.
 */
#include "Support/GameTest.h"

#include "Engine/Rendering/Light2D.h"
#include "VelmoraGame/Content/PlayerSteppedTrigger.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

namespace Velmora {

using namespace Game;

class PlayerSteppedTriggerTest : public GameTest {
protected:
    /// The player far off, and an area at the origin that switches an object and a light.
    void LoadArea(bool allowMultipleTriggers) {
        // Both targets start switched off, so finding them on is the area's doing. Their paths are
        // relative to the area, which is why they climb to its siblings.
        LoadScene(fmt::format(R"([
            {{"name": "Root", "components": {{"IngameScene": {{}}, "SceneStarter": {{}}}}}},
            {{"name": "Player", "template": "templates/player", "position": [20, 0]}},
            {{"name": "Banner", "active": false}},
            {{"name": "Glow", "components": {{"Light2D": {{"enabled": false}}}}}},
            {{"name": "Area", "components": {{
                "BoxCollider2D": {{"isTrigger": true, "size": [2, 2]}},
                "PlayerSteppedTrigger": {{"allowMultipleTriggers": {}, "toToggle": ["../Banner"],
                                          "toToggleComponents": ["../Glow:Light2D"]}}}}}}])",
                              allowMultipleTriggers));
        Step();
        player = Common::GetSceneComponent<PlayerCharacter>();
        area = Scenes::FindFirst<PlayerSteppedTrigger>();
        // The player leaves the area again as the scene goes, after the fixture: count into something that outlives it.
        area->OnEntered.Subscribe(owner, [counts = counts] { ++counts->entered; });
        area->OnLeft.Subscribe(owner, [counts = counts] { ++counts->left; });
    }

    // Sets the place outright and then runs two frames, so that the trigger contact is noticed
    // before the caller checks.
    void MoveTo(float x) {
        player->GetObject().SetPosition(Vec2(x, 0));
        Step(2);
    }

    // The object and the light must agree; a mismatch fails the test here, and the banner's state
    // is returned.
    bool Switched() const {
        const bool banner = Scenes::Find("Banner")->ActiveSelf();
        EXPECT_EQ(banner, Scenes::Find("Glow")->GetComponent<Light2D>()->IsEnabled());
        return banner;
    }

    // Held through a shared pointer that the handlers copy, so a late event still has somewhere to
    // count.
    struct Counts {
        int entered = 0;
        int left = 0;
    };

    Ref<PlayerCharacter> player;
    Ref<PlayerSteppedTrigger> area;
    std::shared_ptr<Counts> counts = std::make_shared<Counts>();
};

TEST_F(PlayerSteppedTriggerTest, SwitchesItsTargetsOnWhileThePlayerStandsInIt) {
    LoadArea(true);
    MoveTo(0);
    EXPECT_TRUE(Switched());
    EXPECT_EQ(counts->entered, 1);
    MoveTo(20);
    EXPECT_FALSE(Switched());
    EXPECT_EQ(counts->left, 1);
    MoveTo(0);
    EXPECT_TRUE(Switched());
    EXPECT_EQ(counts->entered, 2);
}

// The walk has three visits and two departures and ends inside the area, so the last check sees
// the targets off although the player stands there.
TEST_F(PlayerSteppedTriggerTest, AOneShotAreaReportsEveryLeaveButEntersOnce) {
    LoadArea(false);
    MoveTo(0);
    MoveTo(20);
    MoveTo(0);
    MoveTo(20);
    MoveTo(0);
    EXPECT_EQ(counts->entered, 1);
    EXPECT_EQ(counts->left, 2);
    EXPECT_FALSE(Switched()) << "a second visit does not switch them on again";
}

} // namespace Velmora
