# add_layer(<name> FOLDERS <folder>... [USES <layer>...] [LINKS <library>...])
#
# Makes the static library `<name>` from folders of src/. The build fails when one of its files includes a
# header of a layer that it does not use, directly or through another.
function(add_layer name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;USES;LINKS" ${ARGN})

  set(files)
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(APPEND files ${found})
  endforeach()
  list(FILTER files EXCLUDE REGEX "_main\\.cpp$")

  set(visible ${ARG_FOLDERS})
  foreach(layer IN LISTS ARG_USES)
    get_target_property(folders ${layer} VISIBLE_FOLDERS)
    list(APPEND visible ${folders})
  endforeach()
  list(REMOVE_DUPLICATES visible)

  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.includes-checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DFOLDERS=${ARG_FOLDERS}" "-DVISIBLE=${visible}" -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    DEPENDS ${files} COMMENT "Checking the includes of ${name}" VERBATIM)

  add_library(${name} STATIC ${files} ${stamp})
  set_target_properties(${name} PROPERTIES VISIBLE_FOLDERS "${visible}" LINKER_LANGUAGE CXX)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_USES} ${ARG_LINKS})
  precompile_common_headers(${name})
endfunction()

# precompile_common_headers(<target> [<further header>...])
function(precompile_common_headers target)
  set(headers <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
      <optional> <span> <string> <unordered_map> <vector> <fmt/format.h> <nlohmann/json.hpp> ${ARGN})
  target_precompile_headers(${target} PRIVATE ${headers})

  # ccache hashes this in place of the 100 MB precompiled header, which no two builds make alike.
  file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum
       CONTENT "${headers} ${fmt_VERSION} ${nlohmann_json_VERSION} ${GTest_VERSION}\n")
endfunction()
