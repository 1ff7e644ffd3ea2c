find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET re2 libutf8proc)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)

pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)

pkg_check_modules(Fonts REQUIRED IMPORTED_TARGET freetype2 harfbuzz)

pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)

pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)

find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)

pkg_check_modules(Media REQUIRED IMPORTED_TARGET openal vorbisfile theoradec ogg)
