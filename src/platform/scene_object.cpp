/*
 * Keeps the tree of scene objects: who owns whom, what is awake, active or doomed, and where each
 * rectangle lies. Components enter through Attach(), and whole subtrees are brought up to date by
 * Wake() and RefreshActivity(), which settle the flags first and then call
 * Lifecycle::Synchronize(). Trees begun inside Instantiate() wait in one shared list until the
 * outermost template has returned, and objects given to Destroy() wait in another until
 * DestroyDoomed(). Positions and sizes are worked out on demand by walking up the parents.
 */
#include "platform/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/graphic.h"
#include "platform/layout.h"
#include "platform/lifecycle.h"
#include "platform/scene_manager.h"

namespace {

int objectCount = 0;
int buildDepth = 0;  // the templates that are being built, one within the other
std::vector<Ref<SceneObject>> sleepingTrees;
std::vector<Ref<SceneObject>> doomedObjects;

struct BuildScope {
  BuildScope() { ++buildDepth; }
  ~BuildScope() { --buildDepth; }
};

// The list is swapped out first, since a waking component may instantiate another template, which
// fills and empties the list anew. A tree may also have gone by its turn.
void ForEachSleepingTree(void (SceneObject::*settle)()) {
  for (const Ref<SceneObject>& tree : std::exchange(sleepingTrees, {})) {
    if (tree) (*tree.*settle)();
  }
}

}  // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) { ++objectCount; }

SceneObject::~SceneObject() { --objectCount; }

int SceneObject::Count() { return objectCount; }

SceneObject& SceneObject::AddChild(std::string childName, const LayoutRect& place) {
  auto owned = std::make_unique<SceneObject>(std::move(childName));
  SceneObject& child = *owned;
  child.layout = place;
  child.activeInHierarchy = activeInHierarchy;
  child.asleep = buildDepth > 0;
  // Only the top of a sleeping tree is listed, as Wake() covers what is below. If a template adds
  // A to an awake parent and B to A, only A is listed.
  if (child.asleep && !asleep) sleepingTrees.emplace_back(&child);
  Adopt(std::move(owned));
  return child;
}

SceneObject& SceneObject::Instantiate(const Template& build) {
  SceneObject* built = nullptr;
  try {
    // The scope ends with the try block, and on a throw before the handler runs. Depth 0 below
    // therefore means the outermost template; a nested one leaves waking and cleaning up to it.
    const BuildScope scope;
    built = &build(*this);
  } catch (...) {
    // A half-wired tree would be woken with the next template, and follow its missing pointers.
    if (buildDepth == 0) ForEachSleepingTree(&SceneObject::Destroy);
    throw;
  }
  if (buildDepth == 0) ForEachSleepingTree(&SceneObject::Wake);
  return *built;
}

// Clears the flag in the whole subtree before the first component is synchronized, parents ahead
// of their children, so that no callback meets a half-sleeping tree.
void SceneObject::Wake() {
  std::vector<Component*> woken;
  ForEachInSubtree([&](SceneObject& object) {
    object.asleep = false;
    for (const auto& component : object.components) woken.push_back(component.get());
  });
  for (Component* component : woken) Lifecycle::Synchronize(*component);
}

void SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  child->parent = this;
  children.push_back(child.get());
  ownedChildren.push_back(std::move(child));
  LayoutRule::Invalidate();
}

// Hands the ownership to the caller; dropping the result deletes the whole subtree. The object
// must have a parent.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  const auto slot = std::ranges::find(parent->ownedChildren, this, &std::unique_ptr<SceneObject>::get);
  std::unique_ptr<SceneObject> self = std::move(*slot);
  parent->ownedChildren.erase(slot);
  std::erase(parent->children, this);
  parent = nullptr;
  LayoutRule::Invalidate();
  return self;
}

void SceneObject::SetParent(SceneObject& newParent) {
  // Without this check the object would end up owning itself, cut off from the world.
  if (newParent.IsWithin(*this)) throw std::logic_error(Path() + " can't be put under itself");
  newParent.Adopt(Detach());
  RefreshActivity();
}

int SceneObject::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  std::vector<SceneObject*>& siblings = parent->children;
  std::erase(siblings, this);
  // The index counts among the other siblings, as this one is already taken out. From A, B, C,
  // moving A to 1 gives B, A, C, and moving it to 9 gives B, C, A.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  LayoutRule::Invalidate();
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent->children.size())); }

// Goes depth first: a match deep below the first child is found before a second child of that
// name.
SceneObject* SceneObject::Find(std::string_view descendantName) const {
  for (SceneObject* child : children) {
    if (child->name == descendantName) return child;
    if (SceneObject* found = child->Find(descendantName)) return found;
  }
  return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

// Leaves out the topmost object: a Button in the scene Menu gives Menu/Button.
std::string SceneObject::Path() const {
  return parent && parent->parent ? parent->Path() + "/" + name : name;
}

void SceneObject::ForEachInSubtree(const std::function<void(SceneObject&)>& visit) {
  visit(*this);
  for (SceneObject* child : children) child->ForEachInSubtree(visit);
}

void SceneObject::KeepAcrossScenes() {
  if (!IsWithin(SceneManager::Persistent())) SetParent(SceneManager::Persistent());
}

void SceneObject::Destroy() {
  if (!std::exchange(doomed, true)) doomedObjects.emplace_back(this);
}

bool SceneObject::IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }

// The order matters: components are synchronized with the inactive state, then told of their
// destruction while the subtree still hangs in its place, and only then does the dropped result of
// Detach() delete it.
void SceneObject::DestroyNow() {
  doomed = true;
  SetActive(false);
  std::vector<Component*> leaving;
  ForEachInSubtree([&](SceneObject& object) {
    for (const auto& component : object.components) leaving.push_back(component.get());
  });
  for (Component* component : leaving) Lifecycle::NotifyDestroyed(*component);
  Detach();
}

void SceneObject::DestroyDoomed() {
  for (std::size_t i = 0; i < doomedObjects.size(); ++i) {  // one destruction may doom further objects
    // Empty if the object has already gone, for instance along with a doomed ancestor.
    if (SceneObject* object = doomedObjects[i].Get()) object->DestroyNow();
  }
  doomedObjects.clear();
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(activeSelf, active) == active) return;
  LayoutRule::Invalidate();
  RefreshActivity();
}

void SceneObject::RefreshActivity() {
  // All flags are settled before any callback runs, so that each callback sees the whole change.
  std::vector<Component*> affected;
  PropagateActivity(affected);
  for (Component* component : affected) Lifecycle::Synchronize(*component);
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
  const bool active = activeSelf && (!parent || parent->activeInHierarchy);
  // Where the flag stays the same, nothing below can change either. Reactivating a parent thus
  // passes over a child that was switched off itself, with all its descendants.
  if (std::exchange(activeInHierarchy, active) == active) return;
  for (const auto& component : components) affected.push_back(component.get());
  for (SceneObject* child : children) child->PropagateActivity(affected);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  if (auto* drawn = dynamic_cast<Graphic*>(component.get())) {
    // Checked before anything is stored, so a refused graphic leaves the object as it was.
    if (graphic) throw std::logic_error(Path() + " has a graphic already");
    graphic = drawn;
  }
  Component& attached = *components.emplace_back(std::move(component));
  attached.object = this;
  Lifecycle::Synchronize(attached);
  return attached;
}

void SceneObject::SetLayout(const LayoutRect& value) {
  if (std::exchange(layout, value) != value) LayoutRule::Invalidate();
}

void SceneObject::SetSizeDelta(Vec2 sizeDelta) {
  if (std::exchange(layout.sizeDelta, sizeDelta) != sizeDelta) LayoutRule::Invalidate();
}

// With both anchors in one point the size delta is the size, and the parent need not be asked.
Vec2 SceneObject::Size() const {
  return !parent || layout.anchorMin == layout.anchorMax ? layout.sizeDelta : layout.SizeIn(parent->Size());
}

void SceneObject::SetSize(Axis axis, float size) {
  const float span = layout.anchorMax[axis] - layout.anchorMin[axis];
  Vec2 sizeDelta = layout.sizeDelta;
  // Takes off what the anchors contribute: for a width of 500 with anchors at 0.25 and 0.75 in a
  // parent 800 wide, the delta is 500 - 0.5 * 800 = 100.
  sizeDelta[axis] = parent && span != 0 ? size - span * parent->Size()[axis] : size;
  SetSizeDelta(sizeDelta);
}

Rect SceneObject::LocalRect() const { return layout.RectOfSize(Size()); }

Vec2 SceneObject::LocalPosition() const {
  return layout.AnchorIn(parent ? parent->LocalRect() : Rect{}) + layout.anchoredPosition;
}

void SceneObject::SetLocalPosition(Vec2 position) {
  layout.anchoredPosition = position - layout.AnchorIn(parent ? parent->LocalRect() : Rect{});
}

void SceneObject::SetWorldPosition(Vec2 position) {
  SetLocalPosition(parent ? parent->LocalToWorld().Inverse().Map(position) : position);
}

// Nothing is cached, so each call walks up to the root.
Transform SceneObject::LocalToWorld() const {
  const Transform local = Transform::From(LocalPosition(), rotation, scale);
  return parent ? parent->LocalToWorld() * local : local;
}
