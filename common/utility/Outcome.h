#pragma once

#include <QMetaType>
#include <QString>

// How an operation ended, as a value: a status a caller can act on and one translated line a
// user can read ("the cable was pulled while reading ecg.dat", "x.pdf could not be written: the
// disk is full"). It travels unchanged from the wire or the file system to the dialog and to
// kelvo-cli's one line on stderr. Cheap to copy (an enum and a shared string).
class Outcome
{
public:
    enum class Status
    {
        Ok,
        TimeOut,    // the other side did not answer in time
        Io,         // the link or a file failed under a transfer (a pulled cable, a disk error)
        Protocol,   // an answer that makes no sense (cut short, refused by acknowledge code)
        Refused,    // input or a target that is not taken (a bad serial, a folder as a file)
        Cancelled,  // stopped on request
        Full,       // no room left on the disk
        Permission, // not allowed to open, create or write
    };

    // Ok, without a text.
    Outcome() = default;
    Outcome(Status status, const QString &detail) : m_status(status), m_detail(detail) {}

    static Outcome success() { return Outcome(); }
    // The status an errno value means (ENOSPC and EDQUOT Full, EACCES, EPERM and EROFS
    // Permission, anything else Io) with FileFault's wording of it; what, when given, goes in
    // front: "<what>: <reason>". errno 0 is a file that came out incomplete (Io).
    static Outcome fromErrno(int errnoValue, const QString &what = QString());

    bool ok() const { return m_status == Status::Ok; }
    Status status() const { return m_status; }
    // The line for the user; for a failure without a detail of its own, the status's wording.
    QString text() const;
    // The same outcome, its line put after prefix: "<prefix>: <text>".
    Outcome prefixed(const QString &prefix) const;

    // The status's own wording ("the monitor stopped answering", "the disk is full").
    static QString statusText(Status status);

private:
    Status m_status = Status::Ok;
    QString m_detail;
};

Q_DECLARE_METATYPE(Outcome)
