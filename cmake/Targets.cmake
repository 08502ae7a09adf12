# Sets `result` to every .cpp file in and below `folder`. New files are picked up by the next build.
function(harrowfen_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Compiles `target` behind the shared precompiled header.
function(harrowfen_use_precompiled_header target)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()
