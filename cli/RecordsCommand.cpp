/*
 * Implements the "records" command: run either hands --patient to listPatient or lists one
 * device's records. For a device it collects a select per check type from checkTypeTable, filtered
 * by --type and --user. RecordReadAhead reads these on another thread while the callback writes
 * each record as a text line or, through RecordJsonWriter, as JSON with the item view that
 * RecordItemViewBuilder builds. listPatient does the same over the records PatientDirectory gives
 * for one patient. It looks up each monitor's model code and user source once per serial and the
 * JSON keys once per type.
 */
#include "cli/CliCommand.h"
#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "db/RecordReadAhead.h"
#include "db/RecordTable.h"
#include "export/RecordJsonWriter.h"
#include "presentation/PatientDirectory.h"
#include "presentation/RecordItemViewBuilder.h"
#include "presentation/ReportUserSource.h"

// Lists stored records the way the record views get them: the same selects, newest first.
class RecordsCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("records"); }
    QString summary() const override { return QStringLiteral("list the stored records of a device"); }
    QString usage() const override
    {
        return QStringLiteral(
            "kelvo-cli [--data-dir DIR] records --serial SN [--type CODE] [--user KEY] [--json]\n"
            "kelvo-cli [--data-dir DIR] records --patient ID [--json]\n"
            "Lists the records of device SN, newest first: flowid, measurement time, check type, user key\n"
            "and every value by column name. --type limits the list to one check-type code (1 ECG,\n"
            "2 oximeter, ... 16384 multi-test); --user to the records of one user key (medical id for multi-test),\n"
            "leaving out the types that belong to the device rather than a user.\n"
            "With --json each record also has \"shown\": the labels of its list item exactly as the window shows\n"
            "them, each with the text beside it (\"--\" where nothing valid was measured), and \"result\": the\n"
            "item's result texts, several result labels joined by \"; \". Units follow config.ini, as in the window.\n"
            "--patient lists every record of one patient of \"kelvo-cli patients\" instead, of every type and\n"
            "monitor, newest first, in the same form.");
    }

    int run(const QStringList &args, QTextStream &out, QTextStream &err) override
    {
        QCommandLineParser parser;
        parser.addOptions({{QStringLiteral("serial"), QString(), QStringLiteral("SN")},
                           {QStringLiteral("type"), QString(), QStringLiteral("CODE")},
                           {QStringLiteral("user"), QString(), QStringLiteral("KEY")},
                           {QStringLiteral("patient"), QString(), QStringLiteral("ID")},
                           {QStringLiteral("json"), QString()}});
        if (!parseArguments(parser, args, err))
            return cli::UsageError;
        if (parser.isSet(QStringLiteral("patient"))) {
            // --patient already fixes which records are listed, so combining it with device
            // filters is a usage error.
            if (parser.isSet(QStringLiteral("serial")) || parser.isSet(QStringLiteral("type")) ||
                parser.isSet(QStringLiteral("user"))) {
                err << "kelvo-cli records: --patient goes alone\n" << usage() << "\n";
                return cli::UsageError;
            }
            return listPatient(parser.value(QStringLiteral("patient")), parser.isSet(QStringLiteral("json")), out, err);
        }
        const QString serial = parser.value(QStringLiteral("serial"));
        const QString user = parser.value(QStringLiteral("user"));
        int type = 0;
        // Each --type is checked and the last accepted code is kept. A code is 0 only when no
        // --type is given, and 0 keeps every type.
        for (const QString &code : parser.values(QStringLiteral("type"))) {
            if (!checkTypeArgument(code, &type, err))
                return cli::UsageError;
        }
        const bool json = parser.isSet(QStringLiteral("json"));
        if (serial.isEmpty()) {
            err << "kelvo-cli records: --serial is required\n" << usage() << "\n";
            return cli::UsageError;
        }
        if (!openStoreWithDevice(serial, err))
            return cli::Failure;
        DbOperator *db = DbSingleton();

        StoredDevice device;
        db->queryDevice(serial, &device);
        RecordItemViewBuilder shown(RecordItemViewBuilder::settingsFrom(*CfgSingleton()));
        // The folder listing is needed only for the JSON view, and only once for this device.
        if (json)
            shown.listFolderOnce(serial);
        ReportUserSource patients(*db, serial);
        // Straight from the store to the output, never more than a bounded number of records read
        // ahead: a listing of any length takes the same memory.
        QVector<const CheckTypeInfo *> types;
        // types, selects and, for JSON, keys are filled in step, so the select index passed to the
        // callback indexes all three.
        QVector<RecordReadAhead::Select> selects;
        for (const CheckTypeInfo &info : checkTypeTable()) {
            if (type != 0 && info.code != type)
                continue;
            // Records of device-level types belong to no user; a user's list leaves them out.
            const RecordTable *table = recordTable(info.code);
            // A type with no RecordTable, or one that is not device-level, stays in a user's list.
            if (!user.isEmpty() && table && table->selectForm == RecordTable::SelectForm::DeviceLevel)
                continue;
            types.append(&info);
            selects.append({info.code, serial, user});
        }
        QVector<RecordJsonWriter::TypeKeys> keys;
        if (json) {
            // Keys are computed once per type here, not once per record.
            for (const CheckTypeInfo *info : qAsConst(types))
                keys.append(RecordJsonWriter::typeKeys(*info));
        }
        // The records are read on a second thread while this one writes them out.
        RecordReadAhead records(*db, selects);
        RecordJsonWriter array(out);
        // The callback returns true to keep reading; forEach returns false when a select could not
        // be read.
        const bool read = records.forEach([&](int select, const StoredRecord &rec) {
            if (json) {
                const QString checktime = rec.time.toText();
                // The time text is computed once per record and used both as the checktime and for
                // the formatted time.
                array.append(keys[select], rec, checktime, timeText(rec, checktime),
                             shown.build(rec, device.info.hwMajor, patients.userFor(rec)));
            } else
                out << toLine(*types[select], rec) << "\n";
            return true;
        });
        if (!read) {
            // What is written stays; the listing ends without its closing bracket.
            out.flush();
            // failedSelect indexes types, so the message names the check-type code that failed.
            err << "kelvo-cli records: the records of type " << types[records.failedSelect()]->code
                << " could not be read\n";
            return cli::Failure;
        }
        // The array is closed only on success; on a read failure the output is left without its
        // closing bracket.
        if (json)
            array.finish();
        return cli::Ok;
    }

private:
    // One patient's records of every monitor, each shown with its own device.
    int listPatient(const QString &id, bool json, QTextStream &out, QTextStream &err) const
    {
        // The store is opened without a device, because a patient's records can come from several
        // monitors.
        if (!openStore(err))
            return cli::Failure;
        DbOperator *db = DbSingleton();
        PatientDirectory directory(*db);
        if (!directory.reload()) {
            err << "kelvo-cli records: the patient index could not be read\n";
            return cli::Failure;
        }
        if (!directory.patient(id)) {
            err << "kelvo-cli records: no patient " << id << "\n";
            return cli::Failure;
        }
        RecordItemViewBuilder shown(RecordItemViewBuilder::settingsFrom(*CfgSingleton()));
        struct Device
        {
            // The shared pointer lets QHash copy the value while all copies share one
            // ReportUserSource per monitor.
            int modelCode = 0;
            std::shared_ptr<ReportUserSource> patients;
        };
        QHash<QString, Device> devices;
        QHash<int, RecordJsonWriter::TypeKeys> keys;
        RecordJsonWriter array(out);
        for (const StoredRecord &rec : directory.records(id)) {
            const CheckTypeInfo *info = checkTypeInfo(rec.checkType);
            // Records whose check type has no CheckTypeInfo are skipped with no message.
            if (!info)
                continue;
            // Plain lines need neither a device lookup nor JSON keys, so they skip the caches.
            if (!json) {
                out << toLine(*info, rec) << "  sn=" << rec.serialNumber << "\n";
                continue;
            }
            // The first record of a serial queries the device and builds its ReportUserSource;
            // later records of that serial reuse them.
            auto device = devices.find(rec.serialNumber);
            if (device == devices.end()) {
                StoredDevice stored;
                db->queryDevice(rec.serialNumber, &stored);
                device = devices.insert(
                    rec.serialNumber, {stored.info.hwMajor, std::make_shared<ReportUserSource>(*db, rec.serialNumber)});
            }
            if (!keys.contains(rec.checkType))
                keys.insert(rec.checkType, RecordJsonWriter::typeKeys(*info));
            const QString checktime = rec.time.toText();
            array.append(keys[rec.checkType], rec, checktime, timeText(rec, checktime),
                         shown.build(rec, device->modelCode, device->patients->userFor(rec)));
        }
        // Also closes the array when the patient has no records.
        if (json)
            array.finish();
        return cli::Ok;
    }

    // Takes the digits from the record's own time text.
    static QString timeText(const StoredRecord &rec) { return timeText(rec, rec.time.toText()); }

    // "yyyy-MM-dd HH:mm:ss" from the key text's digits; a time with wider fields (a clock gone
    // wrong) keeps all of them.
    static QString timeText(const StoredRecord &rec, const QString &digits)
    {
        // Any length other than 14 falls back to the time's numeric fields. A field wider than its
        // width, such as a five-digit year, is printed in full.
        if (digits.size() != 14)
            return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", rec.time.year, rec.time.month, rec.time.day,
                                     rec.time.hour, rec.time.minute, rec.time.second);
        QString text(19, QLatin1Char('-'));
        // Gives, for each of the 19 output positions, the digit it takes, with -1 for a separator.
        // The digits "ABCDEFGHIJKLMN" become "ABCD-EF-GH IJ:KL:MN".
        const int from[] = {0, 1, 2, 3, -1, 4, 5, -1, 6, 7, -1, 8, 9, -1, 10, 11, -1, 12, 13};
        for (int i = 0; i < 19; ++i) {
            if (from[i] >= 0)
                text[i] = digits[from[i]];
        }
        // Positions 4 and 7 keep the '-' fill. Positions 10, 13 and 16 become the space and the
        // two colons.
        text[10] = QLatin1Char(' ');
        text[13] = text[16] = QLatin1Char(':');
        return text;
    }

    // Produces flowid, time, "code (name)", "user=" and then each layout field as column=value in
    // layout order, joined by two spaces.
    static QString toLine(const CheckTypeInfo &info, const StoredRecord &rec)
    {
        QStringList parts{rec.flowid, timeText(rec),
                          QStringLiteral("%1 (%2)").arg(info.code).arg(QLatin1String(info.name)),
                          QStringLiteral("user=%1").arg(rec.userId)};
        for (const RawField &field : info.layout.fields)
            parts << field.column + QLatin1Char('=') + info.layout.value(rec.bytes, field).toString();
        return parts.join(QStringLiteral("  "));
    }
};

KZ_REGISTER_CLI_COMMAND(RecordsCommand)
