# Checks with objdump -p that SvWlanDLL.dll exports exactly the three layout entries, by their
# plain C names, and that SvWlan.exe imports all three from it.
# cmake -DOBJDUMP=... -DDLL=SvWlanDLL.dll -DEXE=SvWlan.exe -P check_exports.cmake
set(expected _ReinitializeAboutPopPageForm _ReinitializeDataRateForm _ReinitializeMainForm)

# The part of a file's headers from the line holding `marker` to the next blank line.
function(header_block file marker out)
    execute_process(COMMAND ${OBJDUMP} -p ${file} OUTPUT_VARIABLE headers RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "objdump -p ${file} failed")
    endif()
    string(FIND "${headers}" "${marker}" start)
    if(start EQUAL -1)
        message(FATAL_ERROR "${file} has no '${marker}'")
    endif()
    string(SUBSTRING "${headers}" ${start} -1 block)
    string(FIND "${block}" "\n\n" end)
    string(SUBSTRING "${block}" 0 ${end} block)
    set(${out} "${block}" PARENT_SCOPE)
endfunction()

# The export name table's lines: "\t[   0] _ReinitializeMainForm".
header_block(${DLL} "[Ordinal/Name Pointer] Table\n" name_table)
string(REGEX MATCHALL "\n\t\\[ *[0-9]+\\] [^\n]+" export_lines "${name_table}")
set(exports)
foreach(line IN LISTS export_lines)
    string(REGEX REPLACE "^\n\t\\[ *[0-9]+\\] " "" name "${line}")
    list(APPEND exports ${name})
endforeach()
list(SORT exports)
if(NOT exports STREQUAL expected)
    message(FATAL_ERROR "SvWlanDLL.dll exports '${exports}', expected '${expected}'")
endif()

# The import block of the pack: its "DLL Name:" line and the names imported from it.
header_block(${EXE} "DLL Name: SvWlanDLL.dll" imports)
foreach(name IN LISTS expected)
    if(NOT imports MATCHES "[ \t]${name}(\n|$)")
        message(FATAL_ERROR "SvWlan.exe does not import ${name} from SvWlanDLL.dll:\n${imports}")
    endif()
endforeach()
message(STATUS "SvWlanDLL.dll exports and SvWlan.exe imports: ${expected}")
