/*
 * Builds, steps and frees a tree of entities and runs the hooks of the behaviours attached to
 * them. The tree owns its objects, while behaviours also stand in flat lists of raw pointers that
 * the frame walks; a behaviour remembers its index in them, so it can be taken out without a
 * search. Destroying only queues: the frame's last step runs the closing hooks, empties those
 * slots, frees the memory and then closes the gaps. Whether a walk calls a behaviour hangs on its
 * live_ flag, derived from its entity's activity and its own enabled flag.
 */
#include "platform/core/Scene.h"

#include "platform/base/Log.h"
#include "platform/base/Prefetch.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Collider.h"

#include <algorithm>

namespace lt {

namespace {
// With 20 in the list, turn 0 asks for entry 8 and turn 11 for entry 19; later turns ask for none.
constexpr size_t behaviourLookAhead = 8; // behaviours
} // namespace

// The routine scheduler keeps a reference to time_, so time_ must stay declared before it in the
// class.
Scene::Scene(Services services) : services_(services), routines_(time_), tweens_(time_), pool_(*this) {}

Scene::~Scene() {
    // Free everything without hooks: the game is over, nothing may run any more.
    for (auto& root : roots_)
        tearDown(*root);
    // Members die in reverse order of declaration, which would leave the entities until after
    // physics, tweens and routines; clearing here frees them while those still exist.
    roots_.clear();
}

Entity& Scene::makeEntity(std::string name, Entity* parent, bool activeSelf) {
    auto owned = std::make_unique<Entity>(std::move(name));
    Entity& entity = *owned;
    if (parent) parent->assertChildrenMayChange();
    registerObject(entity, *this);
    entity.parent_ = parent;
    entity.activeSelf_ = activeSelf;
    (parent ? parent->children_ : roots_).push_back(std::move(owned));
    // A root counts as having an active parent, so its own flag alone decides.
    entity.refreshActive(parent ? parent->activeInHierarchy() : true);
    return entity;
}

Entity& Scene::createEntity(std::string name, Entity* parent) {
    return makeEntity(std::move(name), parent, true);
}

// The copy is built inactive and switched on at the end, so every hook of the new tree
// sees the whole tree, parents before children.
Entity& Scene::instantiate(const Entity& original, Vec3 position, Entity* parent) {
    Entity& copy = makeEntity(original.name, parent, false);
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.localScale_ = original.localScale_;
    copy.localRotation_ = original.localRotation_;
    for (const auto& component : original.components_)
        copy.attach(component->clone());
    cloneChildren(original, copy);
    // The root's local position was not copied above because this sets its world position. It
    // comes before setActive so that onCreate and onEnable already find the copy in its place.
    copy.setPosition(position);
    copy.setActive(true);
    return copy;
}

void Scene::cloneChildren(const Entity& original, Entity& copy) {
    for (const auto& child : original.children_) {
        // A child may take its own active flag at once: the copy's root is still inactive, so
        // nothing below it is active in the hierarchy and no hook runs yet.
        Entity& childCopy = makeEntity(child->name, &copy, child->activeSelf_);
        childCopy.tag = child->tag;
        childCopy.layer = child->layer;
        childCopy.localPosition_ = child->localPosition_;
        childCopy.localScale_ = child->localScale_;
        childCopy.localRotation_ = child->localRotation_;
        for (const auto& component : child->components_)
            childCopy.attach(component->clone());
        cloneChildren(*child, childCopy);
    }
}

void Scene::adoptComponent(Component& component) {
    // Registered before attached() runs, because a Ref made from an unregistered object stays
    // empty.
    registerObject(component, *this);
    component.attached();
    if (Behaviour* behaviour = component.asBehaviour()) {
        behaviour->walkSlot_ = behaviours_.size();
        behaviours_.push_back(behaviour);
        behaviour->startSlot_ = unstarted_.size();
        unstarted_.push_back(behaviour);
        behaviour->updates_ = behaviour->hasUpdate();
        if (behaviour->updates_) {
            behaviour->updateSlot_ = updaters_.size();
            updaters_.push_back(behaviour);
        }
        // Comes last because onCreate may attach more behaviours and re-enter this method; by then
        // this one's list entries and slots are complete.
        refreshBehaviour(*behaviour);
    }
}

// Turns the present state into hooks, and does nothing if live_ already matches. A disabled
// behaviour on an active entity still gets onCreate, but no onEnable until it is enabled. Routines
// are stopped here for an inactive entity, not for a behaviour that is merely disabled.
void Scene::refreshBehaviour(Behaviour& behaviour) {
    Entity& entity = behaviour.entity();
    if (!entity.activeInHierarchy()) routines_.stopAll(behaviour);
    if (entity.activeInHierarchy() && !behaviour.created_) {
        behaviour.created_ = true;
        behaviour.onCreate();
    }
    // Read after onCreate, which may itself have switched the entity or the behaviour off.
    const bool live = entity.activeInHierarchy() && behaviour.enabled_;
    if (live == behaviour.live_) return;
    // Set before the hook, so a nested call from inside it compares against the new state and does
    // not repeat it.
    behaviour.live_ = live;
    if (live)
        behaviour.onEnable();
    else
        behaviour.onDisable();
}

void Scene::destroy(Entity* entity) {
    if (!entity || entity->destroyed_) return;
    entity->destroyed_ = true;
    entity->notifyPlacementBelow();
    doomed_.push_back(entity);
}

// Components carry no destroyed mark here, so the queue itself is searched; a second entry would
// point to freed memory during the flush.
void Scene::destroy(Component* component) {
    if (!component ||
        std::find(doomedComponents_.begin(), doomedComponents_.end(), component) != doomedComponents_.end())
        return;
    doomedComponents_.push_back(component);
}

// For "a/b/c" a root named "a" is asked for "b/c". Roots may share a name: if the first lacks the
// rest of the path, the next one is tried.
Entity* Scene::find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name != head) continue;
        if (slash == std::string_view::npos) return root.get();
        if (Entity* found = root->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

size_t Scene::entityCount() const {
    size_t count = 0;
    auto countTree = [&count](const Entity& entity, auto& self) -> void {
        ++count;
        for (const auto& child : entity.children())
            self(*child, self);
    };
    for (const auto& root : roots_)
        countTree(*root, countTree);
    return count;
}

void Scene::step() {
    time_.advance();
    // Goes before updateAll, which passes over behaviours that have not had onStart.
    startPending();
    updateAll();
    stepPhysics();
    routines_.step();
    tweens_.step();
    flushDestroyed();
}

void Scene::stepPhysics() {
    // A nested call would clear listeners_ while the outer hearContact is still walking it.
    if (inContacts_) {
        Log::error("Scene::stepPhysics called from a trigger hook; ignored");
        return;
    }
    inContacts_ = true;
    for (const PhysicsWorld::ContactBegin& begin : physics_.step()) {
        hearContact(begin.first, begin.second);
        hearContact(begin.second, begin.first);
    }
    physics_.endStep();
    inContacts_ = false;
}

// Every body of the scene's world is a collider, which joined it when attached.
void Scene::hearContact(uint32_t self, uint32_t other) {
    PhysicsBody* selfBody = physics_.participant(self);
    PhysicsBody* otherBody = physics_.participant(other);
    if (!selfBody || !otherBody) return;
    Entity& otherEntity = static_cast<Collider*>(otherBody)->entity();
    // The listeners are copied out first because onTrigger may attach components and so grow the
    // list being read. Each is tested again at its turn, since an earlier one may have disabled
    // it.
    listeners_.clear();
    for (const auto& component : static_cast<Collider*>(selfBody)->entity().components_)
        if (Behaviour* behaviour = component->asBehaviour()) listeners_.push_back(behaviour);
    for (Behaviour* listener : listeners_)
        if (listener->isActiveAndEnabled()) listener->onTrigger(otherEntity);
}

// Behaviours created during a walk join the next frame's walk.
template <class Hook> void Scene::forEachLiveBehaviour(const std::vector<Behaviour*>& list, Hook hook) {
    // Walked by index up to the old size: a hook may add behaviours and make the vector
    // reallocate.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        // A crowd's behaviours lie all over the heap: asking for one a few turns ahead
        // hides most of the wait for it.
        if (i + behaviourLookAhead < count) prefetch(list[i + behaviourLookAhead]);
        Behaviour* behaviour = list[i];
        if (behaviour && behaviour->live_) hook(*behaviour);
    }
}

// Only the behaviours not started yet are walked, in creation order; those still waiting
// for their entity to become active keep their places.
void Scene::startPending() {
    // Kept entries move down as the walk goes, and kept never passes i. With A and C live, B
    // inactive and D created by A's onStart, the list A, B, C, D ends as B, D with start slots 0
    // and 1.
    const size_t count = unstarted_.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = unstarted_[i];
        if (!behaviour) continue;
        if (!behaviour->live_) {
            keepUnstarted(*behaviour, kept++);
            continue;
        }
        unstarted_[i] = nullptr;
        // From here on forgetBehaviour leaves startSlot_ alone, as that slot may soon belong to
        // another behaviour.
        behaviour->started_ = true;
        behaviour->onStart();
    }
    // Behaviours created by onStart hooks wait behind the kept ones for the next frame.
    for (size_t i = count; i < unstarted_.size(); ++i)
        if (Behaviour* behaviour = unstarted_[i]) keepUnstarted(*behaviour, kept++);
    unstarted_.resize(kept);
}

void Scene::keepUnstarted(Behaviour& behaviour, size_t slot) {
    unstarted_[slot] = &behaviour;
    behaviour.startSlot_ = slot;
}

// Only behaviours with an onUpdate are walked: for the others the hook does nothing.
void Scene::updateAll() {
    // A behaviour switched on by another's onUpdate is live at once but not started, so its first
    // onUpdate waits until startPending has run onStart in a later frame.
    forEachLiveBehaviour(updaters_, [](Behaviour& b) {
        if (b.started_) b.onUpdate();
    });
}

void Scene::sendPause(bool paused) {
    forEachLiveBehaviour(behaviours_, [paused](Behaviour& b) { b.onApplicationPause(paused); });
}

void Scene::sendFocus(bool focused) {
    forEachLiveBehaviour(behaviours_, [focused](Behaviour& b) { b.onApplicationFocus(focused); });
}

void Scene::sendQuit() {
    forEachLiveBehaviour(behaviours_, [](Behaviour& b) { b.onApplicationQuit(); });
}

// A destroy asked for by onDestroy joins the same flush.
void Scene::flushDestroyed() {
    // Components go before entities: freeing an entity takes its components along and would leave
    // queued pointers to them dangling.
    flushComponents();
    // By index, as onDestroy may append to doomed_. All these hooks run before the loop below
    // frees any entity.
    for (size_t i = 0; i < doomed_.size(); ++i) {
        Entity* entity = doomed_[i];
        auto callOnDestroy = [](Entity& e, auto& self) -> void {
            for (const auto& component : e.components_)
                if (Behaviour* behaviour = component->asBehaviour()) {
                    if (behaviour->live_) behaviour->onDisable();
                    behaviour->live_ = false;
                    behaviour->onDestroy();
                }
            for (const auto& child : e.children_)
                self(*child, self);
        };
        callOnDestroy(*entity, callOnDestroy);
    }
    // Roots leave the scene's list together, in one pass over it; the list is long.
    bool rootsDoomed = false;
    for (Entity* entity : doomed_) {
        if (!entity->registered()) continue; // already gone with a destroyed parent
        if (!entity->parent_) {
            tearDown(*entity);
            rootsDoomed = true;
            continue;
        }
        auto& siblings = entity->parent_->children_;
        auto it =
            std::find_if(siblings.begin(), siblings.end(), [entity](auto& e) { return e.get() == entity; });
        if (it == siblings.end()) continue;
        tearDown(*entity);
        siblings.erase(it);
    }
    // tearDown released the slots of the doomed roots, so being unregistered is what marks them
    // for removal.
    if (rootsDoomed) std::erase_if(roots_, [](const auto& root) { return !root->registered(); });
    doomed_.clear();
    compactBehaviours();
}

void Scene::flushComponents() {
    for (size_t i = 0; i < doomedComponents_.size(); ++i) {
        Component* component = doomedComponents_[i];
        // Fetched now because the erase at the end of the turn frees the component, and the
        // entity's list is needed for it.
        Entity& entity = component->entity();
        if (Behaviour* behaviour = component->asBehaviour()) {
            if (behaviour->live_) behaviour->onDisable();
            behaviour->live_ = false;
            behaviour->onDestroy();
            forgetBehaviour(*behaviour);
        }
        component->detached();
        releaseObject(*component);
        std::erase_if(entity.components_, [component](auto& c) { return c.get() == component; });
    }
    doomedComponents_.clear();
}

// Releases the slots of a subtree so its refs read empty; the memory goes with its owner.
void Scene::tearDown(Entity& entity) {
    for (auto& child : entity.children_)
        tearDown(*child);
    for (auto& component : entity.components_) {
        if (Behaviour* behaviour = component->asBehaviour()) forgetBehaviour(*behaviour);
        component->detached();
        releaseObject(*component);
    }
    releaseObject(entity);
}

// Nulls the entries instead of erasing them, so the slots stored in other behaviours stay right
// until compactBehaviours renumbers them.
void Scene::forgetBehaviour(Behaviour& behaviour) {
    if (!behaviour.started_) unstarted_[behaviour.startSlot_] = nullptr;
    behaviours_[behaviour.walkSlot_] = nullptr;
    if (behaviour.updates_) updaters_[behaviour.updateSlot_] = nullptr;
    behaviourHoles_ = true;
}

// Shifts entries, so it must not run during a walk; the flush calls it at its end. A list of A,
// null, C becomes A, C, and C's walkSlot_ goes from 2 to 1. Gaps in unstarted_ are left to
// startPending, which closes them and resets the start slots itself.
void Scene::compactBehaviours() {
    if (!behaviourHoles_) return;
    std::erase(behaviours_, nullptr);
    for (size_t i = 0; i < behaviours_.size(); ++i)
        behaviours_[i]->walkSlot_ = i;
    std::erase(updaters_, nullptr);
    for (size_t i = 0; i < updaters_.size(); ++i)
        updaters_[i]->updateSlot_ = i;
    behaviourHoles_ = false;
}

} // namespace lt
