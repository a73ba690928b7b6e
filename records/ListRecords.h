#pragma once

#include "records/RecordLayout.h"

// The records of the device's list files, one struct per layout. Member names follow the
// database columns (see each layout() table in ListRecords.cpp for offsets and column names).
// Parse, write and list with the generic functions of RecordLayout.h:
//     records::parse(bytes, &rec), records::toBytes(rec), records::writeRecords(list)
// and read whole files with ListFileReader.

// "ecg.dat", 10 bytes (check type 1).
struct EcgRecord
{
    DeviceDateTime time;
    qint8 way = 0;
    qint8 face = 0;
    qint8 voice = 0; // non-zero when a voice note exists
    static const RecordLayout<EcgRecord> &layout();
};

// "oxi.dat", 12 bytes (check type 2).
struct OxiRecord
{
    DeviceDateTime time;
    quint8 way = 0;
    qint8 spo2 = 0;
    quint8 pr = 0;
    quint8 pi = 0;
    qint8 face = 0;
    static const RecordLayout<OxiRecord> &layout();
};

// "tmp.dat", 11 bytes (check type 4).
struct TempRecord
{
    DeviceDateTime time;
    qint8 target = 0;
    qint16 temp = 0;
    qint8 tempFace = 0;
    static const RecordLayout<TempRecord> &layout();
};

// user id + "ped.dat", 29 bytes (check type 8).
struct PedoRecord
{
    DeviceDateTime time;
    qint32 steps = 0;
    qint32 distance = 0;
    qint32 avgSpeed = 0;
    qint32 totalCal = 0;
    qint16 fat = 0;
    qint32 exerciseTime = 0; // column "time"
    static const RecordLayout<PedoRecord> &layout();
};

// user id + "dlc.dat", 17 bytes (check type 16).
struct DailyCheckRecord
{
    DeviceDateTime time;
    qint16 hr = 0;
    qint8 ecgFace = 0;
    qint8 spo2 = 0;
    qint8 pi = 0;
    qint8 spo2Face = 0;
    quint8 bpFlag = 0;
    quint8 bp = 0;
    qint8 bpiFace = 0;
    qint8 voice = 0;
    static const RecordLayout<DailyCheckRecord> &layout();
};

// "1dlc.dat" of the Travix line, 17 bytes (check type 512); bytes 13-15 differ from DailyCheckRecord.
struct TravixDailyCheckRecord
{
    DeviceDateTime time;
    qint16 hr = 0;
    qint8 ecgFace = 0;
    qint8 spo2 = 0;
    qint8 pi = 0;
    qint8 spo2Face = 0;
    quint8 pr = 0;
    qint8 bp = 0;
    qint8 unusual = 0;
    qint8 voice = 0;
    static const RecordLayout<TravixDailyCheckRecord> &layout();
};

// user id + "spc.dat", 28 bytes (check type 32).
struct SpotCheckRecord
{
    DeviceDateTime time;
    quint16 checkFunc = 0;
    quint16 hr = 0;
    quint16 qrs = 0;
    qint16 st = 0;
    quint8 ecgResult = 0;
    quint8 ecgFace = 0;
    quint8 oxi = 0;
    quint8 pi = 0;
    quint8 oxiFace = 0;
    quint16 temp = 0;
    quint8 tempFace = 0;
    quint8 voice = 0;
    quint16 qt = 0;
    quint16 qtc = 0;
    static const RecordLayout<SpotCheckRecord> &layout();
};

// "slm.dat", 18 bytes (check type 64).
struct SlmRecord
{
    DeviceDateTime time;
    quint32 totalTime = 0;  // seconds
    quint16 lowOxiTime = 0; // seconds
    quint16 lowOxiCount = 0;
    quint8 lowestOxi = 0;
    quint8 averageOxi = 0;
    quint8 smile = 0;
    static const RecordLayout<SlmRecord> &layout();
};

// A blood-pressure monitor may keep the year without its century: its records are of 2000 on.
// The one place that says so, for the list reader and for the keys the record store builds.
inline DeviceDateTime withNibpCentury(DeviceDateTime time)
{
    if (time.year < 2000)
        time.year = quint16(time.year + 2000);
    return time;
}

// "nibp.dat" (256) and user id + "nibp.dat" (128), 11 bytes. The device may keep a two-digit
// year; the reader applies fixNibpYear() before the time is used for anything.
struct NibpRecord
{
    DeviceDateTime time;
    qint16 sys = 0;
    qint8 dia = 0;
    qint8 pr = 0;
    static const RecordLayout<NibpRecord> &layout();
    void fixNibpYear() { time = withNibpCentury(time); }
};

// "oxi_T.dat", 17 bytes (check type 2048); the last 4 bytes are not read.
struct Spo2TempRecord
{
    DeviceDateTime time;
    quint8 way = 0;
    qint8 spo2 = 0;
    quint8 pr = 0;
    quint8 pi = 0;
    quint16 temp = 0;
    static const RecordLayout<Spo2TempRecord> &layout();
};

// "glu.dat" (8192) and user id + "glu.dat" (4096), 32 bytes.
struct GlucoseRecord
{
    DeviceDateTime time;
    quint16 glucose = 0;
    quint8 type = 0;
    QByteArray note; // up to 20 ASCII bytes
    static const RecordLayout<GlucoseRecord> &layout();
};

// One 72-byte record of user id + "rec.dat" (check type 16384), after the file's 10-byte header.
// Members are named after the tb_multitest columns.
struct MultiTestRecord
{
    static constexpr int HeaderSize = 10;

    DeviceDateTime time;
    quint8 mode = 0;
    quint16 func_selected = 0;
    QByteArray note; // up to 20 ASCII bytes
    quint8 ecg_way = 0;
    quint16 ecg_hr = 0;
    quint16 ecg_qrs = 0;
    qint16 ecg_st = 0;
    quint8 ecg_result = 0;
    quint8 ecg_face = 0;
    quint16 ecg_qt = 0;
    quint16 ecg_qtc = 0;
    quint8 ecg_waveVaild = 0;
    quint8 oxi_way = 0;
    quint8 oxi_spo2 = 0;
    quint16 oxi_pr = 0;
    quint8 oxi_pi = 0;
    quint8 oxi_face = 0;
    quint8 temp_way = 0;
    quint16 temp_temperature = 0;
    quint8 temp_face = 0;
    quint8 bp_deviceType = 0;
    quint16 bp_sys = 0;
    quint8 bp_mean = 0;
    quint8 bp_dia = 0;
    quint8 bp_arrhythmia = 0;
    quint16 bp_pr = 0;
    quint8 glucose_deviceType = 0;
    quint16 glucose_glucose = 0;
    static const RecordLayout<MultiTestRecord> &layout();
};

// A stored Holter recording (check type 1024) in the same record form: not a device list file
// (the recording's own header is HolterHeader), but the row of tb_holter as an 11-byte record.
struct HolterRecord
{
    DeviceDateTime time;
    quint32 duration = 0; // seconds
    static const RecordLayout<HolterRecord> &layout();
};
