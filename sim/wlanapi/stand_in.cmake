# wlanapi.dll, the Native Wifi stand-in, placed beside the test programs (never shipped).
# Tests that use it run with WINEDLLOVERRIDES=wlanapi=n: see sim_wlanapi_use().
add_library(sim_wlanapi SHARED
    stand_in_service.cpp
    wlan_records.cpp
    wlanapi_exports.cpp
    control_exports.cpp
    wlanapi.def)
target_link_libraries(sim_wlanapi PRIVATE sim_wlanapi_core sim_env)
target_include_directories(sim_wlanapi PRIVATE ${CMAKE_SOURCE_DIR})
set_target_properties(sim_wlanapi PROPERTIES
    OUTPUT_NAME wlanapi
    RUNTIME_OUTPUT_DIRECTORY ${SV_TEST_OUTPUT_DIRECTORY})

# sim_wlanapi_use(test scenario): runs the test against the stand-in with its own scenario
# file and its own shared-state folder.
function(sim_wlanapi_use test scenario)
    add_dependencies(${test} sim_wlanapi)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/sim-state/${test})
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
        "SV_WINE_EXTRA_OVERRIDES=wlanapi=n"
        "SV_SIM_SCENARIO=Z:${scenario}"
        "SV_SIM_STATE=Z:${CMAKE_BINARY_DIR}/sim-state/${test}")
endfunction()

sv_add_test(sim_wlanapi_tests WINDOWS_ONLY
    SOURCES tests/stand_in_tests.cpp
    LIBS sim_wlanapi sv_platform_win)
target_include_directories(sim_wlanapi_tests PRIVATE ${CMAKE_SOURCE_DIR})
sim_wlanapi_use(sim_wlanapi_tests ${CMAKE_SOURCE_DIR}/sim/scenarios/default.ini)
