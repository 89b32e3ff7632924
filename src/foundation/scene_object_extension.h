/*
 * Inline shortcuts over platform objects, each a thin step with no state of its own.
 */
#pragma once

#include <string>
#include <utility>

#include "platform/device.h"
#include "platform/picture.h"
#include "platform/pointer_target.h"
#include "platform/scene_object.h"
#include "platform/services.h"

namespace SceneObjectExtension {

inline void ActivateIfInactive(SceneObject& object) {
  // The test looks at the whole hierarchy and not at the object's own switch, so an object under
  // an inactive parent gets the call even if it is switched on itself.
  if (!object.ActiveInHierarchy()) object.SetActive(true);
}

inline void DeactivateIfActive(SceneObject& object) {
  // Under an inactive parent nothing is called, and the object's own switch stays as it was.
  if (object.ActiveInHierarchy()) object.SetActive(false);
}

template <class T>
T& AddOrGetComponent(SceneObject& object) {
  // Get gives null when the component is absent, and only then is one added, so repeated calls
  // don't pile up duplicates.
  T* existing = object.Get<T>();
  return existing ? *existing : object.Add<T>();
}

}  // namespace SceneObjectExtension

namespace PointerEventExtension {

/// `eventTriggerType` is one of the trigger's events, such as `&PointerTrigger::onTap`.
inline void AddEvent(PointerTrigger& eventTrigger, Event<PointerEvent> PointerTrigger::*eventTriggerType,
                     Action toCall) {
  (eventTrigger.*eventTriggerType).AddListener(std::move(toCall));
}

}  // namespace PointerEventExtension

namespace TextureExtension {

inline Rect GetRect(const Picture& texture) { return {{}, texture.size}; }

}  // namespace TextureExtension

namespace ClipboardExtension {

inline void CopyToClipboard(const std::string& str) { Services::Get<Device>().SetClipboard(str); }

}  // namespace ClipboardExtension
