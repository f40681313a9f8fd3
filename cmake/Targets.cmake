# How libraries, programs and test programs are declared. Each takes every .cpp file under its FOLDERS, and:
#   FILES      single source files
#   EXCLUDE    a pattern of paths to leave out
#   PUBLIC     libraries that its users need too
#   PRIVATE    libraries that only it needs
#   PRECOMPILE headers to precompile beside the standard ones
#   OPTIMIZE   optimise in every preset, because the code is too slow without
#   BUILD_TOOL runs as part of the build: always optimised, never instrumented

include(GoogleTest)

function(pirorun_configure target)
    cmake_parse_arguments(arg "OPTIMIZE;BUILD_TOOL" "EXCLUDE" "FOLDERS;FILES;PUBLIC;PRIVATE;PRECOMPILE" ${ARGN})
    list(TRANSFORM arg_FOLDERS APPEND "/*.cpp")
    if(arg_FOLDERS)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDERS})
    endif()
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    target_sources(${target} PRIVATE ${sources} ${arg_FILES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})

    # CMake does not rebuild a precompiled header whose list changes, so the list must not depend on the count.
    list(LENGTH sources source_count)
    if(arg_PRECOMPILE OR source_count GREATER 3)
        target_precompile_headers(${target} PRIVATE ${arg_PRECOMPILE} ${PROJECT_SOURCE_DIR}/cmake/StandardHeaders.h)
    endif()
    if(arg_BUILD_TOOL)
        target_compile_options(${target} PRIVATE -O2)
        return()
    endif()
    if(arg_OPTIMIZE)
        target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O1>)
    endif()
    if(PIRORUN_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all
                                                 -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
    if(PIRORUN_FUZZ)
        target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
endfunction()

# Components and endpoints register themselves from their own files, so a library's object files are all linked in,
# whether or not anything names them.
function(pirorun_library name)
    add_library(${name}-objects OBJECT)
    pirorun_configure(${name}-objects ${ARGN})
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${name}-objects $<TARGET_OBJECTS:${name}-objects>)
endfunction()

function(pirorun_program name)
    add_executable(${name})
    pirorun_configure(${name} ${ARGN})
endfunction()

function(pirorun_tests name)
    pirorun_program(${name} ${ARGN} PRECOMPILE ${PROJECT_SOURCE_DIR}/cmake/TestHeaders.h)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
endfunction()
