# wlanapi.dll, the Native Wifi stand-in, placed beside the test programs (never shipped).
# Tests that use it run with WINEDLLOVERRIDES=wlanapi=n: see sim_wlanapi_use().
add_library(sim_wlanapi SHARED
    stand_in_service.cpp
    wlan_records.cpp
    wlanapi_exports.cpp
    control_exports.cpp
    wlanapi.def)
# The world is simworld.dll's, shared with SvlLib.dll (found through the loader's path).
target_link_libraries(sim_wlanapi PRIVATE simworld sim_wlanapi_core sim_env)
target_include_directories(sim_wlanapi PRIVATE ${CMAKE_SOURCE_DIR})
set_target_properties(sim_wlanapi PROPERTIES
    OUTPUT_NAME wlanapi
    RUNTIME_OUTPUT_DIRECTORY ${SV_TEST_OUTPUT_DIRECTORY})

# sim_wlanapi_use(test scenario): runs the test against the Native Wifi and IP Helper
# stand-ins with its own scenario file and its own shared-state folder, which a setup step
# clears before every run (the folder is created again on first use).
function(sim_wlanapi_use test scenario)
    add_dependencies(${test} sim_wlanapi sim_iphlpapi)
    set(state ${CMAKE_BINARY_DIR}/sim-state/${test})
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/sim-state)
    add_test(NAME ${test}_fresh_state COMMAND ${CMAKE_COMMAND} -E rm -rf ${state})
    set_tests_properties(${test}_fresh_state PROPERTIES FIXTURES_SETUP ${test}_state)
    set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED ${test}_state)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
        "SV_WINE_EXTRA_OVERRIDES=wlanapi,iphlpapi=n"
        "SV_SIM_SCENARIO=Z:${scenario}"
        "SV_SIM_STATE=Z:${state}")
endfunction()

sv_add_test(sim_wlanapi_tests WINDOWS_ONLY
    SOURCES tests/stand_in_tests.cpp
    LIBS sim_wlanapi sv_platform_win)
target_include_directories(sim_wlanapi_tests PRIVATE ${CMAKE_SOURCE_DIR})
sim_wlanapi_use(sim_wlanapi_tests ${CMAKE_SOURCE_DIR}/sim/scenarios/default.ini)

# SvlLib.dll and the stand-in in one process: one world.
sim_wine_test(sim_one_world_tests SOURCES tests/one_world_tests.cpp LIBS sim_wlanapi sv_platform_win
    DEPENDS SvlLib)
target_include_directories(sim_one_world_tests PRIVATE ${CMAKE_SOURCE_DIR})
sim_wlanapi_use(sim_one_world_tests ${CMAKE_SOURCE_DIR}/sim/scenarios/default.ini)
