#pragma once

#include "records/RecordLayout.h"

#include <QString>
#include <QVector>

// The integer code of a record type, one bit per type, so that a device model's supported
// types form one bit mask.
struct CheckType
{
    enum Code : int
    {
        Ecg = 1,
        Oximeter = 2,
        Thermometer = 4,
        Pedometer = 8,
        DailyCheck = 16,
        SpotCheck = 32,
        SleepMonitor = 64,
        NibpUser = 128,
        Nibp = 256,
        TravixDailyCheck = 512,
        Holter = 1024,
        Spo2Temp = 2048,
        GlucoseUser = 4096,
        Glucose = 8192,
        MultiTest = 16384,
    };
};

// One row of the check-type table: where a type's records come from and where they are kept.
struct CheckTypeInfo
{
    int code;
    const char *name;     // English name for logs and the command-line tool (not the UI text)
    const char *listFile; // the list file on the device; per-user files carry the user id in front
    bool perUserFile;     // one list per user (usr.dat, or xusr.dat for spot checks and multi-tests)
    const char *table;    // the measurement table
    bool hasCheckRow;     // the record's owner is kept in tb_check
    int headerSize;       // bytes before the first record of the list file
    RawLayout layout;     // the record's bytes and the names of its columns
};

// Every check type, in code order.
const QVector<CheckTypeInfo> &checkTypeTable();
// The row for a code, or nullptr for a code that names no single type.
const CheckTypeInfo *checkTypeInfo(int code);

// The log and command-line name of a code ("ECG"), or the number itself for an unknown code.
QString checkTypeName(int code);

// The code-to-file-name mapping of the record tree and the sync (ImportForm: of the folder
// import). The tree names the Travix list "dlc.dat"; the import knows neither Travix nor
// multi-test lists. Unknown codes give "".
enum class CheckTypeFileForm
{
    SyncForm,
    ImportForm
};
QString checkTypeFileName(int code, CheckTypeFileForm form = CheckTypeFileForm::SyncForm);
