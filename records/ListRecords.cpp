/*
 * Gives every device list record its layout: the record size in bytes, then its columns, each as a
 * name, a byte offset and the member it fills. A text column adds a length, and NIBP adds a
 * function on the record. Every column starts at byte 7 or later, after the 7-byte measurement
 * time, and the layout's size is what ListFileReader::readList uses to cut a list file into
 * records. Each table is a function-local static, built once on the first call and then returned
 * by reference.
 */
#include "records/ListRecords.h"

// Offsets and column names as the device writes them and the record store keeps them.

const RecordLayout<EcgRecord> &EcgRecord::layout()
{
    // The offsets leave one byte for each column: way at 7, face at 8 and voice at 9, with the
    // record ending at 10.
    static const RecordLayout<EcgRecord> table{
        10, {{"way", 7, &EcgRecord::way}, {"face", 8, &EcgRecord::face}, {"voice", 9, &EcgRecord::voice}}};
    return table;
}

const RecordLayout<OxiRecord> &OxiRecord::layout()
{
    // Five columns one byte apart, from 7 to 11, fill the 12-byte record after the time.
    static const RecordLayout<OxiRecord> table{12,
                                               {{"way", 7, &OxiRecord::way},
                                                {"spo2", 8, &OxiRecord::spo2},
                                                {"PR", 9, &OxiRecord::pr},
                                                {"PI", 10, &OxiRecord::pi},
                                                {"face", 11, &OxiRecord::face}}};
    return table;
}

const RecordLayout<TempRecord> &TempRecord::layout()
{
    // temp at 8 has two bytes before tempFace at 10, whose single byte ends the record at 11.
    static const RecordLayout<TempRecord> table{
        11,
        {{"target", 7, &TempRecord::target}, {"temp", 8, &TempRecord::temp}, {"tempFace", 10, &TempRecord::tempFace}}};
    return table;
}

const RecordLayout<PedoRecord> &PedoRecord::layout()
{
    // Steps, Distance, AvgSpeed and TotalCal sit four bytes apart, at 7, 11, 15 and 19. Fat has
    // the two bytes from 23 to 24, and the "time" column fills exerciseTime from bytes 25 to 28.
    static const RecordLayout<PedoRecord> table{29,
                                                {{"Steps", 7, &PedoRecord::steps},
                                                 {"Distance", 11, &PedoRecord::distance},
                                                 {"AvgSpeed", 15, &PedoRecord::avgSpeed},
                                                 {"TotalCal", 19, &PedoRecord::totalCal},
                                                 {"Fat", 23, &PedoRecord::fat},
                                                 {"time", 25, &PedoRecord::exerciseTime}}};
    return table;
}

const RecordLayout<DailyCheckRecord> &DailyCheckRecord::layout()
{
    // HR has two bytes (7 and 8). Every later column is one byte apart, up to voice at 16, the
    // last of the 17 bytes.
    static const RecordLayout<DailyCheckRecord> table{17,
                                                      {{"HR", 7, &DailyCheckRecord::hr},
                                                       {"ECGFace", 9, &DailyCheckRecord::ecgFace},
                                                       {"SpO2", 10, &DailyCheckRecord::spo2},
                                                       {"PI", 11, &DailyCheckRecord::pi},
                                                       {"SpO2Face", 12, &DailyCheckRecord::spo2Face},
                                                       {"BPFlag", 13, &DailyCheckRecord::bpFlag},
                                                       {"BP", 14, &DailyCheckRecord::bp},
                                                       {"BPIFace", 15, &DailyCheckRecord::bpiFace},
                                                       {"voice", 16, &DailyCheckRecord::voice}}};
    return table;
}

const RecordLayout<TravixDailyCheckRecord> &TravixDailyCheckRecord::layout()
{
    // The size and offsets match DailyCheckRecord, but bytes 13 and 15 are the PR and unusual
    // columns here instead of BPFlag and BPIFace.
    static const RecordLayout<TravixDailyCheckRecord> table{17,
                                                            {{"HR", 7, &TravixDailyCheckRecord::hr},
                                                             {"ECGFace", 9, &TravixDailyCheckRecord::ecgFace},
                                                             {"SpO2", 10, &TravixDailyCheckRecord::spo2},
                                                             {"PI", 11, &TravixDailyCheckRecord::pi},
                                                             {"SpO2Face", 12, &TravixDailyCheckRecord::spo2Face},
                                                             {"PR", 13, &TravixDailyCheckRecord::pr},
                                                             {"BP", 14, &TravixDailyCheckRecord::bp},
                                                             {"unusual", 15, &TravixDailyCheckRecord::unusual},
                                                             {"voice", 16, &TravixDailyCheckRecord::voice}}};
    return table;
}

const RecordLayout<SpotCheckRecord> &SpotCheckRecord::layout()
{
    // checkFunc, HR, QRS and ST take two bytes each (7 to 14), and so do temp (20 and 21), QT and
    // QTc (24 to 27). The rest are single bytes, and QTc ends at 28, the record size.
    static const RecordLayout<SpotCheckRecord> table{28,
                                                     {{"checkFunc", 7, &SpotCheckRecord::checkFunc},
                                                      {"HR", 9, &SpotCheckRecord::hr},
                                                      {"QRS", 11, &SpotCheckRecord::qrs},
                                                      {"ST", 13, &SpotCheckRecord::st},
                                                      {"ECGResult", 15, &SpotCheckRecord::ecgResult},
                                                      {"ECGFace", 16, &SpotCheckRecord::ecgFace},
                                                      {"Oxi", 17, &SpotCheckRecord::oxi},
                                                      {"PI", 18, &SpotCheckRecord::pi},
                                                      {"OxiFace", 19, &SpotCheckRecord::oxiFace},
                                                      {"temp", 20, &SpotCheckRecord::temp},
                                                      {"tempFace", 22, &SpotCheckRecord::tempFace},
                                                      {"voice", 23, &SpotCheckRecord::voice},
                                                      {"QT", 24, &SpotCheckRecord::qt},
                                                      {"QTc", 26, &SpotCheckRecord::qtc}}};
    return table;
}

const RecordLayout<SlmRecord> &SlmRecord::layout()
{
    // totalTime takes four bytes (7 to 10) and lowOxiTime and lowOxiCount two each (11 to 14).
    // Three single bytes follow, ending with smile at 17.
    static const RecordLayout<SlmRecord> table{18,
                                               {{"totalTime", 7, &SlmRecord::totalTime},
                                                {"lowOxiTime", 11, &SlmRecord::lowOxiTime},
                                                {"lowOxiCount", 13, &SlmRecord::lowOxiCount},
                                                {"lowestOxi", 15, &SlmRecord::lowestOxi},
                                                {"averageOxi", 16, &SlmRecord::averageOxi},
                                                {"smile", 17, &SlmRecord::smile}}};
    return table;
}

const RecordLayout<NibpRecord> &NibpRecord::layout()
{
    // sys has two bytes (7 and 8), and dia and pr one each. The third element calls fixNibpYear on
    // a record; what that changes is in NibpRecord.
    static const RecordLayout<NibpRecord> table{
        11,
        {{"sys", 7, &NibpRecord::sys}, {"dia", 9, &NibpRecord::dia}, {"pr", 10, &NibpRecord::pr}},
        [](NibpRecord &rec) { rec.fixNibpYear(); }};
    return table;
}

const RecordLayout<Spo2TempRecord> &Spo2TempRecord::layout()
{
    // The first four columns sit at the same bytes as in OxiRecord. From temp's offset at 11 to
    // the record's end at 17 lie six bytes, of which the column takes as many as its member needs.
    static const RecordLayout<Spo2TempRecord> table{17,
                                                    {{"way", 7, &Spo2TempRecord::way},
                                                     {"spo2", 8, &Spo2TempRecord::spo2},
                                                     {"PR", 9, &Spo2TempRecord::pr},
                                                     {"PI", 10, &Spo2TempRecord::pi},
                                                     {"temp", 11, &Spo2TempRecord::temp}}};
    return table;
}

const RecordLayout<GlucoseRecord> &GlucoseRecord::layout()
{
    // glucose has two bytes (7 and 8) and type starts at 9. No column names bytes 10 and 11. note
    // takes 20 bytes from 12 and ends exactly at 32, the record size.
    static const RecordLayout<GlucoseRecord> table{32,
                                                   {{"glucose", 7, &GlucoseRecord::glucose},
                                                    {"type", 9, &GlucoseRecord::type},
                                                    {"note", 12, &GlucoseRecord::note, 20}}};
    return table;
}

const RecordLayout<MultiTestRecord> &MultiTestRecord::layout()
{
    using R = MultiTestRecord;
    // The 72-byte record groups its measurements: mode and selected functions, then a 20-byte note
    // from 12 to 31 as in GlucoseRecord. ECG follows from 32, oxygen from 48, temperature from 56,
    // blood pressure from 60 and glucose from 68 to 71. Bytes 46 and 47 and bytes 54 and 55 belong
    // to no column.
    static const RecordLayout<R> table{72,
                                       {{"mode", 7, &R::mode},
                                        {"func_selected", 8, &R::func_selected},
                                        {"note", 12, &R::note, 20},
                                        {"ecg_way", 32, &R::ecg_way},
                                        {"ecg_hr", 33, &R::ecg_hr},
                                        {"ecg_qrs", 35, &R::ecg_qrs},
                                        {"ecg_st", 37, &R::ecg_st},
                                        {"ecg_result", 39, &R::ecg_result},
                                        {"ecg_face", 40, &R::ecg_face},
                                        {"ecg_qt", 41, &R::ecg_qt},
                                        {"ecg_qtc", 43, &R::ecg_qtc},
                                        {"ecg_waveVaild", 45, &R::ecg_waveVaild},
                                        {"oxi_way", 48, &R::oxi_way},
                                        {"oxi_spo2", 49, &R::oxi_spo2},
                                        {"oxi_pr", 50, &R::oxi_pr},
                                        {"oxi_pi", 52, &R::oxi_pi},
                                        {"oxi_face", 53, &R::oxi_face},
                                        {"temp_way", 56, &R::temp_way},
                                        {"temp_temperature", 57, &R::temp_temperature},
                                        {"temp_face", 59, &R::temp_face},
                                        {"bp_deviceType", 60, &R::bp_deviceType},
                                        {"bp_sys", 61, &R::bp_sys},
                                        {"bp_mean", 63, &R::bp_mean},
                                        {"bp_dia", 64, &R::bp_dia},
                                        {"bp_arrhythmia", 65, &R::bp_arrhythmia},
                                        {"bp_pr", 66, &R::bp_pr},
                                        {"glucose_deviceType", 68, &R::glucose_deviceType},
                                        {"glucose_glucose", 69, &R::glucose_glucose}}};
    return table;
}

const RecordLayout<HolterRecord> &HolterRecord::layout()
{
    // duration takes bytes 7 to 10, the four bytes right after the time, and the record ends at
    // 11.
    static const RecordLayout<HolterRecord> table{11, {{"duration", 7, &HolterRecord::duration}}};
    return table;
}
