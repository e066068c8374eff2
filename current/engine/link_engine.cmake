# The link engine: its call plan (portable, both trees) and the link thread over SvlLib.
sv_portable_library(sv_link_plan
    SOURCES link_plan.cpp
    LIBS sv_current_engine_core svllib_headers)

sv_add_test(link_plan_tests
    SOURCES tests/link_plan_tests.cpp
    LIBS sv_link_plan)
