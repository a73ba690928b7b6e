/*
 * Holds the single static table of check types, built on first use, and answers lookups by code
 * from it: the row, a log name and the list-file name. Each lookup is a linear scan for one row's
 * code, so a mask of several types matches nothing.
 */
#include "records/CheckType.h"

#include "records/ListRecords.h"

const QVector<CheckTypeInfo> &checkTypeTable()
{
    using records::rawLayout;
    // NIBP and glucose each appear twice. In each pair the per-user and plain variants share a
    // list file and a table but differ in per-user files and check rows. Only the multi-test list
    // has a header before its records.
    static const QVector<CheckTypeInfo> table{
        {CheckType::Ecg, "ECG", "ecg.dat", false, "tb_ecg", false, 0, rawLayout<EcgRecord>()},
        {CheckType::Oximeter, "Oximeter", "oxi.dat", false, "tb_oxi", false, 0, rawLayout<OxiRecord>()},
        {CheckType::Thermometer, "Thermometer", "tmp.dat", false, "tb_temperature", false, 0, rawLayout<TempRecord>()},
        {CheckType::Pedometer, "Pedometer", "ped.dat", true, "tb_pedo", true, 0, rawLayout<PedoRecord>()},
        {CheckType::DailyCheck, "Daily Check", "dlc.dat", true, "tb_dailycheck", true, 0,
         rawLayout<DailyCheckRecord>()},
        {CheckType::SpotCheck, "Spot Check", "spc.dat", true, "tb_spotcheck", true, 0, rawLayout<SpotCheckRecord>()},
        {CheckType::SleepMonitor, "Sleep Monitor", "slm.dat", false, "tb_slm", false, 0, rawLayout<SlmRecord>()},
        {CheckType::NibpUser, "NIBP (user)", "nibp.dat", true, "tb_nibp", true, 0, rawLayout<NibpRecord>()},
        {CheckType::Nibp, "NIBP", "nibp.dat", false, "tb_nibp", false, 0, rawLayout<NibpRecord>()},
        {CheckType::TravixDailyCheck, "Travix Daily Check", "1dlc.dat", false, "tb_dailycheck_travix", false, 0,
         rawLayout<TravixDailyCheckRecord>()},
        {CheckType::Holter, "ECG Holter", "waveFile", false, "tb_holter", true, 0, rawLayout<HolterRecord>()},
        {CheckType::Spo2Temp, "SpO2 with temperature", "oxi_T.dat", false, "tb_spo2temp", false, 0,
         rawLayout<Spo2TempRecord>()},
        {CheckType::GlucoseUser, "Glucose (user)", "glu.dat", true, "tb_glucose", true, 0, rawLayout<GlucoseRecord>()},
        {CheckType::Glucose, "Glucose", "glu.dat", false, "tb_glucose", false, 0, rawLayout<GlucoseRecord>()},
        {CheckType::MultiTest, "Multi Test", "rec.dat", true, "tb_multitest", false, MultiTestRecord::HeaderSize,
         rawLayout<MultiTestRecord>()},
    };
    return table;
}

const CheckTypeInfo *checkTypeInfo(int code)
{
    for (const CheckTypeInfo &info : checkTypeTable()) {
        if (info.code == code)
            return &info;
    }
    return nullptr;
}

QString checkTypeName(int code)
{
    const CheckTypeInfo *info = checkTypeInfo(code);
    // An unknown code falls back to its number, so a mask such as 3 is logged as "3".
    return info ? QString::fromLatin1(info->name) : QString::number(code);
}

QString checkTypeFileName(int code, CheckTypeFileForm form)
{
    // The sync maps this type to "dlc.dat" instead of its table file, and the folder import has no
    // file for it. Multi-test is likewise absent from the import.
    if (code == CheckType::TravixDailyCheck)
        return form == CheckTypeFileForm::SyncForm ? QStringLiteral("dlc.dat") : QString();
    if (code == CheckType::MultiTest && form == CheckTypeFileForm::ImportForm)
        return QString();
    const CheckTypeInfo *info = checkTypeInfo(code);
    return info ? QString::fromLatin1(info->listFile) : QString();
}
