#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/layout_rect.h"

class Graphic;
class SceneObject;

/// Builds a subtree under `parent` and returns its top object.
using Template = std::function<SceneObject&(SceneObject& parent)>;

/// A named node of a scene: a rectangle with components and children. Children are drawn over their parent,
/// later ones over earlier ones. World space is the screen, in pixels from its lower left corner.
class SceneObject : public Tracked {
 public:
  explicit SceneObject(std::string name);
  ~SceneObject();

  std::string name;
  Vec2 scale{1, 1};
  float rotation = 0;          ///< Degrees, counter-clockwise.
  float opacity = 1;           ///< Of the whole subtree. A faded object still takes taps.
  bool clipsChildren = false;  ///< The subtree is drawn and tapped only inside this rectangle.
  bool blocksTaps = false;     ///< Keeps taps from what lies below, as an object with a `PointerTarget` does.
  bool ignoresLayout = false;  ///< The parent's layout group leaves it alone.

  // The tree.

  SceneObject& AddChild(std::string childName, const LayoutRect& place = {});
  /// Builds a template under this object, whole, and then wakes it.
  SceneObject& Instantiate(const Template& build);
  SceneObject* Parent() const { return parent; }
  const std::vector<SceneObject*>& Children() const { return children; }
  /// Makes it the last child of `newParent`. Its layout rectangle stays, now relative to the new parent.
  void SetParent(SceneObject& newParent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  /// The first descendant of that name, active or not.
  SceneObject* Find(std::string_view descendantName) const;
  /// Whether it is `ancestor` or lies below it.
  bool IsWithin(const SceneObject& ancestor) const;
  std::string Path() const;

  /// Moves it to the top level of the objects that survive scene loads.
  void KeepAcrossScenes();
  /// Removes the subtree at the end of the frame. Until then none of it is created, enabled or started.
  void Destroy();
  bool IsDoomed() const;

  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);

  // Components.

  /// Inside a template or a scene's builder the component sleeps until all is built; elsewhere it wakes here.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// Searches this object and then its descendants, active or not.
  template <class T>
  T* GetInChildren() const {
    if (T* own = Get<T>()) return own;
    for (const SceneObject* child : children) {
      if (T* found = child->GetInChildren<T>()) return found;
    }
    return nullptr;
  }

  template <class T>
  T* GetInParents() const {
    T* own = Get<T>();
    return own || !parent ? own : parent->GetInParents<T>();
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  /// The one image, panel, text or emitter that an object can have.
  Graphic* GetGraphic() const { return graphic; }

  // Geometry.

  const LayoutRect& Layout() const { return layout; }
  void SetLayout(const LayoutRect& value);
  Vec2 AnchoredPosition() const { return layout.anchoredPosition; }
  void SetAnchoredPosition(Vec2 position) { layout.anchoredPosition = position; }
  Vec2 SizeDelta() const { return layout.sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  Vec2 Size() const;
  /// Sets the size delta that gives this size under the present anchors.
  void SetSize(Axis axis, float size);
  void SetScale(float uniform) { scale = {uniform, uniform}; }

  /// Its rectangle in its own space, whose origin is its pivot.
  Rect LocalRect() const;
  /// Its pivot in its parent's space.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  Vec2 WorldPosition() const { return LocalToWorld().origin; }
  void SetWorldPosition(Vec2 position);
  float WorldRotation() const { return parent ? parent->WorldRotation() + rotation : rotation; }
  void SetWorldRotation(float degrees) { rotation += degrees - WorldRotation(); }
  Transform LocalToWorld() const;
  Rect WorldBounds() const { return LocalToWorld().MapBounds(LocalRect()); }

  /// All objects of the process, for finding leaks.
  static int Count();

 private:
  friend class Engine;
  friend class Lifecycle;
  friend class SceneManager;

  Component& Attach(std::unique_ptr<Component> component);
  void Adopt(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> Detach();
  void Wake();
  void RefreshActivity();
  void PropagateActivity(std::vector<Component*>& affected);
  void ForEachInSubtree(const std::function<void(SceneObject&)>& visit);
  void DestroyNow();
  static void DestroyDoomed();

  SceneObject* parent = nullptr;
  std::vector<SceneObject*> children;                       // in drawing order
  std::vector<std::unique_ptr<SceneObject>> ownedChildren;  // in any order
  std::vector<std::unique_ptr<Component>> components;
  Graphic* graphic = nullptr;
  LayoutRect layout;
  bool activeSelf = true;
  bool activeInHierarchy = true;
  bool asleep = false;  // part of a tree that is still being built
  bool doomed = false;
};
