/*
 * Edits the object tree and answers lookups by name path and by component type. setParent updates
 * both sides of a parent link, while activation changes and new components are handed on to the
 * World. Name lookups pass over objects that are being destroyed and type lookups pass over such
 * components, so callers stop finding them before the memory is gone.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

#include <algorithm>

namespace gf {

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(&world) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  // For a template only the flag changes; for a live object the world is told, since the
  // children's active state depends on it too.
  if (!template_) world_->onActiveChanged(*this);
}

void GameObject::setParent(GameObject* p, bool keepWorld) {
  if (p == parent_ || p == this) return;
  // Walking up from the new parent must not meet this object, or the tree would become a loop and
  // walks such as path() would never end.
  for (GameObject* a = p; a; a = a->parent_)
    if (a == this) {
      Log::errorf("cannot parent '{}' under its own descendant '{}'", name, p->name);
      return;
    }
  // The world pose is read while the old parent is still linked; after the relink the same calls
  // would answer relative to the new one.
  const glm::vec3 pos = transform_->position();
  const glm::quat rot = transform_->rotation();
  const glm::vec3 scale = transform_->lossyScale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = p;
  if (p) p->children_.push_back(this);
  if (keepWorld) {
    transform_->setPosition(pos);
    transform_->setRotation(rot);
    const glm::vec3 ps = p ? p->transform().lossyScale() : glm::vec3(1);
    // A world scale of 2 under a parent of scale 4 gives a local 0.5; the floor prevents a
    // division by zero.
    transform_->localScale = scale / glm::max(ps, glm::vec3(1e-6f));
  }
  transform_->noteMoved(Transform::kReparented);
  if (!template_) world_->onActiveChanged(*this);
}

GameObject* GameObject::child(const std::string& n) const {
  for (GameObject* c : children_)
    if (c->name == n && !c->destroying_) return c;
  return nullptr;
}

GameObject* GameObject::find(const std::string& path) const {
  const GameObject* cur = this;
  size_t start = 0;
  while (cur && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    // Empty parts are skipped, so "" yields this object and "a//b/" means "a/b"; a missing step
    // makes cur null and ends the loop.
    if (!part.empty()) cur = cur->child(part);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<GameObject*>(cur);
}

std::string GameObject::path() const {
  std::string p = name;
  for (GameObject* a = parent_; a; a = a->parent_) p = a->name + "/" + p;
  return p;
}

Component* GameObject::addComponent(const TypeInfo& type) {
  if (!type.create) {
    Log::errorf("cannot add component {}: the type is abstract", type.name);
    return nullptr;
  }
  Component* c = type.create();
  world_->attachComponent(*this, c);
  return c;
}

Component* GameObject::getComponent(const TypeInfo& type) const {
  for (auto& c : components_)
    if (!c->destroying_ && c->type().isA(type)) return c.get();
  return nullptr;
}

void GameObject::collectInChildren(const TypeInfo& type, bool includeInactive,
                                   const std::function<void(Component*)>& out) const {
  // Templates are exempt because activeInHierarchy_ starts false and setActive never reports them
  // to the world.
  if (!includeInactive && !activeInHierarchy_ && !template_) return;
  for (auto& c : components_)
    if (!c->destroying_ && c->type().isA(type)) out(c.get());
  for (GameObject* ch : children_) ch->collectInChildren(type, includeInactive, out);
}

Component* GameObject::getComponentInChildren(const TypeInfo& type, bool includeInactive) const {
  Component* found = nullptr;
  // Breadth does not matter for the game; depth-first from this object.
  collectInChildren(type, includeInactive, [&](Component* c) {
    if (!found) found = c;
  });
  return found;
}

}  // namespace gf
