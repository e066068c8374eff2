# The release folder: exactly what ships, laid out as the programs find it beside them, made
# afresh by every build of the Windows tree (target `release`). Nothing simulated, no test or
# benchmark program: the adapter maker's SvlLib, NetAddrLib, DevScanLib, SvlICS and x64drv
# are installed beside it on a real machine.
set(release_programs SvWlan T914-V3-VEV7 cardwait promptclose)
set(release_libraries OrvMedia BrennicIMG SvWlanDLL)
set(release_files)
set(release_binaries)
foreach(target IN LISTS release_programs release_libraries)
    list(APPEND release_files $<TARGET_FILE:${target}>)
    list(APPEND release_binaries ${SV_RELEASE_DIR}/$<TARGET_FILE_NAME:${target}>)
endforeach()
# Every deliverable starts on its oldest Windows, also where its static runtime calls what that
# system lacks.
foreach(target IN LISTS release_programs release_libraries)
    target_link_libraries(${target} PRIVATE sv_runtime_imports)
endforeach()
# The help file the skinned window's help icon opens, and the icon the program loads by name.
list(APPEND release_files ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/T-914v3_WH_V1_EN.chm
     ${CMAKE_SOURCE_DIR}/current/engine/shell/res/SvWLan.ico)
add_custom_target(release ALL
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${SV_RELEASE_DIR}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SV_RELEASE_DIR}/language
    COMMAND ${CMAKE_COMMAND} -E copy ${release_files} ${SV_RELEASE_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/current/skin/language/Lang.ini ${SV_RELEASE_DIR}/language
    # The build keeps its debugging information in bin/; what ships goes without it.
    COMMAND ${CMAKE_STRIP} --strip-debug ${release_binaries}
    COMMENT "Filling the release folder"
    VERBATIM)
add_dependencies(release ${release_programs} ${release_libraries} current_help)
