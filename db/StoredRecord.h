#pragma once

#include "records/CheckType.h"
#include "records/DeviceDateTime.h"
#include "records/DeviceInfo.h"
#include "records/RecordLayout.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

// One record as the views get it from the record store: its key, owner and the record itself
// in the fixed-size form of its device file (parse it with as<EcgRecord>() and the like).
struct StoredRecord
{
    int checkType = 0;
    QString flowid;
    QString serialNumber;
    QString userId; // the user key; for multi-test records the medical id; "" for device-level types
    DeviceDateTime time;
    QByteArray bytes;

    template <typename Rec> Rec as() const
    {
        Rec rec;
        records::parse(bytes, &rec);
        return rec;
    }
    // The value of a column by its name (a number, or text), e.g. value("HR").
    QVariant value(const QString &column) const
    {
        const CheckTypeInfo *info = checkTypeInfo(checkType);
        const RawField *field = info ? info->layout.field(column) : nullptr;
        return field ? info->layout.value(bytes, *field) : QVariant();
    }
};

// A row of tb_device.
struct StoredDevice
{
    DeviceInfo info;
    QString dispname;
    QString branchCode;
};

// A user of a device with the number of its records of one type (the tree's user nodes).
struct DeviceUser
{
    QString userId;
    QString medicalId;
    QString name;
    int recordCount = 0;
};

// The patient details typed into a report for one record (tb_reportuser).
struct ReportUser
{
    QString flowid;
    QString userId;
    QString medicalId;
    QString name;
    int sex = 0;
    QDate birthday;
    int age = 0;
    QString remarks;
    QString indication;
    QString physician;
    int height = 0; // centimetres; multi-test patients only (not kept in tb_reportuser)
    int weight = 0; // tenths of a kilogram; multi-test patients only
};

// The report patient of a multi-test user (tb_multitest_reportusr).
struct MultiTestReportUser
{
    QString serialNumber;
    QString medicalId;
    QString name;
    int sex = 0;
    QDate birthday;
    int height = 0;
    int weight = 0;
    QString physician;
    QString indication;
    int recordCount = 0; // filled by the user list only
};

// The patient fields a report user and a multi-test report user share, copied either way; the
// keys, remarks and counts of the target stay.
inline void copyPatientFields(const MultiTestReportUser &from, ReportUser *to)
{
    to->medicalId = from.medicalId;
    to->name = from.name;
    to->sex = from.sex;
    to->birthday = from.birthday;
    to->physician = from.physician;
    to->indication = from.indication;
    to->height = from.height;
    to->weight = from.weight;
}

inline void copyPatientFields(const ReportUser &from, MultiTestReportUser *to)
{
    to->medicalId = from.medicalId;
    to->name = from.name;
    to->sex = from.sex;
    to->birthday = from.birthday;
    to->physician = from.physician;
    to->indication = from.indication;
    to->height = from.height;
    to->weight = from.weight;
}
