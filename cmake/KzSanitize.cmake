# KZ_SANITIZE: every target built with AddressSanitizer and UndefinedBehaviorSanitizer (gcc or
# clang); any report ends the process, so a test that provokes one fails.
# KZ_FUZZ: clang only; the code is instrumented for libFuzzer as well, and tests/fuzz adds the
# fuzz_<target> programs that scripts/fuzz.sh runs.
option(KZ_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(KZ_FUZZ "Build the libFuzzer programs of tests/fuzz (clang)" OFF)

set(KZ_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
if(KZ_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "KZ_FUZZ needs clang (CXX=clang++-14)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link ${KZ_SANITIZER_FLAGS})
    add_link_options(${KZ_SANITIZER_FLAGS})
elseif(KZ_SANITIZE)
    add_compile_options(${KZ_SANITIZER_FLAGS})
    add_link_options(${KZ_SANITIZER_FLAGS})
endif()
