#pragma once

#include <string>
#include <string_view>

#include "platform/color.h"
#include "platform/scene_object.h"

class Text;

/// A name editor that only previews a name, without emoji. No screen uses it.
class QBEditUserName : public Component {
 public:
  static constexpr int MaxNameLength = 18;

  Text* nameHolder = nullptr;
  SceneObject* spinner = nullptr;

  static std::string CheckNameForLength(std::string_view name);
  void UpdateDisplayName(std::string_view newDisplayName) const;
  void OnSuccess() const;
  void OnFailure();

 private:
  void OnCreate() override;

  Color savedColor;
};
