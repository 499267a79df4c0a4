# The Debian packages that the project is built on.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(GTest REQUIRED)

foreach(package bullet yaml-cpp sdl2 SDL2_image SDL2_mixer epoxy freetype2 fontconfig libwebpdemux libwebpmux
                libcurl cpp-httplib sqlite3 libsodium)
  pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET ${package})
endforeach()

add_library(recast INTERFACE)
target_link_libraries(recast INTERFACE Recast Detour)
