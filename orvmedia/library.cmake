# OrvMedia.dll itself: its portable cores (scan records, security elements, link values,
# events, OID channel), the Win32 library over Native Wifi and their tests.

sv_portable_library(orvmedia_core
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/bss_record.cpp
        ${CMAKE_CURRENT_LIST_DIR}/security_ies.cpp
        ${CMAKE_CURRENT_LIST_DIR}/link_values.cpp
        ${CMAKE_CURRENT_LIST_DIR}/wlan_events.cpp
        ${CMAKE_CURRENT_LIST_DIR}/oid_channel_core.cpp)

sv_add_test(orvmedia_core_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/tests/bss_record_tests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/tests/security_ies_tests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/tests/link_values_tests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/tests/wlan_events_tests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/tests/oid_channel_core_tests.cpp
    LIBS orvmedia_core)

# A bounded libFuzzer run over the security element walk, built with clang beside the
# native tree (libFuzzer needs clang's runtime).
find_program(SV_CLANGXX clang++)
if(NOT SV_WINDOWS AND SV_CLANGXX)
    set(fuzz_bin ${CMAKE_CURRENT_BINARY_DIR}/security_ies_fuzzer)
    set(fuzz_sources ${CMAKE_CURRENT_LIST_DIR}/tests/security_ies_fuzz.cpp
                     ${CMAKE_CURRENT_LIST_DIR}/security_ies.cpp)
    add_custom_command(OUTPUT ${fuzz_bin}
        COMMAND ${SV_CLANGXX} -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined
                -fno-sanitize-recover=undefined -I${CMAKE_SOURCE_DIR} ${fuzz_sources} -o ${fuzz_bin}
        DEPENDS ${fuzz_sources} ${CMAKE_CURRENT_LIST_DIR}/security_ies.h ${CMAKE_CURRENT_LIST_DIR}/bss_record.h
        VERBATIM)
    add_custom_target(orvmedia_security_ies_fuzzer ALL DEPENDS ${fuzz_bin})
    add_test(NAME orvmedia_security_ies_fuzz COMMAND ${fuzz_bin} -runs=300000 -max_len=600 -seed=914)
endif()

if(SV_WINDOWS AND EXISTS ${CMAKE_CURRENT_LIST_DIR}/library_win.cmake)
    include(${CMAKE_CURRENT_LIST_DIR}/library_win.cmake)
endif()
