#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/picture.h"
#include "platform/scene_object.h"

/// What the game loads by path: the built assets, and the templates that the scenes register.
class Resources {
 public:
  /// The folder of the built assets: beside the program in a build tree, under share/ when installed.
  static const std::filesystem::path& Folder();

  /// The picture of assets/art/<name>.svg, or a country's flag for "Flags/" and its two letters. A missing
  /// picture is a fault and gives nothing; an unknown flag just gives nothing.
  static PictureRef LoadPicture(std::string_view name);
  /// Gives nothing when the bytes are no PNG of a sensible size.
  static PictureRef DecodePicture(std::string bytes);

  static void RegisterTemplate(std::string path, Template build);
  /// An unknown path is a fault and gives an empty template.
  static Template LoadTemplate(std::string_view path);
  /// Answers in the next frame.
  static void LoadTemplateAsync(Owner owner, std::string path, std::function<void(const Template&)> onLoaded);
};
