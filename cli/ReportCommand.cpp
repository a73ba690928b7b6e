/*
 * Writes the report of one stored record, or of every record of one check type, to a PDF, a JPG or
 * (for sleep records) a CSV. The options are checked in stages before the store is opened. Then
 * the records of the device are gathered across every check type that has a report, and each is
 * loaded as a ReportRecord. Only records with report content are kept. Exactly one output is
 * written from them. A sleep record without its oxygen file still gets its output, but the run
 * then ends in failure.
 */
#include "cli/CliCommand.h"
#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "presentation/FontSubstitutes.h"
#include "presentation/RecordItemViewBuilder.h"
#include "records/CheckType.h"
#include "report/ReportDocument.h"
#include "report/SleepCsv.h"
#include "res/ResourceInit.h"

#include <QDir>

// Writes the report of a stored record, or of every record of a type, as the window does.
class ReportCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("report"); }
    QString summary() const override { return QStringLiteral("write the report of a record as PDF or JPG"); }
    QString usage() const override
    {
        return QStringLiteral(
            "kelvo-cli [--data-dir DIR] report --serial SN --time CHECKTIME [--type CODE] (--pdf FILE | --jpg FILE)\n"
            "kelvo-cli [--data-dir DIR] report --serial SN --time CHECKTIME --type 64 --csv FILE\n"
            "kelvo-cli [--data-dir DIR] report --serial SN --all --type CODE --pdf FILE\n"
            "Writes the report of the record of device SN measured at CHECKTIME (the \"checktime\" of\n"
            "kelvo-cli records --json, yyyyMMddHHmmss): an A4 PDF at 300 dpi, or a JPG of its pages at 5 px/mm.\n"
            "--type picks the check type when several records share the time. --all puts every record of\n"
            "the type into one PDF, in list order (newest first); records without a waveform are left out.\n"
            "Reports exist for types 1 (ECG Recorder), 16 (Daily Check), 32 (Spot Check), 64 (Sleep Monitor),\n"
            "512 (ZoravAdure) and 16384 (Multi Test); --csv writes a sleep record's series (time, SpO2, PR).\n"
            "Exit 1 with one line on stderr when the record has no waveform, a sleep record has no oxygen\n"
            "file (the report's charts and the CSV are then written empty), or the file cannot be written.");
    }

    int run(const QStringList &args, QTextStream &out, QTextStream &err) override
    {
        // Every message of this command goes to err; nothing is printed on success.
        Q_UNUSED(out)
        QCommandLineParser parser;
        parser.addOptions({{QStringLiteral("serial"), QString(), QStringLiteral("SN")},
                           {QStringLiteral("time"), QString(), QStringLiteral("CHECKTIME")},
                           {QStringLiteral("type"), QString(), QStringLiteral("CODE")},
                           {QStringLiteral("all"), QString()},
                           {QStringLiteral("pdf"), QString(), QStringLiteral("FILE")},
                           {QStringLiteral("jpg"), QString(), QStringLiteral("FILE")},
                           {QStringLiteral("csv"), QString(), QStringLiteral("FILE")}});
        if (!parseArguments(parser, args, err))
            return cli::UsageError;
        const QString serial = parser.value(QStringLiteral("serial"));
        const QString time = parser.value(QStringLiteral("time"));
        const QString pdf = parser.value(QStringLiteral("pdf"));
        const QString jpg = parser.value(QStringLiteral("jpg"));
        const QString csv = parser.value(QStringLiteral("csv"));
        // Zero means "no type filter". Each --type value is checked, any bad one rejects the run,
        // and when several are given the last one wins because type is overwritten.
        int type = 0;
        for (const QString &code : parser.values(QStringLiteral("type"))) {
            bool ok = false;
            type = code.toInt(&ok);
            if (!ok || !ReportDocument::hasReport(type)) {
                err << "kelvo-cli report: no report for check type " << code << "\n";
                return cli::UsageError;
            }
        }
        const bool all = parser.isSet(QStringLiteral("all"));
        // Exactly one output option must be set. For example, --pdf with --jpg counts 2 and is
        // rejected.
        const bool oneFile = int(!pdf.isEmpty()) + int(!jpg.isEmpty()) + int(!csv.isEmpty()) == 1;
        // With --all there must be a type and a PDF and no time, so --all with --jpg or --csv is
        // rejected. Without --all only a time is required.
        const bool complete = all ? (type != 0 && !pdf.isEmpty() && time.isEmpty()) : !time.isEmpty();
        if (serial.isEmpty() || !oneFile || !complete) {
            err << "kelvo-cli report: give --serial and --time (or --all --type), and one of --pdf, --jpg or --csv\n"
                << usage() << "\n";
            return cli::UsageError;
        }
        // The CSV needs --type 64 given explicitly, even when the only record at that time is a
        // sleep record.
        if (!csv.isEmpty() && type != CheckType::SleepMonitor) {
            err << "kelvo-cli report: --csv is for sleep records only (--type 64)\n";
            return cli::UsageError;
        }
        if (!openStoreWithDevice(serial, err))
            return cli::Failure;
        DbOperator *db = DbSingleton();
        // Resources and font substitutes are set up before any record is loaded or rendered below.
        initKzResources();
        FontSubstitutes::install();

        const RecordItemViewBuilder::Settings settings = RecordItemViewBuilder::settingsFrom(*CfgSingleton());
        QVector<ReportRecord> reports;
        // Records are collected in check-type table order, then in the order queryRecords returns
        // them within each type. Types without a report are skipped even when no --type was given.
        for (const CheckTypeInfo &info : checkTypeTable()) {
            if ((type != 0 && info.code != type) || !ReportDocument::hasReport(info.code))
                continue;
            for (const StoredRecord &record : db->queryRecords(info.code, serial)) {
                // A single record is matched by the exact text of its time against --time, with no
                // parsing or normalising of the argument.
                if (all || record.time.toText() == time)
                    reports << ReportRecord::load(*DbSingleton(), record, settings);
            }
        }
        if (reports.isEmpty()) {
            err << "kelvo-cli report: no record of " << serial
                << (all ? QStringLiteral(" of type %1").arg(type) : QStringLiteral(" at ") + time) << "\n";
            return cli::Failure;
        }
        // Without --all the match must be unique. Two records at the same time under different
        // types need --type to pick one.
        if (!all && reports.size() > 1) {
            err << "kelvo-cli report: several records of " << serial << " at " << time << "; choose one with --type\n";
            return cli::UsageError;
        }
        // Records without report content are dropped. With --all this happens silently as long as
        // at least one remains.
        QVector<ReportRecord> printable;
        for (const ReportRecord &report : reports) {
            if (report.hasReportContent())
                printable << report;
        }
        if (printable.isEmpty()) {
            err << "kelvo-cli report: " << (all ? "no record of the type has a waveform" : "the record has no waveform")
                << "\n";
            return cli::Failure;
        }
        // This path is used only in the error message, chosen with the same precedence as the
        // branches below.
        const QString path = !pdf.isEmpty() ? pdf : !jpg.isEmpty() ? jpg : csv;
        Outcome written;
        // CSV and JPG use only the first printable record. Outside --all there is exactly one,
        // because the ambiguity check has already passed.
        if (!csv.isEmpty())
            written = SleepCsv::write(printable.first(), csv);
        else if (!jpg.isEmpty())
            written = ReportDocument::writeJpg(printable.first(), jpg);
        else
            written = ReportDocument::writePdf(printable, pdf, ReportDocument::pdfTitle(printable.first()));
        if (!written.ok()) {
            err << "kelvo-cli report: " << QDir::toNativeSeparators(path) << " could not be written: " << written.text()
                << "\n";
            return cli::Failure;
        }
        // A sleep record whose series is missing still gets its (empty) file, and the run says so.
        for (const ReportRecord &report : printable) {
            if (report.checkType == CheckType::SleepMonitor && !report.oxygen.found) {
                err << "kelvo-cli report: the oxygen file of the sleep record " << report.record.time.toText()
                    << " is missing; its charts and series are empty\n";
                return cli::Failure;
            }
        }
        return cli::Ok;
    }
};

KZ_REGISTER_CLI_COMMAND(ReportCommand)
