# Build settings and helper functions shared by every module.
#
# Two trees are built from one source: the Windows tree (SV_WINDOWS, cross-built with
# MinGW-w64, tests run under Wine) and the native tree (the portable cores only, with
# AddressSanitizer and UndefinedBehaviorSanitizer, or with ThreadSanitizer under SV_TSAN).

if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    set(SV_WINDOWS ON)
else()
    set(SV_WINDOWS OFF)
endif()

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

find_program(SV_CCACHE ccache)
if(SV_CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER ${SV_CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${SV_CCACHE})
endif()

add_compile_options(-Wall -Wextra -Wno-unused-parameter)

if(SV_WINDOWS)
    # ANSI build. The headers declare only what the oldest Windows a folder serves has:
    # Windows 2000 unless the folder says otherwise (sv_windows_version), so a call that a
    # system lacks does not compile where the program would not load there.
    add_compile_definitions(NOMINMAX)
    set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    set(SV_TEST_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    # What ships (cmake/Release.cmake).
    set(SV_RELEASE_DIR ${CMAKE_BINARY_DIR}/release)
    # Shared libraries are named as the system names them ("OrvMedia.dll"), not "libOrvMedia.dll".
    set(CMAKE_SHARED_LIBRARY_PREFIX "")
    set(CMAKE_SHARED_MODULE_PREFIX "")
else()
    option(SV_SANITIZE "Build the native tree with AddressSanitizer and UBSan" ON)
    # ThreadSanitizer cannot share a program with AddressSanitizer, so it builds a tree of its
    # own (./test's build/tsan) in their place.
    option(SV_TSAN "Build the native tree with ThreadSanitizer instead" OFF)
endif()
if(NOT SV_WINDOWS AND SV_TSAN)
    set(SV_SANITIZE_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
elseif(NOT SV_WINDOWS AND SV_SANITIZE)
    set(SV_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
endif()
if(SV_SANITIZE_FLAGS)
    add_compile_options(${SV_SANITIZE_FLAGS})
    add_link_options(${SV_SANITIZE_FLAGS})
endif()
if(NOT SV_WINDOWS)
    set(SV_TEST_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
endif()

# sv_windows_version(winnt ie): the oldest Windows (0x0500 Windows 2000, 0x0501 XP, 0x0601
# Windows 7) and common-controls level that the calling folder and the folders below it serve,
# their tests included: a test sees the same declarations, and so the same structure sizes, as
# the code it links.
function(sv_windows_version winnt ie)
    if(NOT SV_WINDOWS)
        return()
    endif()
    get_property(defs DIRECTORY PROPERTY COMPILE_DEFINITIONS)
    list(FILTER defs EXCLUDE REGEX "^(_WIN32_WINNT|WINVER|_WIN32_IE)=")
    list(APPEND defs _WIN32_WINNT=${winnt} WINVER=${winnt} _WIN32_IE=${ie})
    set_property(DIRECTORY PROPERTY COMPILE_DEFINITIONS ${defs})
endfunction()
sv_windows_version(0x0500 0x0500)

set(SV_RESULTS_DIR ${CMAKE_BINARY_DIR}/test-results)
file(MAKE_DIRECTORY ${SV_RESULTS_DIR})

# GoogleTest from Debian's source package, built with the tree's own compiler.
set(SV_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest source tree")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(${SV_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/_googletest EXCLUDE_FROM_ALL SYSTEM)

set(SV_WINE_RUNNER ${CMAKE_SOURCE_DIR}/tools/wine/run-test.sh)

# sv_add_test(name SOURCES ... [LIBS ...] [WINDOWS_ONLY] [NO_GTEST_MAIN] [WINVER ver] [SERIAL])
#
# One test executable, run once by CTest. Portable tests build in both trees; WINDOWS_ONLY
# ones only in the Windows tree. Under Wine the executable runs in the tree's private
# prefix; WINVER pins the Windows version Wine reports to that one executable.
function(sv_add_test name)
    cmake_parse_arguments(T "WINDOWS_ONLY;NO_GTEST_MAIN;SERIAL" "WINVER" "SOURCES;LIBS" ${ARGN})
    if(T_WINDOWS_ONLY AND NOT SV_WINDOWS)
        return()
    endif()
    add_executable(${name} ${T_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SV_TEST_OUTPUT_DIRECTORY})
    if(T_NO_GTEST_MAIN)
        target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
    else()
        target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    endif()
    set(xml ${SV_RESULTS_DIR}/${name}.xml)
    if(SV_WINDOWS)
        add_test(NAME ${name}
                 COMMAND ${SV_WINE_RUNNER} $<TARGET_FILE:${name}> --gtest_output=xml:Z:${xml})
        set(env "SV_WINE_BUILD_DIR=${CMAKE_BINARY_DIR}")
        if(T_WINVER)
            list(APPEND env "SV_WINVER=${T_WINVER}")
        endif()
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
    else()
        add_test(NAME ${name} COMMAND ${name} --gtest_output=xml:${xml})
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
    if(T_SERIAL)
        set_tests_properties(${name} PROPERTIES RUN_SERIAL ON)
    endif()
endfunction()

# sv_portable_library(name SOURCES ...): a library that includes no <windows.h>, built in
# both trees so its tests also run natively under the sanitizers.
function(sv_portable_library name)
    cmake_parse_arguments(L "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${L_SOURCES})
    target_link_libraries(${name} PUBLIC ${L_LIBS})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# sv_folder_library(name [PORTABLE src...] [WINDOWS src...] [LIBS lib...] [WINDOWS_LIBS lib...])
#
# A folder's one library. Its portable sources build in both trees, so their tests also run
# natively under the sanitizers; its Win32 sources join them in the Windows tree. A folder with
# only Win32 sources has no library in the native tree.
function(sv_folder_library name)
    cmake_parse_arguments(L "" "" "PORTABLE;WINDOWS;LIBS;WINDOWS_LIBS" ${ARGN})
    set(sources ${L_PORTABLE})
    if(SV_WINDOWS)
        list(APPEND sources ${L_WINDOWS})
    endif()
    if(NOT sources)
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${L_LIBS})
    if(SV_WINDOWS)
        target_link_libraries(${name} PUBLIC ${L_WINDOWS_LIBS})
    endif()
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# sv_copy_beside(target lib...): copies the shared libraries a test or program links at load
# time next to its executable, so it finds them when run. The executable relinks (and so copies
# again) whenever one of them changes, so a stale copy never shadows a rebuilt library.
function(sv_copy_beside target)
    set(files)
    foreach(lib IN LISTS ARGN)
        list(APPEND files $<TARGET_FILE:${lib}>)
        add_dependencies(${target} ${lib})
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS $<TARGET_FILE:${lib}>)
    endforeach()
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${files} $<TARGET_FILE_DIR:${target}>)
endfunction()
