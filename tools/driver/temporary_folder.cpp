/*
 * Creates a uniquely named folder on construction and removes it with its contents on destruction.
 */
#include "driver/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "starnolia-XXXXXX";
  // mkdtemp fills in the name in place, so path is set afterwards.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "can't create " + name);
  path = name;
}

TemporaryFolder::~TemporaryFolder() {
  // Taking an error code keeps the destructor from throwing.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}
