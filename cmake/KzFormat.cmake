# "format": clang-format over every C++ source of the project's own folders (.clang-format at
# the root); "format-check": the same files checked, each that differs named (what CI runs).
# The folder list lives in scripts/check-format.sh alone. Neither is part of the build.
add_custom_target(format
    COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check-format.sh --fix
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "clang-format on the project's sources"
    VERBATIM)
add_custom_target(format-check
    COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check-format.sh
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Checking the project's sources against .clang-format"
    VERBATIM)
