#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What the fuzz targets share. LLVMFuzzerInitialize (FuzzSupport.cpp) gives each process its
// own configuration and data folder, so no input touches the developer's own.

// A broken invariant is a crash for libFuzzer and a failure for the replay tests, in any build.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                         \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

namespace fuzz {

// The input as the readers get a file's content: a copy with its own exact-size buffer.
QByteArray bytes(const uint8_t *data, size_t size);
// A path in this process's scratch folder (removed when the process ends).
QString scratchFile(const QString &name);
// The input written to a scratch file, for readers that take a path.
QString inputFile(const uint8_t *data, size_t size);

} // namespace fuzz
