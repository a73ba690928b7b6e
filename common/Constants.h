#pragma once

// Names shared by several layers; one definition each.
namespace kz {
constexpr const char *EcgRecordFilePrefix = "record_ecg_";
constexpr const char *RecordTimeFormat = "yyyyMMddHHmmss";
constexpr const char *DeviceInfoFileName = "dev.dat";
constexpr const char *ExportDeviceInfoFileName = "devi.dat"; // the device identity of an exported folder
constexpr const char *UserFileName = "usr.dat";
constexpr const char *XUserFileName = "xusr.dat";
constexpr const char *DbConnectionName = "db_kelvo";
constexpr const char *DbFileName = "db_kelvo.db";
constexpr const char *LogFileName = "KelvoZevuvuz.log";
constexpr const char *SqlInsertCheckPrefix = "insert or replace into tb_check (flowid, userid) values ";
constexpr const char *SqlInsertDevCheckPrefix = "insert or replace into tb_devCheck (flowid, sn, checkType) values ";
constexpr const char *BranchCodeA = "13050001";
constexpr const char *BranchCodeB = "13070001";
// Report users that hold no patient yet carry this id.
constexpr const char *PlaceholderUserId = "mq4tv9k2hh7wz";
constexpr const char *ApplicationName = "KelvoZevuvuz";
// The language code (config.ini "language") of the Simplified Chinese edition: its own titles,
// logo and patient fields, no Multi Test, no bandwidth in the ECG item.
constexpr int ChineseEditionLanguage = 2;
constexpr bool isChineseEdition(int languageCode)
{
    return languageCode == ChineseEditionLanguage;
}
} // namespace kz
