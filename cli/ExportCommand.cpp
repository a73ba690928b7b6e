/*
 * The export subcommand writes one file: an EDF+ recording, a CSV record list or a FHIR bundle.
 * run checks that exactly one output is given and that the other options suit it, for example
 * --time only with --edf. Only then does it open the store and require the device to be stored.
 * The CSV and FHIR writers are called directly. For EDF+, findRecord searches the check types in
 * order until a record's time matches, and EdfRecordingSource writes it. Every writer returns an
 * Outcome whose failure text becomes the single stderr line and exit 1.
 */
#include "cli/CliCommand.h"
#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "export/EdfRecordingSource.h"
#include "export/FhirBundleExport.h"
#include "export/RecordListCsv.h"
#include "records/CheckType.h"

// A recording as EDF+, a record list as CSV, a device's or a user's measurements as a FHIR
// bundle.
class ExportCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("export"); }
    QString summary() const override
    {
        return QStringLiteral("a recording as EDF+, a record list as CSV, measurements as FHIR");
    }
    QString usage() const override
    {
        return QStringLiteral(
            "kelvo-cli [--data-dir DIR] export --serial SN --time CHECKTIME --edf FILE\n"
            "kelvo-cli [--data-dir DIR] export --serial SN [--type CODE] [--user KEY] --csv FILE\n"
            "kelvo-cli [--data-dir DIR] export --serial SN [--user KEY] --fhir FILE\n"
            "--edf writes the ECG of the record of device SN measured at CHECKTIME (yyyyMMddHHmmss) as an\n"
            "EDF+ file: an ECG Recorder, Daily Check, Spot Check, ZoravAdure, Multi Test or RD70 record, or a\n"
            "Holter recording (its start time). --csv writes the record list of the device (one type, one\n"
            "user) with the texts the window shows and the stored values. --fhir writes a FHIR R4 bundle of\n"
            "the device's (or the user's) patients, the monitor and its measurements.\n"
            "Exit 1 with one line on stderr when the record has no waveform or the file cannot be written.");
    }

    int run(const QStringList &args, QTextStream &out, QTextStream &err) override
    {
        // All output goes to files, so out is not written.
        Q_UNUSED(out);
        QCommandLineParser parser;
        parser.addOptions({{QStringLiteral("serial"), QString(), QStringLiteral("SN")},
                           {QStringLiteral("time"), QString(), QStringLiteral("CHECKTIME")},
                           {QStringLiteral("user"), QString(), QStringLiteral("KEY")},
                           {QStringLiteral("type"), QString(), QStringLiteral("CODE")},
                           {QStringLiteral("edf"), QString(), QStringLiteral("FILE")},
                           {QStringLiteral("csv"), QString(), QStringLiteral("FILE")},
                           {QStringLiteral("fhir"), QString(), QStringLiteral("FILE")}});
        if (!parseArguments(parser, args, err))
            return cli::UsageError;
        const QString serial = parser.value(QStringLiteral("serial"));
        const QString time = parser.value(QStringLiteral("time"));
        const QString user = parser.value(QStringLiteral("user"));
        // 0 stands for --type not given in the checks below.
        int type = 0;
        // Each repetition is checked and the last one is kept; an unknown code is a usage error.
        for (const QString &code : parser.values(QStringLiteral("type"))) {
            if (!checkTypeArgument(code, &type, err))
                return cli::UsageError;
        }
        const QString edf = parser.value(QStringLiteral("edf"));
        const QString csv = parser.value(QStringLiteral("csv"));
        const QString fhir = parser.value(QStringLiteral("fhir"));
        // Counts the outputs given; exactly one must be.
        const int outputs = int(!edf.isEmpty()) + int(!csv.isEmpty()) + int(!fhir.isEmpty());
        // --edf needs --time and takes neither --type nor --user. --csv refuses --time, and --fhir
        // refuses --time and --type. For example, "--csv f --time T" is a usage error.
        const bool edfUsage = !edf.isEmpty() && !time.isEmpty() && type == 0 && user.isEmpty();
        const bool csvUsage = !csv.isEmpty() && time.isEmpty();
        const bool fhirUsage = !fhir.isEmpty() && time.isEmpty() && type == 0;
        if (serial.isEmpty() || outputs != 1 || !(edfUsage || csvUsage || fhirUsage)) {
            err << "kelvo-cli export: give --serial and one of --edf (with --time), --csv or --fhir\n"
                << usage() << "\n";
            return cli::UsageError;
        }

        // The store must open and hold the device before anything is written.
        if (!openStoreWithDevice(serial, err))
            return cli::Failure;
        Outcome written;
        if (!edf.isEmpty()) {
            written = writeEdf(serial, time, edf);
        } else if (!csv.isEmpty()) {
            // The filter is the serial, the type (0 when not given) and the user (empty when not
            // given).
            written = RecordListCsv::write(*DbSingleton(), {serial, type, user},
                                           RecordItemViewBuilder::settingsFrom(*CfgSingleton()), csv);
        } else {
            written = FhirBundleExport::write(*DbSingleton(), {serial, user, {}, CfgSingleton()->getDataDir()}, fhir);
        }
        // Any writer's failure is reported with its own text.
        if (!written.ok()) {
            err << "kelvo-cli export: " << written.text() << "\n";
            return cli::Failure;
        }
        return cli::Ok;
    }

private:
    // The record of the device measured at time: a Holter recording first, then the types that
    // carry a waveform, then any other (which has none to export).
    static bool findRecord(const QString &serial, const QString &time, StoredRecord *found)
    {
        // Holter goes first, so a Holter recording at the same time is chosen over other records.
        QVector<int> order{CheckType::Holter};
        for (const CheckTypeInfo &info : checkTypeTable()) {
            if (info.code != CheckType::Holter && EdfRecordingSource::carriesWaveform(info.code))
                order.append(info.code);
        }
        // The remaining types come last, so a record of any type at that time is found; one
        // without a waveform still reaches writeFile.
        for (const CheckTypeInfo &info : checkTypeTable()) {
            if (!order.contains(info.code))
                order.append(info.code);
        }
        bool matched = false;
        for (int code : order) {
            // The callback returns true to keep scanning and false to stop at the first match.
            // Times are compared as text, so CHECKTIME must equal toText() exactly.
            DbSingleton()->forEachRecord(code, serial, QString(), [&](const StoredRecord &rec) {
                if (rec.time.toText() != time)
                    return true;
                *found = rec;
                matched = true;
                return false;
            });
            // The search stops at the first type with a match.
            if (matched)
                return true;
        }
        return false;
    }

    static Outcome writeEdf(const QString &serial, const QString &time, const QString &path)
    {
        StoredRecord record;
        if (!findRecord(serial, time, &record))
            return Outcome(Outcome::Status::Refused, QStringLiteral("no record of %1 at %2").arg(serial, time));
        return EdfRecordingSource(*DbSingleton(), RecordItemViewBuilder::settingsFrom(*CfgSingleton()))
            .writeFile(record, path);
    }
};

KZ_REGISTER_CLI_COMMAND(ExportCommand)
