#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/color.h"
#include "platform/scene_object.h"

class Text;
struct KeyboardSession;

/// The editor of the player's display name.
class EditName : public Component {
 public:
  static constexpr int MaxNameLength = 15;
  static inline Event<> OnEditUserName;

  Text* nameHolder = nullptr;
  SceneObject* spinner = nullptr;
  SceneObject* touchblocker = nullptr;

  /// The first 15 characters, none of them split.
  static std::string CheckNameForLength(std::string_view name);
  /// Writes anybody's name into a text: cut to length, with its tags not obeyed.
  static void ShowName(Text& text, std::string_view name, Color color = Color::White());

  void EditButtonPressed();
  void CloseButtonPressed() { Object().SetActive(false); }
  void UpdateDisplayName(const std::string& newDisplayName);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnAccepted() const;
  void OnRefused();
  void ResetName() const;

  std::shared_ptr<KeyboardSession> keyboard;  // while it is open
};
