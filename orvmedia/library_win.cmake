# The Win32 part of OrvMedia.dll: session, link status, scan list, radio, events and OID
# channel over Native Wifi, the export table and the DLL. Included by library.cmake.

add_library(orvmedia_win OBJECT
    ${CMAKE_CURRENT_LIST_DIR}/library_state.cpp
    ${CMAKE_CURRENT_LIST_DIR}/session.cpp
    ${CMAKE_CURRENT_LIST_DIR}/notify_registration.cpp
    ${CMAKE_CURRENT_LIST_DIR}/link_status.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scan_list.cpp
    ${CMAKE_CURRENT_LIST_DIR}/radio_state.cpp
    ${CMAKE_CURRENT_LIST_DIR}/oid_channel_win.cpp)
target_include_directories(orvmedia_win PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(orvmedia_win PUBLIC orvmedia_core wlanapi user32 kernel32)

# The export table: every orvmedia/exports/*.exports file lists names, one a line. A part
# of the library adds its exports by adding such a file.
file(GLOB orvmedia_export_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/exports/*.exports)
list(SORT orvmedia_export_lists)
set(orvmedia_def_text "LIBRARY OrvMedia.dll\nEXPORTS\n")
foreach(list_file IN LISTS orvmedia_export_lists)
    file(STRINGS ${list_file} names REGEX "^[A-Za-z_][A-Za-z0-9_]*$")
    foreach(name IN LISTS names)
        string(APPEND orvmedia_def_text "    ${name}\n")
    endforeach()
endforeach()
set(orvmedia_def ${CMAKE_CURRENT_BINARY_DIR}/OrvMedia.def)
file(CONFIGURE OUTPUT ${orvmedia_def} CONTENT "${orvmedia_def_text}")

add_library(OrvMedia SHARED ${CMAKE_CURRENT_LIST_DIR}/dll_main.cpp ${orvmedia_def})
target_link_libraries(OrvMedia PRIVATE orvmedia_win)
# The document builder and certificate list of the other half of the library, when present.
foreach(part IN ITEMS sv_orv_connect sv_orv_documents sv_orv_certificates)
    if(TARGET ${part})
        target_link_libraries(OrvMedia PRIVATE ${part})
    endif()
endforeach()
set_target_properties(OrvMedia PROPERTIES OUTPUT_NAME OrvMedia)

# The guard results, against Wine's own Native Wifi (no interface) and against the
# stand-in with its service stopped.
foreach(test IN ITEMS orvmedia_guard_tests orvmedia_stopped_service_tests)
    sv_add_test(${test} WINDOWS_ONLY
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/library_guard_tests.cpp)
    target_include_directories(${test} PRIVATE ${CMAKE_SOURCE_DIR})
    add_dependencies(${test} OrvMedia)
endforeach()
set_property(TEST orvmedia_guard_tests APPEND PROPERTY ENVIRONMENT "SV_WINE_EXTRA_OVERRIDES=wlanapi=b")

sv_add_test(orvmedia_oid_tests WINDOWS_ONLY
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/oid_channel_win_tests.cpp
    LIBS orvmedia_win sv_platform_win)

# The one Windows version whose OID sets differ, seen by a program that never enumerates.
sv_add_test(orvmedia_xp64_oid_tests WINDOWS_ONLY WINVER winxp64
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/oid_channel_xp64_tests.cpp
    LIBS orvmedia_win)

if(TARGET sim_wlanapi)
    sv_add_test(orvmedia_wlan_tests WINDOWS_ONLY NO_GTEST_MAIN
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/library_wlan_tests.cpp
            ${CMAKE_CURRENT_LIST_DIR}/tests/wlan_session_fixture.cpp
        LIBS sv_platform_win sim_wlanapi orvmedia_core)
    target_include_directories(orvmedia_wlan_tests PRIVATE ${CMAKE_SOURCE_DIR})
    add_dependencies(orvmedia_wlan_tests OrvMedia)
    sim_wlanapi_use(orvmedia_wlan_tests ${CMAKE_CURRENT_LIST_DIR}/tests/scenarios/two_adapters.ini)

    # One interface more than the library's table of descriptions holds.
    sv_add_test(orvmedia_interface_cap_tests WINDOWS_ONLY NO_GTEST_MAIN
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/interface_cap_tests.cpp
            ${CMAKE_CURRENT_LIST_DIR}/tests/wlan_session_fixture.cpp
        LIBS sv_platform_win sim_wlanapi)
    target_include_directories(orvmedia_interface_cap_tests PRIVATE ${CMAKE_SOURCE_DIR})
    add_dependencies(orvmedia_interface_cap_tests OrvMedia)
    sim_wlanapi_use(orvmedia_interface_cap_tests ${CMAKE_CURRENT_LIST_DIR}/tests/scenarios/eleven_adapters.ini)
    sim_wlanapi_use(orvmedia_stopped_service_tests ${CMAKE_CURRENT_LIST_DIR}/tests/scenarios/two_adapters.ini)
    set_property(TEST orvmedia_stopped_service_tests APPEND PROPERTY ENVIRONMENT "SV_SIM_WLAN_SERVICE=stopped")
endif()
