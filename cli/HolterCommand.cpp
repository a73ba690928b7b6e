/*
 * Implements the "holter" command: run checks every option first and fails with a usage error
 * before the store is opened. It then finds the device's Holter record whose check-time text
 * equals --time, loads that recording through HolterReport and prints its figures as aligned lines
 * or as JSON, adding the HolterScreen matches when --screen was given. The samples are decoded and
 * the PDF report is written only with --pdf, after the figures are printed. If the PDF cannot be
 * written, the figures have already gone to out and the exit code is still 1.
 */
#include "cli/CliCommand.h"
#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "holter/HolterReport.h"
#include "holter/HolterReportDocument.h"
#include "holter/HolterScreen.h"
#include "presentation/FontSubstitutes.h"
#include "presentation/RecordItemViewBuilder.h"
#include "records/CheckType.h"
#include "res/ResourceInit.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

// The figures of a stored Holter recording as its summary shows them, its screening, and its
// report as PDF.
class HolterCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("holter"); }
    QString summary() const override
    {
        return QStringLiteral("the figures, screening and report of a Holter recording");
    }
    QString usage() const override
    {
        return QStringLiteral(
            "kelvo-cli [--data-dir DIR] holter --serial SN --time CHECKTIME [--json] [--screen LIST]\n"
            "          [--pdf FILE [--minutes-per-page 15|30]]\n"
            "Shows the Holter recording of device SN that started at CHECKTIME (yyyyMMddHHmmss) as its\n"
            "summary does: start, length, lead, strips, pause strips, heart rates, QRS complexes, PVCs and\n"
            "the variability figures (MEAN, SDNN, RMSSD, PNN50), \"--\" for a value the monitor did not give.\n"
            "--screen LIST (comma-separated: hr120, hr50, qrs120, qtc480, pvc2, irregular, pause) adds the\n"
            "indexes of the strips that meet any of those criteria. --pdf writes the Holter report, 15 or\n"
            "30 minutes of ECG a page (default: the configured setting, which is not changed).\n"
            "Exit 1 with one line on stderr when the recording is missing, damaged or cannot be written.");
    }

    // Returns cli::UsageError for any argument fault and cli::Failure when the store, the record,
    // the recording file or the PDF fails. Otherwise it returns cli::Ok.
    int run(const QStringList &args, QTextStream &out, QTextStream &err) override
    {
        QCommandLineParser parser;
        parser.addOptions({{QStringLiteral("serial"), QString(), QStringLiteral("SN")},
                           {QStringLiteral("time"), QString(), QStringLiteral("CHECKTIME")},
                           {QStringLiteral("json"), QString()},
                           {QStringLiteral("screen"), QString(), QStringLiteral("LIST")},
                           {QStringLiteral("pdf"), QString(), QStringLiteral("FILE")},
                           {QStringLiteral("minutes-per-page"), QString(), QStringLiteral("MINUTES")}});
        if (!parseArguments(parser, args, err))
            return cli::UsageError;
        const QString serial = parser.value(QStringLiteral("serial"));
        const QString time = parser.value(QStringLiteral("time"));
        const QString pdf = parser.value(QStringLiteral("pdf"));
        const bool json = parser.isSet(QStringLiteral("json"));
        // Zero stands for "not given"; the PDF step below then takes the configured lines per page
        // instead.
        int minutesPerPage = 0;
        // Each occurrence is checked and the last one wins. "--minutes-per-page 15
        // --minutes-per-page 30" gives 30. A non-number turns into 0 through toInt and is rejected
        // like any value other than 15 or 30.
        for (const QString &minutes : parser.values(QStringLiteral("minutes-per-page"))) {
            minutesPerPage = minutes.toInt();
            if (minutesPerPage != 15 && minutesPerPage != 30) {
                err << "kelvo-cli holter: --minutes-per-page is 15 or 30\n";
                return cli::UsageError;
            }
        }
        // Every --screen adds its criteria.
        HolterScreen screen;
        // True whenever --screen appears, even as "--screen ,". That gives no criterion but still
        // prints a matches entry.
        const bool screening = parser.isSet(QStringLiteral("screen"));
        for (const QString &list : parser.values(QStringLiteral("screen"))) {
            // Empty parts are skipped and each key is trimmed, so "hr120, pause" checks two boxes.
            // A repeated key checks the same box again.
            for (const QString &key : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const int box = HolterScreen::boxOf(key.trimmed());
                // A negative box means boxOf knows no such key; the whole run stops with a usage
                // error.
                if (box < 0) {
                    err << "kelvo-cli holter: unknown screening criterion " << key << "\n";
                    return cli::UsageError;
                }
                screen.setChecked(box, true);
            }
        }
        // This comes after the option loops, so an unknown criterion or a bad page length is
        // reported before a missing --serial or --time.
        if (serial.isEmpty() || time.isEmpty() || (minutesPerPage != 0 && pdf.isEmpty())) {
            err << "kelvo-cli holter: give --serial and --time (--minutes-per-page only with --pdf)\n"
                << usage() << "\n";
            return cli::UsageError;
        }
        if (!openStore(err))
            return cli::Failure;
        DbOperator *db = DbSingleton();
        StoredRecord record;
        bool found = false;
        // Only the device's Holter records are searched, and the first whose time text equals
        // --time exactly is taken. --time must match the stored text character for character.
        for (const StoredRecord &stored : db->queryRecords(CheckType::Holter, serial)) {
            if (stored.time.toText() == time) {
                record = stored;
                found = true;
                break;
            }
        }
        if (!found) {
            err << "kelvo-cli holter: no Holter recording of " << serial << " at " << time << "\n";
            return cli::Failure;
        }
        // The settings supply both the report language and the data directory that the recording
        // path is built from.
        const RecordItemViewBuilder::Settings settings = RecordItemViewBuilder::settingsFrom(*CfgSingleton());
        auto holter = std::make_unique<HolterReport>();
        holter->setLanguage(settings.language);
        const QString file = HolterReportDocument::recordingPath(record, settings.dataDirectory);
        // The figures and the screening read the header and strip table only; the samples are
        // decoded for the report alone.
        const auto contents = pdf.isEmpty() ? HolterReport::Contents::FrontOnly : HolterReport::Contents::WithSamples;
        if (!holter->loadFile(file, contents)) {
            err << "kelvo-cli holter: " << QDir::toNativeSeparators(file)
                << " cannot be read: " << holter->errorString() << "\n";
            return cli::Failure;
        }
        // Without --screen an empty vector is passed, and print leaves out the matches entry
        // because screening is false.
        print(*holter, screening ? screen.run(*holter) : QVector<int>(), screening, json, out);

        if (!pdf.isEmpty()) {
            // The resources and substitute fonts are set up only on the PDF path; plain printing
            // does not need them.
            initKzResources();
            FontSubstitutes::install();
            // Two lines per minute: 15 gives 30 lines a page and 30 gives 60. Without the option
            // the configured total is read and left unchanged.
            const int lines = minutesPerPage ? minutesPerPage * 2 : CfgSingleton()->getTotalLinesPerPage();
            // The patient details are looked up in the store for this record, using the same
            // settings as the figures.
            const Outcome written = HolterReportDocument::writePdf(
                *holter, HolterReportDocument::patientOf(*DbSingleton(), record, settings), lines, pdf);
            if (!written.ok()) {
                err << "kelvo-cli holter: " << QDir::toNativeSeparators(pdf)
                    << " could not be written: " << written.text() << "\n";
                return cli::Failure;
            }
        }
        return cli::Ok;
    }

private:
    // The figures list is built once so that the JSON keys and the text labels share the same
    // names and order. The fixed lines before it are written separately in each branch.
    static void print(const HolterReport &h, const QVector<int> &matches, bool screening, bool json, QTextStream &out)
    {
        const QList<QPair<QString, QString>> figures = {
            {QStringLiteral("maxHr"), h.maxHrText()}, {QStringLiteral("minHr"), h.minHrText()},
            {QStringLiteral("avgHr"), h.avgHrText()}, {QStringLiteral("qrsComplexes"), h.qrsComplexesText()},
            {QStringLiteral("pvcs"), h.pvcsText()},   {QStringLiteral("mean"), h.meanText()},
            {QStringLiteral("sdnn"), h.sdnnText()},   {QStringLiteral("rmssd"), h.rmssdText()},
            {QStringLiteral("pnn50"), h.pnn50Text()},
        };
        if (json) {
            QJsonObject o;
            o.insert(QStringLiteral("startTime"), h.startTime().toString(Qt::ISODate));
            // Converted to qint64 so that QJsonObject stores it as a JSON number.
            o.insert(QStringLiteral("lengthSeconds"), qint64(h.lengthSeconds()));
            o.insert(QStringLiteral("durationText"), h.durationText());
            o.insert(QStringLiteral("lead"), h.leadName());
            o.insert(QStringLiteral("strips"), h.stripCount());
            o.insert(QStringLiteral("pauseStrips"), h.pauseStripCount());
            for (const auto &figure : figures)
                o.insert(figure.first, figure.second);
            // The "matches" array is present only when screening; an empty array then means no
            // strip met the criteria.
            if (screening) {
                QJsonArray list;
                for (int index : matches)
                    list.append(index);
                o.insert(QStringLiteral("matches"), list);
            }
            out << QJsonDocument(o).toJson(QJsonDocument::Indented);
            return;
        }
        // Every label is padded to 14 characters, the width the figure keys get from leftJustified
        // below, so all values line up.
        out << "start         " << h.startTime().toString(Qt::ISODate) << "\n"
            << "length        " << h.lengthSeconds() << " s (" << h.durationText() << ")\n"
            << "lead          " << h.leadName() << "\n"
            << "strips        " << h.stripCount() << " (1 minute), " << h.pauseStripCount() << " with a pause\n";
        for (const auto &figure : figures)
            out << figure.first.leftJustified(14) << figure.second << "\n";
        if (screening) {
            QStringList list;
            for (int index : matches)
                list << QString::number(index);
            // Matches 3 and 7 print as "matches       2: 3 7"; with none the line ends after "0:
            // ".
            out << "matches       " << matches.size() << ": " << list.join(QLatin1Char(' ')) << "\n";
        }
    }
};

// Registers the command under its name so the command line can dispatch to it.
KZ_REGISTER_CLI_COMMAND(HolterCommand)
