#include "fuzz/FuzzSupport.h"

#include "common/config/Config.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QTemporaryDir &scratch()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/kz-fuzz-XXXXXX"));
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const QString home = scratch().path();
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/share")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/config")));
    const QString data = home + QStringLiteral("/data");
    overrideDataDir(data);
    // The support log is never named, so it stays closed: the fuzzer feeds millions of inputs,
    // most of them cut, and a line for each would fill the disk and slow every run.
    return 0;
}

namespace fuzz {

QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

QString scratchFile(const QString &name)
{
    return scratch().filePath(name);
}

QString inputFile(const uint8_t *data, size_t size)
{
    const QString path = scratchFile(QStringLiteral("input"));
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    return path;
}

} // namespace fuzz
