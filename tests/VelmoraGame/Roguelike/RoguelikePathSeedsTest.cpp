/*
 * Walks a large number of generated runs from the first floor to the ending and stops at the first
 * room that would leave the player stuck or empty-handed. For each tier and seed the test reseeds
 * the generators, resets the progression to build a path, then asks for the options, checks them
 * with Fault, picks one and moves on. Fault relies on Mods to find the modifiers of one kind in a
 * room. The set of path lengths is gathered over all runs and compared once at the end.
 */
#include "RoguelikeSessionTest.h"

#include "Common/ItemSystem/InventoryItemBase.h"
#include "Common/ObjectInspection/ContextCallbackTrigger.h"
#include "Engine/Core/Random.h"
#include "RilletTools/Common/RandomUtils.h"
#include "VelmoraGame/Roguelike/PathGenerators.h"
#include "VelmoraGame/Roguelike/RoguelikeRewards.h"
#include "VelmoraGame/Roguelike/RoomModifiers.h"
#include "VelmoraGame/Roguelike/TableEncounterPreset.h"

#include <set>

namespace Velmora::Game {
namespace {

using RoomType = RoomPreset::RoomType;

/// Every path the mode's own settings generate, at every tier, must be walkable to the ending whatever the player
/// picks, and every room must offer something: a fight the enemy table can fill, a reward that exists, a shop that
/// sells.
struct RoguelikePathSeedsTest : RoguelikeSessionTest {
    // Runs for each tier, so the total grows with the number of tiers as well.
    static constexpr int Seeds = 1000;

    // Initialising this member is what starts the session, so it is running before a test body
    // begins.
    RoguelikeRunner& runner = StartRoguelikeSession();

    // Collects the modifiers that are a T or derive from it, in room order. The pointers are
    // borrowed from the room and are valid only as long as it keeps its modifiers.
    template <class T>
    static std::vector<const T*> Mods(const Room& room) {
        std::vector<const T*> found;
        for (const auto& modifier : room.roomModifiers)
            if (const auto* mod = dynamic_cast<const T*>(modifier.get()))
                found.push_back(mod);
        return found;
    }

    /// What is wrong with a room, or empty.
    std::string Fault(const Room& room) const {
        // The checks run from the scene to the encounter and the first one that fails gives the
        // text, so a room with several faults reports one. The scene is an optional, so it is
        // tested before its string is read.
        if (!room.scene || room.scene->empty())
            return "a room without a scene";
        const bool chest = !Mods<ChestBuilderRoomModAsset>(room).empty();
        std::vector<const GiveItemReward*> gifts = Mods<GiveItemReward>(room);
        for (const GiveItemReward* gift : gifts)
            if (!gift->item)
                return "a gift of nothing";
        for (const ActivateShopReward* shop : Mods<ActivateShopReward>(room))
            if (shop->shopAsset->BuildStockPacks().front()->Entries().empty())
                return "a shop with nothing to sell";
        // A fight or a shop doesn't count here: each room needs a chest or a gift as well.
        if (!chest && gifts.empty())
            return "a room whose reward giver has nothing to give, so its portals never open";
        const auto encounters = Mods<EncounterSetupRoomMod>(room);
        // Both sides are booleans. A fight room with no encounter or with two compares true with
        // false and is reported, as is a reward room with one encounter.
        if (room.preset.HasCombat() != (encounters.size() == 1))
            return "a fight room without exactly one encounter, or a reward room with one";
        for (const EncounterSetupRoomMod* encounter : encounters) {
            const auto* preset = dynamic_cast<const TableEncounterPresetAsset*>(encounter->encounterPreset);
            if (!preset || preset->waves.empty())
                return "an encounter without waves";
            // Counts the enemies the table lists for a role against the number the preset asks
            // for: a role that needs 3 and has 2 listed is a fault.
            for (const auto& [role, count] : preset->Requirements())
                if (static_cast<int>(encounter->enemySet->GetEnemies(role).size()) < count)
                    return "a role of " + preset->LogName() + " that the enemy table cannot fill";
        }
        return {};
    }
};

TEST_F(RoguelikePathSeedsTest, EveryPathAtEveryTierLeadsToTheEndingThroughRoomsThatAllOffer) {
    RoguelikeChallengesStatus& challenges = Challenges();
    // Without this the higher tiers would be refused and the ASSERT on choosing them would end the
    // test.
    challenges.UnlockAllChallenges();
    RoguelikeProgressionStatus& progression = runner.ProgressionStatus();
    std::set<std::size_t> lengths;
    for (int tier = RoguelikeChallengesStatus::NoChallengesTier; tier <= challenges.MaxTier(); ++tier) {
        ASSERT_TRUE(challenges.TrySetActiveChallengeIndex(tier));
        for (int seed = 0; seed < Seeds; ++seed) {
            // Both generators are reseeded before Reset, which draws the path, so a failure can be
            // repeated from the tier and seed in its message. Seed 2 gives 15855 for the first and
            // 209461 for the second.
            Random::Source() = RandomSource(static_cast<std::uint64_t>(seed) * 7919 + 17);
            RilletTools::RandomUtils::Generator() = RandomSource(static_cast<std::uint64_t>(seed) * 104729 + 3);
            progression.Reset();
            const std::size_t floors = progression.Path().size();
            lengths.insert(floors);
            ASSERT_GE(floors, 6u) << "tier " << tier << ", seed " << seed;
            std::set<RoomType> types;
            bool shop = false;
            for (std::size_t floor = 0; floor < floors; ++floor) {
                const std::vector<std::shared_ptr<Room>> options = progression.GetRoomOptions();
                ASSERT_FALSE(options.empty()) << "a floor with no way on: tier " << tier << ", seed " << seed;
                // Every option is checked, not just the one entered next, so one run also covers
                // the rooms the player would pass by.
                for (const auto& option : options) {
                    ASSERT_EQ(Fault(*option), "") << "tier " << tier << ", seed " << seed << ", floor " << floor;
                    types.insert(option->preset.roomType);
                    shop = shop || !Mods<ActivateShopReward>(*option).empty();
                }
                // The pick has to lie between 0 and size - 1; an index past the options makes
                // MoveStateToNextRoom throw. It is set anew on each floor because moving uses it
                // up.
                progression.PathOptionSelection = Random::Range(0, static_cast<int>(options.size()));
                const std::string scene = progression.MoveStateToNextRoom();
                ASSERT_TRUE(progression.ActiveRoom());
                ASSERT_EQ(scene, *progression.ActiveRoom()->scene);
            }
            ASSERT_TRUE(progression.GetRoomOptions().empty()) << "the last room opens the ending portal";
            ASSERT_EQ(progression.MoveStateToNextRoom(), progression.EndingScene());
            // The ending counts as one more floor: a path of 7 has indices 0 to 6, and the ending
            // brings the index to 7.
            ASSERT_EQ(progression.LastEnteredFloorIndex(), static_cast<int>(floors));
            ASSERT_EQ(progression.Path().back().RoomOptions.front()->preset.roomType, RoomType::FinalBoss);
            ASSERT_TRUE(types.contains(RoomType::Combat) && types.contains(RoomType::Reward) &&
                        types.contains(RoomType::Challenge) && types.contains(RoomType::Boss) && shop)
                << "tier " << tier << ", seed " << seed;
        }
    }
    // By that rule the paths have 7 floors up to tier 1, 8 at tier 2, 9 at tiers 3 and 4, and 10
    // at tier 5. The set proves that these lengths occur and no others, not which tier gave which.
    EXPECT_EQ(lengths, (std::set<std::size_t>{7, 8, 9, 10})) << "the third, fourth and sixth trials add a floor each";
}

} // namespace
} // namespace Velmora::Game
