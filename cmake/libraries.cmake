# The third-party libraries, all from Debian 12; tools/packages.txt names their packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(date REQUIRED)
find_package(CLI11 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(Boost 1.81 REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(PANGO REQUIRED IMPORTED_TARGET pangocairo)
pkg_check_modules(PIXELS REQUIRED IMPORTED_TARGET pixman-1 libpng)
pkg_check_modules(EBUR128 REQUIRED IMPORTED_TARGET libebur128)  # levels the sounds, at build time

# SQLiteCpp is static, so it must come before sqlite3.
find_library(SQLITECPP_LIBRARY SQLiteCpp REQUIRED)
find_library(SQLITE_LIBRARY sqlite3 REQUIRED)
add_library(sqlite INTERFACE)
target_link_libraries(sqlite INTERFACE ${SQLITECPP_LIBRARY} ${SQLITE_LIBRARY})
