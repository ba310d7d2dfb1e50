/*
 * Declares the node type of the scene tree, with typed component lookups layered over untyped
 * ones. The templates pass T::staticType() down and cast the result, which is sound because
 * TypeInfo::isA has already matched it. The constructor is private and World is a friend, so
 * objects come into being through the world. The Component lookups at the end forward to the
 * object the component is attached to.
 */
#pragma once

#include "platform/core/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace gf {

class Transform;
class World;

// A scene object: a name, a tag, an active flag, a place in the hierarchy and
// a list of components (a Transform first). Owned by the World.
class GameObject : public Object {
 public:
  ~GameObject() override;

  // Serves as a path step in child() and find(), so a name containing '/' cannot be reached by
  // find().
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  World& world() const { return *world_; }
  Transform& transform() const { return *transform_; }

  bool activeSelf() const { return activeSelf_; }
  // Unlike activeSelf(), which is just this object's own switch, this is the flag the world
  // maintains and the child lookups test.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  GameObject* parent() const { return parent_; }
  // The reference is to the live list: reparenting a child while iterating over it invalidates the
  // iteration.
  const std::vector<GameObject*>& children() const { return children_; }
  // Keeps the world position when `keepWorld` is true.
  void setParent(GameObject* parent, bool keepWorld = true);
  GameObject* child(const std::string& name) const;
  // "a/b/c" relative to this object.
  GameObject* find(const std::string& path) const;
  std::string path() const;

  bool isTemplate() const { return template_; }
  bool isDestroying() const { return destroying_; }
  int sceneId() const { return sceneId_; }
  bool compareTag(const std::string& t) const { return tag == t; }

  template <class T>
  T* addComponent();
  Component* addComponent(const TypeInfo& type);

  template <class T>
  T* getComponent() const {
    // A null result passes through the cast unchanged.
    return static_cast<T*>(getComponent(T::staticType()));
  }
  Component* getComponent(const TypeInfo& type) const;
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroying_ && c->type().isA(T::staticType())) out.push_back(static_cast<T*>(c.get()));
    return out;
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    return static_cast<T*>(getComponentInChildren(T::staticType(), includeInactive));
  }
  Component* getComponentInChildren(const TypeInfo& type, bool includeInactive) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren(T::staticType(), includeInactive,
                      [&](Component* c) { out.push_back(static_cast<T*>(c)); });
    return out;
  }
  template <class T>
  T* getComponentInParent() const {
    // The search begins with this object itself and takes no account of active flags.
    for (const GameObject* g = this; g; g = g->parent_)
      if (auto* c = g->getComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Component;
  GameObject(World& world, std::string name);
  void collectInChildren(const TypeInfo& type, bool includeInactive,
                         const std::function<void(Component*)>& out) const;

  World* world_;
  // Null after construction, and transform() dereferences it unchecked, so a Transform must be
  // attached before anything asks for it.
  Transform* transform_ = nullptr;
  GameObject* parent_ = nullptr;
  // Plain pointers to objects owned elsewhere; each entry's parent_ points back here, and
  // setParent changes both sides together.
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool template_ = false;
  bool destroying_ = false;
  int sceneId_ = 0;
  int32_t slot_ = -1;  // index in the world's object list
};

template <class T>
T* GameObject::addComponent() {
  return static_cast<T*>(addComponent(T::staticType()));
}

// Defined here rather than in Component.h because the bodies need the complete GameObject, which
// that header only forward-declares.
template <class T>
T* Component::getComponent() const {
  return gameObject_->getComponent<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
  return gameObject_->getComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent() const {
  return gameObject_->getComponentInParent<T>();
}

}  // namespace gf
