# One precompiled header serves every target of the game and its tools.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled STATIC ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_include_directories(precompiled PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(precompiled PUBLIC fmt::fmt glm::glm nlohmann_json::nlohmann_json)
target_precompile_headers(precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)

# strandix_library(<name> <folder> [<library>...]): every source of the folder but main.cpp.
function(strandix_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(${name} PUBLIC precompiled ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# strandix_program(<name> <source> [<library>...])
function(strandix_program name source)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE precompiled ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
