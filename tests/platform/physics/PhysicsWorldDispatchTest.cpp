/*
 * Pins down what the contact hooks hear when a collider leaves or joins play, either between steps
 * or from inside a hook. The tests build entities with the fixture's box() and circle() helpers,
 * may hang a reaction on a recorder, and compare what stepAndHear() returns with an exact list in
 * which "a>b" means that a heard b. Entities are created in a deliberate order, since registration
 * decides which pair comes first and which side of it hears first. A table of withdrawals drives
 * two parameterized suites; the plain tests cover single cases.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/PhysicsScene.h"
#include "support/CaseName.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace lt {
namespace {

// Ways of taking a collider out of play, as the game does it, and of bringing it back where
// there is one.
struct Withdrawal {
    const char* name;
    std::function<void(Scene&, Entity&)> apply;
    // Null where the withdrawal cannot be undone; restorable() picks its rows by that.
    std::function<void(Entity&)> restore;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Withdrawal& w, std::ostream* out) {
    *out << w.name;
}

const Withdrawal withdrawals[] = {
    {"ColliderDisabled", [](Scene&, Entity& e) { e.getComponent<Collider>()->setEnabled(false); },
     [](Entity& e) { e.getComponent<Collider>()->setEnabled(true); }},
    {"EntityInactive", [](Scene&, Entity& e) { e.setActive(false); }, [](Entity& e) { e.setActive(true); }},
    {"ParentInactive",
     [](Scene& s, Entity& e) {
         // The holder is made only now and is active while it takes the child, so switching it off
         // is what withdraws the entity. The matching restore reaches it through parent().
         Entity& holder = s.createEntity("holder");
         e.setParent(&holder);
         holder.setActive(false);
     },
     [](Entity& e) { e.parent()->setActive(true); }},
    {"EntityDestroyed", [](Scene& s, Entity& e) { s.destroy(&e); }, nullptr},
    {"ParentDestroyed",
     [](Scene& s, Entity& e) {
         Entity& holder = s.createEntity("holder");
         e.setParent(&holder);
         // Only the holder is destroyed by name; the child has to go with it.
         s.destroy(&holder);
     },
     nullptr},
};

class PhysicsWorldWithdrawn : public PhysicsScene, public ::testing::WithParamInterface<Withdrawal> {};

TEST_P(PhysicsWorldWithdrawn, ColliderTakesNoPartInContactsOrQueries) {
    Entity& enemy = box("enemy", {0, 0});
    circle("shot", {0, 0});
    GetParam().apply(scene, enemy);
    std::vector<Collider*> found;
    // No step has run since the withdrawal, so the query itself must leave the enemy out, even one
    // whose destruction was only just asked for. The search circle covers both entities, and the
    // shot alone may be found.
    scene.physics().overlapCircle({0, 0}, 1, 0xFFFFFFFFu, found);
    EXPECT_EQ(found, std::vector<Collider*>{&colliderOf(*scene.find("shot"))});
    EXPECT_EQ(stepAndHear(), Heard{});
}

INSTANTIATE_TEST_SUITE_P(Table, PhysicsWorldWithdrawn, ::testing::ValuesIn(withdrawals), CaseName());

// Keeps three of the five rows: ColliderDisabled, EntityInactive and ParentInactive.
std::vector<Withdrawal> restorable() {
    std::vector<Withdrawal> out;
    std::copy_if(std::begin(withdrawals), std::end(withdrawals), std::back_inserter(out),
                 [](const Withdrawal& w) { return w.restore != nullptr; });
    return out;
}

// Instantiation goes by fixture class, so the shorter table needs a class of its own.
class PhysicsWorldWithdrawnInAHook : public PhysicsWorldWithdrawn {};

// Taken out by another's hook, a collider has left its contacts by the end of the step:
// back before the next one, it begins them anew.
TEST_P(PhysicsWorldWithdrawnInAHook, ColliderBackBeforeTheNextStepBeginsAgain) {
    Entity& shot = circle("shot", {0, 0});
    Entity& enemy = box("enemy", {0, 0});
    bool withdrawn = false;
    recorderOf(shot).reaction = [&](Entity&, Entity& other) {
        // The shot hears the enemy again in the second step. Without this guard the enemy would be
        // withdrawn once more and "enemy>shot" would be missing there.
        if (withdrawn) return;
        withdrawn = true;
        GetParam().apply(scene, other);
    };
    // The shot hears first and withdraws the enemy, whose own turn in the same pair is then
    // skipped.
    EXPECT_EQ(stepAndHear(), (Heard{"shot>enemy"}));
    GetParam().restore(enemy);
    EXPECT_EQ(stepAndHear(), (Heard{"shot>enemy", "enemy>shot"}));
    EXPECT_EQ(stepAndHear(), Heard{});
}

INSTANTIATE_TEST_SUITE_P(Table, PhysicsWorldWithdrawnInAHook, ::testing::ValuesIn(restorable()), CaseName());

TEST_F(PhysicsScene, ReenabledColliderStillOverlappingBeginsAgain) {
    Entity& enemy = box("enemy", {0, 0});
    circle("shot", {0, 0});
    EXPECT_EQ(stepAndHear().size(), 2u);
    colliderOf(enemy).setEnabled(false);
    EXPECT_EQ(stepAndHear(), Heard{});
    colliderOf(enemy).setEnabled(true);
    // The enemy still hears first: being disabled did not cost it its place in the registration
    // order.
    EXPECT_EQ(stepAndHear(), (Heard{"enemy>shot", "shot>enemy"}));
}

TEST_F(PhysicsScene, DisabledAndReenabledBetweenTwoStepsBeginsAgain) {
    Entity& fireball = circle("fireball", {0, 0});
    box("enemy", {0, 0});
    EXPECT_EQ(stepAndHear().size(), 2u);
    colliderOf(fireball).setEnabled(false);
    // No step sees the collider disabled, so comparing the overlaps of the two steps alone would
    // show no change. The old contact has to be dropped all the same.
    colliderOf(fireball).setEnabled(true);
    EXPECT_EQ(stepAndHear(), (Heard{"fireball>enemy", "enemy>fireball"}));
    EXPECT_EQ(stepAndHear(), Heard{});
}

TEST_F(PhysicsScene, ReactivatedEntityStillOverlappingBeginsAgain) {
    Entity& shot = circle("shot", {0, 0});
    box("enemy", {0, 0});
    EXPECT_EQ(stepAndHear().size(), 2u);
    shot.setActive(false);
    EXPECT_EQ(stepAndHear(), Heard{});
    shot.setActive(true);
    EXPECT_EQ(stepAndHear(), (Heard{"shot>enemy", "enemy>shot"}));
}

// A projectile is used up by the first enemy it touches: the later pair of the same
// step is not delivered to either side.
TEST_F(PhysicsScene, SideUsedUpByAnEarlierHookHearsNoMore) {
    Entity& shot = circle("shot", {0, 0}, 0.2f);
    recorderOf(shot).reaction = [](Entity& self, Entity&) { self.setActive(false); };
    box("first", {0.1f, 0});
    box("second", {-0.1f, 0});
    // The first box does not hear the shot either, since the shot is inactive before that box's
    // turn.
    EXPECT_EQ(stepAndHear(), (Heard{"shot>first"}));
}

TEST_F(PhysicsScene, HookDestroyingTheOtherSideSkipsItsHooks) {
    Entity& shot = circle("shot", {0, 0}, 0.2f);
    recorderOf(shot).reaction = [this](Entity&, Entity& other) {
        // The name check spares the fireball, which the shot hears next.
        if (other.name == "enemy") scene.destroy(&other);
    };
    Entity& enemy = box("enemy", {0.1f, 0});
    recorderOf(enemy).reaction = [](Entity&, Entity& other) {
        ADD_FAILURE() << "destroyed enemy heard " << other.name;
    };
    circle("fireball", {-0.1f, 0});
    // the fireball overlaps the enemy too, but that pair comes after the enemy was destroyed
    EXPECT_EQ(stepAndHear(), (Heard{"shot>enemy", "shot>fireball", "fireball>shot"}));
    EXPECT_EQ(scene.find("enemy"), nullptr);
    // By the end of the step the destroyed enemy's collider has left the world.
    EXPECT_EQ(scene.physics().colliderCount(), 2u);
}

TEST_F(PhysicsScene, HookDisablingAColliderSkipsItsLaterPairs) {
    Entity& fireball = circle("fireball", {0, 0}, 0.3f);
    recorderOf(fireball).reaction = [](Entity& self, Entity&) {
        // Only the collider goes out of play here; the entity stays active, and that must be
        // enough to silence the rest.
        self.getComponent<Collider>()->setEnabled(false);
    };
    box("first", {0, 0});
    box("second", {0.1f, 0});
    EXPECT_EQ(stepAndHear(), (Heard{"fireball>first"}));
}

// A pooled projectile goes inactive on its hit and can be fired again before the next
// step from a place where it overlaps the same enemy; that is a new contact.
TEST_F(PhysicsScene, ColliderUsedUpDuringDispatchBeginsAgainWhenBack) {
    Entity& shot = circle("shot", {0, 0});
    recorderOf(shot).reaction = [](Entity& self, Entity&) { self.setActive(false); };
    box("enemy", {0, 0});
    EXPECT_EQ(stepAndHear(), (Heard{"shot>enemy"}));
    shot.setActive(true);
    // The reaction runs again and withdraws the shot again, so once more one side hears. A contact
    // remembered from the first step would leave this list empty.
    EXPECT_EQ(stepAndHear(), (Heard{"shot>enemy"}));
}

TEST_F(PhysicsScene, ColliderRemovedDuringDispatchIsSkippedAndForgotten) {
    Entity& shot = circle("shot", {0, 0}, 0.2f);
    Entity& second = box("second", {0.1f, 0});
    recorderOf(shot).reaction = [this, &second](Entity&, Entity&) {
        // The reaction also runs for "first", so the same collider is removed twice; the second
        // call must change nothing.
        scene.physics().remove(colliderOf(second));
    };
    box("first", {-0.1f, 0});
    // registration: shot, second, first; second is removed while (shot, second) is being heard
    EXPECT_EQ(stepAndHear(), (Heard{"shot>second", "shot>first", "first>shot"}));
    EXPECT_EQ(scene.physics().colliderCount(), 2u);
    EXPECT_EQ(stepAndHear(), Heard{});
}

TEST_F(PhysicsScene, ColliderCreatedDuringDispatchJoinsFromTheNextStep) {
    Entity& shot = circle("shot", {0, 0});
    recorderOf(shot).reaction = [this](Entity&, Entity&) {
        // The shot hears the splash too in the second step; without this check it would create
        // another one there.
        if (scene.find("splash")) return;
        circle("splash", {0, 0}, 0.5f);
    };
    box("enemy", {0, 0});
    EXPECT_EQ(stepAndHear(), (Heard{"shot>enemy", "enemy>shot"}));
    // The shot and the enemy still touch and stay silent; only the pairs with the new collider
    // begin.
    EXPECT_EQ(stepAndHear(), (Heard{"shot>splash", "splash>shot", "enemy>splash", "splash>enemy"}));
}

TEST_F(PhysicsScene, DestroyedEntityLeavesTheWorldAtTheEndOfTheFrame) {
    Entity& enemy = box("enemy", {0, 0});
    circle("shot", {5, 5});
    EXPECT_EQ(scene.physics().colliderCount(), 2u);
    scene.destroy(&enemy);
    scene.step();
    EXPECT_EQ(scene.physics().colliderCount(), 1u);
}

TEST_F(PhysicsScene, ClonedColliderIsItsOwnAndTemplateStaysOut) {
    Entity& shotTemplate = circle("shot", {0, 0});
    shotTemplate.setActive(false);
    box("enemy", {0, 0});
    Entity& copy = scene.instantiate(shotTemplate, {0.1f, 0});
    copy.name = "copy";
    // The inactive template still counts: template, enemy and copy.
    EXPECT_EQ(scene.physics().colliderCount(), 3u);
    EXPECT_NE(&colliderOf(copy), &colliderOf(shotTemplate));
    // The template overlaps the enemy as well but stays silent, while the copy made from it is
    // active. The copy registered last, so the enemy hears first.
    EXPECT_EQ(stepAndHear(), (Heard{"enemy>copy", "copy>enemy"}));
}

} // namespace
} // namespace lt
