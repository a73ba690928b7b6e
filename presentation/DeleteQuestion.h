#pragma once

#include <QCoreApplication>
#include <QString>

// The question asked before records are deleted: it names what goes (the device, its type and
// user as the list's header does) and how many records, so that a slip of the mouse on the
// wrong node is caught. The boxes that ask it default to No.
class DeleteQuestion
{
    Q_DECLARE_TR_FUNCTIONS(DeleteQuestion)
public:
    // Every record of a device node.
    static QString allOfDevice(const QString &device, int records);
    // Every record of a type node (user: empty) or of a user node.
    static QString allOfList(const QString &device, const QString &type, const QString &user, int records);
    // The records selected in the list of that node.
    static QString selected(const QString &device, const QString &type, const QString &user, int records);
    // One record of a list that holds several devices' records (a patient's): its device and
    // type, and its time.
    static QString record(const QString &device, const QString &type, const QString &time);
    // A Multi Test patient of a device, with the records stored for them.
    static QString patient(const QString &device, const QString &patient, int records);
};
