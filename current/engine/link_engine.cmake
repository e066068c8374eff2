# The link engine: its call plan (portable, both trees) and the link thread over SvlLib.
sv_portable_library(sv_link_plan
    SOURCES link_plan.cpp
    LIBS sv_current_engine_core svllib_headers)

sv_add_test(link_plan_tests
    SOURCES tests/link_plan_tests.cpp
    LIBS sv_link_plan)

if(NOT SV_WINDOWS OR NOT TARGET SvlLib OR NOT TARGET NetAddrLib)
    return()
endif()

# The link thread and the program's link requests over SvlLib (and NetAddrLib for the
# companion's address); OrvMedia's 802.1X export is bound at run time.
add_library(sv_link_engine STATIC link_engine.cpp svllib_link_driver.cpp)
target_link_libraries(sv_link_engine PUBLIC sv_link_plan sv_current_engine svllib_headers SvlLib NetAddrLib)

sv_add_test(link_engine_tests WINDOWS_ONLY
    SOURCES tests/link_engine_tests.cpp
    LIBS sv_link_engine)
# The libraries are linked at load time: they travel with the test.
add_custom_command(TARGET link_engine_tests POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:SvlLib> $<TARGET_FILE:NetAddrLib>
            $<TARGET_FILE_DIR:link_engine_tests>)
