#pragma once

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lt {

class Scene;

// An object of the scene: name, tag, layer, active flag, a place in the hierarchy,
// a transform and components. Owned by its parent, or by the scene at the root.
class Entity : public Object {
public:
    // Lists in recycled memory: enemies and their shots are made and dropped all through a battle.
    using Children = std::vector<std::unique_ptr<Entity>, RecycledAllocator<std::unique_ptr<Entity>>>;
    using Components = std::vector<std::unique_ptr<Component>, RecycledAllocator<std::unique_ptr<Component>>>;

private:
    // What the physics step and the walks of every frame read of a crowd's entities comes
    // first, side by side, so that an entity costs them one cache line or two, not three.
    Entity* parent_ = nullptr;
    Vec3 localPosition_{};
    Vec3 localScale_{1, 1, 1};
    float localRotation_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;

public:
    int layer = 0;
    std::string name;
    std::string tag;

    explicit Entity(std::string name_ = {}) : name(std::move(name_)) {}
    Entity(const Entity&) = delete;
    ~Entity() override;

    // Hierarchy
    Entity* parent() const { return parent_; }
    const Children& children() const { return children_; }
    Entity* child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    // Finds a descendant by a path of names separated by '/', such as "Turret/FirePoint".
    Entity* find(std::string_view path) const;
    // Moves this entity under newParent (nullptr: the scene's root), keeping its world position.
    void setParent(Entity* newParent);

    // Activity
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    // Destroy was asked for; the entity goes away at the end of the frame.
    bool destroyed() const { return destroyed_; }

    // Transform: position and rotation are in world space unless named local.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    float localRotation() const { return localRotation_; } // degrees about z
    void setLocalRotation(float degrees) { localRotation_ = degrees; }
    // A root's transform is its local one, read in line: most of a crowd are roots, and a
    // call for each of their reads costs more than the read.
    Vec3 position() const { return parent_ ? parent_->toWorld(localPosition_) : localPosition_; }
    void setPosition(Vec3 world) { localPosition_ = parent_ ? parent_->toLocal(world) : world; }
    float rotation() const { return parentRotation() + localRotation_; }
    void setRotation(float degrees) { localRotation_ = degrees - parentRotation(); }
    Vec3 lossyScale() const { return parent_ ? parentedScale() : localScale_; }
    Vec3 right() const;
    void setRight(Vec3 direction);
    void translate(Vec3 worldDelta) { setPosition(position() + worldDelta); }
    // Rotates the entity about an axis through a point; the game's axes are ±z.
    void rotateAround(Vec3 point, Vec3 axis, float degrees);
    Vec3 toWorld(Vec3 local) const;
    Vec3 toLocal(Vec3 world) const;

    // Components
    template <class T, class... Args> T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    template <class T> T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = c->template as<T>()) return t;
        return nullptr;
    }
    template <class T> void getComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = c->template as<T>()) out.push_back(t);
    }
    template <class T> T* getComponentInChildren() const {
        if (T* own = getComponent<T>()) return own;
        for (const auto& child : children_)
            if (T* found = child->getComponentInChildren<T>()) return found;
        return nullptr;
    }
    template <class T> void getComponentsInChildren(std::vector<T*>& out) const {
        getComponents(out);
        for (const auto& child : children_)
            child->getComponentsInChildren(out);
    }
    const Components& components() const { return components_; }

private:
    friend class Scene;
    void attach(std::unique_ptr<Component> component);
    void refreshActive(bool parentActive);
    void assertChildrenMayChange() const;
    void notifyBehaviours();
    void notifyPlacement();
    void notifyPlacementBelow();
    float parentRotation() const { return parent_ ? parent_->rotation() : 0.0f; }
    Vec3 parentedScale() const;

    Children children_;
    Components components_;
    int childWalks_ = 0; // inside refreshActive's walk of the children
};

} // namespace lt
