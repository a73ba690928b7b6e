/*
 * Turns an errno value into a translated, lower-case reason. Values in the table get fixed words,
 * zero means a file that came out short, and anything else falls back to the system's own text.
 */
#include "common/utility/FileFault.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace {

struct Reason
{
    int errnoValue;
    const char *text;
};

// The faults a user can act on get words of ours; the rest the system's own text.
const Reason reasons[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("FileFault", "the disk is full")},
#ifdef EDQUOT
    {EDQUOT, QT_TRANSLATE_NOOP("FileFault", "the disk quota is used up")},
#endif
    {EFBIG, QT_TRANSLATE_NOOP("FileFault", "the file is too large for its file system")},
    {EACCES, QT_TRANSLATE_NOOP("FileFault", "permission denied")},
    {EPERM, QT_TRANSLATE_NOOP("FileFault", "permission denied")},
    {EROFS, QT_TRANSLATE_NOOP("FileFault", "the file system is read-only")},
    {ENOENT, QT_TRANSLATE_NOOP("FileFault", "the folder does not exist")},
    {ENOTDIR, QT_TRANSLATE_NOOP("FileFault", "a part of the path is not a folder")},
    {EISDIR, QT_TRANSLATE_NOOP("FileFault", "it is a folder")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("FileFault", "the name is too long")},
    {EIO, QT_TRANSLATE_NOOP("FileFault", "the disk reported an input/output error")},
    {EMFILE, QT_TRANSLATE_NOOP("FileFault", "too many files are open")},
    {ENFILE, QT_TRANSLATE_NOOP("FileFault", "too many files are open")},
    {ENOMEM, QT_TRANSLATE_NOOP("FileFault", "out of memory")},
};

} // namespace

QString FileFault::reason(int errnoValue)
{
    // The first match wins; EACCES and EPERM share one wording, as do EMFILE and ENFILE.
    for (const Reason &known : reasons) {
        if (known.errnoValue == errnoValue)
            return QCoreApplication::translate("FileFault", known.text);
    }
    // Zero is tested after the table: with no system error, the only fault left is a file that
    // came out incomplete.
    if (errnoValue == 0)
        return QCoreApplication::translate("FileFault", "the file came out incomplete");
    QString text = QString::fromLocal8Bit(std::strerror(errnoValue));
    // The first letter is lowered only when the second is lower-case, so "Permission ..." becomes
    // "permission ...", while "I/O error" stays as is because '/' is not lower-case.
    if (text.size() > 1 && text.at(1).isLower())
        text[0] = text.at(0).toLower();
    return text;
}
