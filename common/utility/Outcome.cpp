/*
 * Gives an outcome a status and a text. An errno value is mapped to Full, Permission or Io, and
 * its text comes from FileFault. A status without detail is worded from the translated table
 * below; prefixed() puts context in front of a failure's text.
 */
#include "common/utility/Outcome.h"

#include "common/utility/FileFault.h"

#include <QCoreApplication>

#include <cerrno>

namespace {

struct StatusWording
{
    Outcome::Status status;
    const char *text;
};

const StatusWording wordings[] = {
    {Outcome::Status::Ok, ""},
    {Outcome::Status::TimeOut, QT_TRANSLATE_NOOP("Outcome", "the monitor stopped answering")},
    {Outcome::Status::Io, QT_TRANSLATE_NOOP("Outcome", "an input/output error")},
    {Outcome::Status::Protocol, QT_TRANSLATE_NOOP("Outcome", "the monitor gave an answer that makes no sense")},
    {Outcome::Status::Refused, QT_TRANSLATE_NOOP("Outcome", "refused")},
    {Outcome::Status::Cancelled, QT_TRANSLATE_NOOP("Outcome", "cancelled")},
    {Outcome::Status::Full, QT_TRANSLATE_NOOP("Outcome", "the disk is full")},
    {Outcome::Status::Permission, QT_TRANSLATE_NOOP("Outcome", "permission denied")},
};

// Every other value, zero included, counts as Io.
Outcome::Status statusOfErrno(int errnoValue)
{
    switch (errnoValue) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return Outcome::Status::Full;
    case EACCES:
    case EPERM:
    case EROFS:
        return Outcome::Status::Permission;
    default:
        return Outcome::Status::Io;
    }
}

} // namespace

Outcome Outcome::fromErrno(int errnoValue, const QString &what)
{
    const QString reason = FileFault::reason(errnoValue);
    // fromErrno(ENOSPC, "report.pdf") gives status Full and the text "report.pdf: the disk is
    // full"; an empty what leaves just the reason.
    return Outcome(statusOfErrno(errnoValue), what.isEmpty() ? reason : QStringLiteral("%1: %2").arg(what, reason));
}

QString Outcome::statusText(Status status)
{
    for (const StatusWording &wording : wordings) {
        if (wording.status == status)
            return QCoreApplication::translate("Outcome", wording.text);
    }
    // A status missing from the table gets empty text.
    return QString();
}

QString Outcome::text() const
{
    // A detail given at construction wins over the status wording.
    return m_detail.isEmpty() ? statusText(m_status) : m_detail;
}

Outcome Outcome::prefixed(const QString &prefix) const
{
    // An Ok outcome is returned unchanged, so no prefix ever turns success into text.
    return ok() ? *this : Outcome(m_status, QStringLiteral("%1: %2").arg(prefix, text()));
}
