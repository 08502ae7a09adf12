# Every library comes from the system; scripts/packages.txt names the Debian packages.

find_package(PkgConfig REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
# Beast and Asio, for the local server's HTTP, need only their headers.
find_package(Boost 1.81 REQUIRED)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET bullet freetype2 icu-i18n icu-uc libcrypto libcurl liblzma libzip)
# Its headers are reached as <AL/...>, so only the link needs it.
pkg_check_modules(Sound REQUIRED openal)
# The engine opens the desktop's browser through it, reaching its headers as <SDL2/...>.
pkg_check_modules(Desktop REQUIRED sdl2)
# The tests' own HTTP peer speaks TLS through Asio, which needs libssl as well.
pkg_check_modules(Tls REQUIRED IMPORTED_TARGET libssl)
# The local server decodes bodies in gzip, deflate and brotli.
pkg_check_modules(BodyDecoders REQUIRED IMPORTED_TARGET zlib libbrotlidec)
pkg_check_modules(Books REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Window REQUIRED IMPORTED_TARGET epoxy sdl2 stb)
