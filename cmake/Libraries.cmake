# The installed libraries. glm, stb, CLI11 and msgpack are headers only and need no target.

find_package(PkgConfig REQUIRED)

# The network opens libcurl itself; only its header is needed here.
pkg_check_modules(Curl REQUIRED libcurl)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(Fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(Fonts REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Icu REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(Pugixml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(SdlCore REQUIRED IMPORTED_TARGET sdl2)
# The sound opens SDL_mixer itself; only its header is needed here.
pkg_check_modules(SdlMixer REQUIRED SDL2_mixer)
pkg_check_modules(Sndfile REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(Svg REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Zlib REQUIRED IMPORTED_TARGET zlib)

find_package(litehtml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
