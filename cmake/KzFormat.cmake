# "format": clang-format over the project's own C++ sources (.clang-format at the root).
# Available only when clang-format is installed; never part of the build.
find_program(KZ_CLANG_FORMAT NAMES clang-format clang-format-14 clang-format-15)
if(KZ_CLANG_FORMAT)
    set(KZ_FORMAT_GLOBS)
    foreach(dir app cli common records db device sync presentation ui report holter sim tests bench res)
        list(APPEND KZ_FORMAT_GLOBS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    endforeach()
    file(GLOB_RECURSE KZ_FORMAT_SOURCES CONFIGURE_DEPENDS ${KZ_FORMAT_GLOBS})
    add_custom_target(format
        COMMAND ${KZ_CLANG_FORMAT} -i --style=file ${KZ_FORMAT_SOURCES}
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        COMMENT "clang-format on the project's sources"
        VERBATIM)
endif()
