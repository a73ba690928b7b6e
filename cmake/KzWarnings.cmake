# Warnings for the project's own code. Included before the first add_subdirectory, so they
# reach every target of this tree (libraries, programs, tests, benchmarks, generated moc/rcc
# sources) and nothing else: Qt, SQLite, edflib and ICU come in as system headers and stay quiet.
# KZ_WERROR makes each warning an error; the CI build (.ci/run) turns it on, the sanitizer
# and fuzz builds leave it off (other compilers and -O levels warn differently).
option(KZ_WERROR "Treat compiler warnings as errors" OFF)
add_compile_options(-Wall -Wextra)
if(KZ_WERROR)
    add_compile_options(-Werror)
endif()
