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

if(SV_WINDOWS AND EXISTS ${CMAKE_CURRENT_LIST_DIR}/library_win.cmake)
    include(${CMAKE_CURRENT_LIST_DIR}/library_win.cmake)
endif()
