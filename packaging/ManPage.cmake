# cmake -DTOOL=path -DINCLUDE=file.h2m -DOUT=page.1 -DVERSION=x.y.z -DHELP2MAN=... -DGZIP=...
#       -DSOURCE_DIR=... -P ManPage.cmake
# Writes OUT.gz, the manual page of TOOL made from its --help and INCLUDE. When --help lists
# commands, the page gains a COMMANDS section with each command's full synopsis ("TOOL help
# <command>"), so the page says what the tool itself says and cannot drift from it.
get_filename_component(dir "${TOOL}" DIRECTORY)
get_filename_component(name "${TOOL}" NAME)
# Run by name, so that the page shows "kelvo-cli" and not the build folder.
set(ENV{PATH} "${dir}:$ENV{PATH}")
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{LC_ALL} C.UTF-8)
if(NOT DEFINED ENV{XDG_RUNTIME_DIR})
    get_filename_component(outdir "${OUT}" DIRECTORY)
    file(MAKE_DIRECTORY "${outdir}/runtime")
    file(CHMOD "${outdir}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set(ENV{XDG_RUNTIME_DIR} "${outdir}/runtime")
endif()
# The page's date is the last commit's, so that a rebuild gives the same page.
execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY "${SOURCE_DIR}"
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(epoch)
    set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()

file(READ "${INCLUDE}" include_text)
execute_process(COMMAND ${name} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc ERROR_QUIET)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name} --help failed (${rc})")
endif()
string(FIND "${help}" "\nCommands:\n" at)
if(at GREATER -1)
    string(SUBSTRING "${help}" ${at} -1 listing)
    string(REGEX MATCHALL "\n  [a-z][a-z-]*" entries "${listing}")
    string(APPEND include_text "\n[COMMANDS]\n")
    foreach(entry ${entries})
        string(STRIP "${entry}" command)
        execute_process(COMMAND ${name} help ${command} OUTPUT_VARIABLE usage RESULT_VARIABLE rc ERROR_QUIET)
        if(NOT rc EQUAL 0)
            message(FATAL_ERROR "${name} help ${command} failed (${rc})")
        endif()
        # roff: a backslash is written \e, a line must not begin with a dot or an apostrophe.
        string(REPLACE "\\" "\\e" usage "${usage}")
        string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" usage "${usage}")
        string(STRIP "${usage}" usage)
        string(APPEND include_text ".SS ${command}\n.nf\n${usage}\n.fi\n")
    endforeach()
endif()
file(WRITE "${OUT}.h2m" "${include_text}")

execute_process(COMMAND ${HELP2MAN} --no-info --version-string=${VERSION} --include=${OUT}.h2m
        --output=${OUT} ${name}
    RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "help2man failed for ${name} (${rc})")
endif()
execute_process(COMMAND ${GZIP} -9nf ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gzip failed for ${OUT}")
endif()
