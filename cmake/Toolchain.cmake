# Language level, warnings and code generation, the same for every target.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC below 13 destroys temporaries inside co_yield twice. Use Clang 19: cmake --preset dev")
endif()

option(HARROWFEN_DEBUG "Keep debug-only logging and assertions (VANT_DEBUG)" OFF)
set(HARROWFEN_SANITIZERS "" CACHE STRING "Comma-separated list for -fsanitize=")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# A fight must play out bit for bit the same in every build, so floating-point operations are never fused.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off -pthread)
add_link_options(-pthread)

if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Designated initialisers leave out the fields whose defaults are wanted.
    add_compile_options(-Wno-missing-designated-field-initializers "SHELL:-Xclang -fno-pch-timestamp")
    # The std::stable_sort of libstdc++ 12 calls a function that the same library marks as deprecated.
    add_compile_options(-Wno-deprecated-declarations)
endif()

if(HARROWFEN_DEBUG)
    add_compile_definitions(VANT_DEBUG _GLIBCXX_ASSERTIONS)
endif()

if(HARROWFEN_SANITIZERS)
    add_compile_options(-fsanitize=${HARROWFEN_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${HARROWFEN_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)
