/*
 * Computes the trends of a device's records (optionally of one user), or of one patient across
 * every monitor. The result is printed as JSON on stdout or written as CSV, a PNG of the first
 * page, or the PDF of the trend report. run checks options in order: type, quantity, dates,
 * exactly one source and one output, and --user only with --serial. readDevice or readPatient then
 * fills a Source with the records, report header lines, logo serial, PDF title and JSON head.
 * TrendBuilder turns the records into series over the chosen period. Each output format then reads
 * both the series and the Source.
 */
#include "cli/CliCommand.h"
#include "common/config/Config.h"
#include "common/utility/AtomicFile.h"
#include "db/DbOperator.h"
#include "db/RecordTable.h"
#include "export/CsvText.h"
#include "presentation/PatientDirectory.h"
#include "presentation/RecordItemViewBuilder.h"
#include "presentation/TrendPatientBlock.h"
#include "presentation/TrendSeries.h"
#include "report/ReportDocument.h"
#include "report/TrendReportHelper.h"

#include <QDate>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The trends of one device's records (or one user's, or one patient's of every monitor), computed
// as the window's trend dialog computes them, as JSON on stdout, CSV, a PNG of one page or the PDF of the trend report.
class TrendCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("trend"); }
    QString summary() const override
    {
        return QStringLiteral("the trends of a device's, a user's or a patient's values");
    }
    QString usage() const override
    {
        return QStringLiteral(
            "kelvo-cli [--data-dir DIR] trend --serial SN [--user KEY] [--type CODE] [--quantity Q]\n"
            "          [--from YYYY-MM-DD] [--to YYYY-MM-DD] (--json | --csv FILE | --png FILE | --pdf FILE)\n"
            "kelvo-cli [--data-dir DIR] trend --patient ID [--type CODE] [--quantity Q]\n"
            "          [--from YYYY-MM-DD] [--to YYYY-MM-DD] (--json | --csv FILE | --png FILE | --pdf FILE)\n"
            "The values of the records of device SN (--user: of one user key, medical id for multi-test;\n"
            "--patient: of one patient of \"kelvo-cli patients\", on every monitor; --type: of one\n"
            "check-type code) over time, one series per quantity: bp (systolic/diastolic),\n"
            "glucose (mmol/L), spo2, pulse, temp (body, Celsius), steps. --quantity keeps one of them.\n"
            "--from and --to take whole days; either may be left open. --json prints the serial and user\n"
            "(or the patient) and each series with its normal range, figures (count, mean, min, max; bp:\n"
            "share at or above 140/90; glucose: share in range) and points (time, value, second value,\n"
            "flowid, check type); --csv writes one line per point; --pdf the trend report, a page per\n"
            "series; --png the first series' page.");
    }

    int run(const QStringList &args, QTextStream &out, QTextStream &err) override
    {
        QCommandLineParser parser;
        parser.addOptions({{QStringLiteral("serial"), QString(), QStringLiteral("SN")},
                           {QStringLiteral("patient"), QString(), QStringLiteral("ID")},
                           {QStringLiteral("user"), QString(), QStringLiteral("KEY")},
                           {QStringLiteral("type"), QString(), QStringLiteral("CODE")},
                           {QStringLiteral("quantity"), QString(), QStringLiteral("Q")},
                           {QStringLiteral("from"), QString(), QStringLiteral("DATE")},
                           {QStringLiteral("to"), QString(), QStringLiteral("DATE")},
                           {QStringLiteral("json"), QString()},
                           {QStringLiteral("csv"), QString(), QStringLiteral("FILE")},
                           {QStringLiteral("png"), QString(), QStringLiteral("FILE")},
                           {QStringLiteral("pdf"), QString(), QStringLiteral("FILE")}});
        if (!parseArguments(parser, args, err))
            return cli::UsageError;
        const QString serial = parser.value(QStringLiteral("serial"));
        const QString user = parser.value(QStringLiteral("user"));
        const QString patientId = parser.value(QStringLiteral("patient"));
        // Zero means every check type. checkTypeArgument prints its own error when the value is
        // rejected.
        int type = 0;
        if (parser.isSet(QStringLiteral("type")) &&
            !checkTypeArgument(parser.value(QStringLiteral("type")), &type, err))
            return cli::UsageError;
        // The initial value of quantity matters only after quantityFromKey succeeds. Without
        // --quantity, buildAll is used and quantity is ignored.
        bool oneQuantity = parser.isSet(QStringLiteral("quantity"));
        TrendQuantity quantity = TrendQuantity::BloodPressure;
        if (oneQuantity && !TrendBuilder::quantityFromKey(parser.value(QStringLiteral("quantity")), &quantity)) {
            err << "kelvo-cli trend: unknown quantity " << parser.value(QStringLiteral("quantity")) << "\n";
            return cli::UsageError;
        }
        // An option that is not given leaves its QDate null, which TrendPeriod::days receives as
        // an open end.
        QDate days[2];
        const QString dayOptions[] = {QStringLiteral("from"), QStringLiteral("to")};
        for (int i = 0; i < 2; ++i) {
            if (!parser.isSet(dayOptions[i]))
                continue;
            // Only ISO dates are accepted; text such as "yesterday" gives an invalid date and a
            // usage error.
            days[i] = QDate::fromString(parser.value(dayOptions[i]), Qt::ISODate);
            if (!days[i].isValid()) {
                err << "kelvo-cli trend: --" << dayOptions[i]
                    << " is not a date (YYYY-MM-DD): " << parser.value(dayOptions[i]) << "\n";
                return cli::UsageError;
            }
        }
        int outputs = 0;
        for (const char *option : {"json", "csv", "png", "pdf"})
            outputs += parser.isSet(QLatin1String(option)) ? 1 : 0;
        // The equality is true when both --serial and --patient are given, or neither, so exactly
        // one of them must be present.
        if (serial.isEmpty() == patientId.isEmpty() || outputs != 1) {
            err << "kelvo-cli trend: one of --serial and --patient, and one of --json, --csv, --png, --pdf are "
                   "required\n"
                << usage() << "\n";
            return cli::UsageError;
        }
        // isSet is tested, so even an empty --user value is rejected together with --patient.
        if (!patientId.isEmpty() && parser.isSet(QStringLiteral("user"))) {
            err << "kelvo-cli trend: --user goes with --serial, not with --patient\n" << usage() << "\n";
            return cli::UsageError;
        }
        Source source;
        // Both readers print their own message on failure, so only the exit code is returned here.
        const bool found = patientId.isEmpty() ? readDevice(serial, user, type, &source, err)
                                               : readPatient(patientId, type, &source, err);
        if (!found)
            return cli::Failure;
        DbOperator *db = DbSingleton();
        const QVector<StoredRecord> &records = source.records;
        // The same period object both filters the series and supplies the period text of the
        // report.
        const TrendPeriod period = TrendPeriod::days(days[0], days[1]);
        QVector<TrendSeries> series;
        if (oneQuantity)
            series.append(TrendBuilder::build(records, quantity, period));
        else
            series = TrendBuilder::buildAll(records, period);

        if (parser.isSet(QStringLiteral("json"))) {
            // toJson yields UTF-8 bytes, which are decoded before they go to the text stream.
            out << QString::fromUtf8(QJsonDocument(toJson(source.head, series)).toJson(QJsonDocument::Indented));
            return cli::Ok;
        }
        QString path;
        Outcome outcome;
        if (parser.isSet(QStringLiteral("csv"))) {
            path = parser.value(QStringLiteral("csv"));
            outcome = writeCsv(path, series);
        } else {
            // The PDF and the PNG share the same page content. Only the CSV and JSON outputs
            // bypass it.
            TrendReportHelper pages;
            TrendReportHelper::Content content;
            content.series = series;
            content.patientLines = source.patientLines;
            content.periodText = period.text();
            content.serialNumber = source.logoSerial;
            StoredDevice device;
            // The branch code is taken from the logo device when that device is stored; otherwise
            // the content keeps its default.
            if (db->queryDevice(source.logoSerial, &device))
                content.branchCode = device.branchCode;
            content.languageCode = RecordItemViewBuilder::settingsFrom(*CfgSingleton()).languageCode;
            pages.setContent(content);
            if (parser.isSet(QStringLiteral("pdf"))) {
                path = parser.value(QStringLiteral("pdf"));
                // The helper is passed as the single page source of the PDF, and the title is the
                // serial or patient id followed by "Trends".
                outcome = ReportDocument::writePdf({&pages}, path, QStringLiteral("%1 Trends").arg(source.title));
            } else {
                path = parser.value(QStringLiteral("png"));
                // Only page 0 is rendered for the PNG, which the usage text describes as the first
                // series' page.
                outcome = writePng(path, pages.pageImage(0, 5.0f));
            }
        }
        if (!outcome.ok()) {
            err << "kelvo-cli trend: " << path << " could not be written: " << outcome.text() << "\n";
            return cli::Failure;
        }
        return cli::Ok;
    }

private:
    // Whose records the trends are of, and how the outputs name them.
    struct Source
    {
        QVector<StoredRecord> records;
        QStringList patientLines;
        QString logoSerial; // the monitor whose logo the report shows
        QString title;      // of the PDF document
        QJsonObject head;   // the JSON's keys before "series"
    };

    // Opens the store for the device and appends its records type by type in table order. With a
    // user key, types whose table is device-level are skipped because their records belong to no
    // user. A type with no table entry is not skipped. Always returns true once the store opens,
    // even when no record is found.
    bool readDevice(const QString &serial, const QString &user, int type, Source *source, QTextStream &err) const
    {
        if (!openStoreWithDevice(serial, err))
            return false;
        DbOperator *db = DbSingleton();
        for (const CheckTypeInfo &info : checkTypeTable()) {
            if (type != 0 && info.code != type)
                continue;
            // Records of device-level types belong to no user; a user's trends leave them out.
            const RecordTable *table = recordTable(info.code);
            if (!user.isEmpty() && table && table->selectForm == RecordTable::SelectForm::DeviceLevel)
                continue;
            source->records += db->queryRecords(info.code, serial, user);
        }
        // The header lines, logo, title and JSON head all name the device, and the user only when
        // a key was given.
        source->patientLines = patientLines(*db, serial, user);
        source->logoSerial = serial;
        source->title = serial;
        source->head = {{QStringLiteral("serial"), serial}, {QStringLiteral("user"), user}};
        return true;
    }

    // Loads the patient index, looks up the patient, and keeps that patient's records that match
    // the type filter, where 0 keeps all. It fails with a message when the index cannot be
    // reloaded or the id is unknown.
    bool readPatient(const QString &id, int type, Source *source, QTextStream &err) const
    {
        if (!openStore(err))
            return false;
        PatientDirectory directory(*DbSingleton());
        if (!directory.reload()) {
            err << "kelvo-cli trend: the patient index could not be read\n";
            return false;
        }
        const PatientRow *row = directory.patient(id);
        if (!row) {
            err << "kelvo-cli trend: no patient " << id << "\n";
            return false;
        }
        for (const StoredRecord &record : directory.records(id)) {
            if (type == 0 || record.checkType == type)
                source->records.append(record);
        }
        source->patientLines = TrendPatientBlock::lines(*row);
        // The logo serial comes from the patient row and not from a command-line option, because
        // the records may span several monitors.
        source->logoSerial = TrendPatientBlock::logoSerial(*row);
        source->title = row->id;
        // The JSON head names only the patient; no serial or user key is written.
        source->head = {{QStringLiteral("patient"), row->id}};
        return true;
    }

    // The first line always names the device. A user line follows only for a non-empty key. It
    // shows "name (key)" when the stored name is non-blank after trimming, else the key alone. For
    // example, name N and key K give "User: N (K)", and an unknown key K gives "User: K".
    static QStringList patientLines(DbOperator &db, const QString &serial, const QString &userKey)
    {
        QStringList lines{QCoreApplication::translate("TrendReport", "Device: %1").arg(serial)};
        if (userKey.isEmpty())
            return lines;
        User user;
        const QString name = db.queryUser(userKey, &user) ? user.name.trimmed() : QString();
        lines << QCoreApplication::translate("TrendReport", "User: %1")
                     .arg(name.isEmpty() ? userKey : name + QStringLiteral(" (") + userKey + QLatin1Char(')'));
        return lines;
    }

    // Times are written as local date and time to the second, with no zone or milliseconds.
    static QString timeText(const QDateTime &time) { return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")); }

    // head is taken by value, so the caller's object is unchanged and the copy gains "series"
    // after its existing keys.
    static QJsonObject toJson(QJsonObject head, const QVector<TrendSeries> &all)
    {
        QJsonArray list;
        for (const TrendSeries &series : all) {
            const bool bp = series.quantity == TrendQuantity::BloodPressure;
            const TrendFigures &f = series.figures;
            QJsonObject figures{{QStringLiteral("count"), f.count},
                                {QStringLiteral("mean"), f.mean},
                                {QStringLiteral("min"), f.min},
                                {QStringLiteral("max"), f.max}};
            // Blood pressure adds the diastolic figures and stores share as "shareHigh". Glucose
            // stores the same field as "shareInRange". Other quantities write no share.
            if (bp) {
                figures.insert(QStringLiteral("secondMean"), f.secondMean);
                figures.insert(QStringLiteral("secondMin"), f.secondMin);
                figures.insert(QStringLiteral("secondMax"), f.secondMax);
                figures.insert(QStringLiteral("shareHigh"), f.share);
            } else if (series.quantity == TrendQuantity::Glucose) {
                figures.insert(QStringLiteral("shareInRange"), f.share);
            }
            QJsonArray points;
            for (const TrendPoint &p : series.points) {
                QJsonObject point{{QStringLiteral("time"), timeText(p.time)},
                                  {QStringLiteral("value"), p.value},
                                  {QStringLiteral("flowid"), p.flowid},
                                  {QStringLiteral("type"), p.checkType},
                                  {QStringLiteral("outsideNormal"), p.outsideNormal}};
                // "second" appears only on blood-pressure points; other points have no such key.
                if (bp)
                    point.insert(QStringLiteral("second"), p.second);
                points.append(point);
            }
            QJsonObject entry{{QStringLiteral("quantity"), TrendBuilder::key(series.quantity)},
                              {QStringLiteral("title"), TrendBuilder::title(series.quantity)},
                              {QStringLiteral("unit"), TrendBuilder::unit(series.quantity)},
                              {QStringLiteral("figures"), figures},
                              {QStringLiteral("points"), points}};
            // The normal range is written only when it is known, and its diastolic bound only for
            // blood pressure.
            if (series.normal.known) {
                QJsonObject normal{{QStringLiteral("low"), series.normal.low},
                                   {QStringLiteral("high"), series.normal.high}};
                if (bp)
                    normal.insert(QStringLiteral("secondHigh"), series.normal.secondHigh);
                entry.insert(QStringLiteral("normal"), normal);
            }
            list.append(entry);
        }
        head.insert(QStringLiteral("series"), list);
        return head;
    }

    // Writes a header line and then one line per point, series after series, through an AtomicFile
    // so that only a successful commit leaves the file. The second column is empty except for
    // blood pressure. Only unit and flowid are passed through CsvText::field; the other columns
    // are generated numbers, keys and times. The individual write results are not checked; the
    // commit result decides the outcome.
    static Outcome writeCsv(const QString &path, const QVector<TrendSeries> &all)
    {
        AtomicFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return ReportDocument::fileFault(file);
        file.write(CsvText::line({QStringLiteral("quantity"), QStringLiteral("time"), QStringLiteral("value"),
                                  QStringLiteral("second"), QStringLiteral("unit"), QStringLiteral("flowid"),
                                  QStringLiteral("type"), QStringLiteral("outsideNormal")}));
        for (const TrendSeries &series : all) {
            const bool bp = series.quantity == TrendQuantity::BloodPressure;
            for (const TrendPoint &p : series.points) {
                file.write(CsvText::line({TrendBuilder::key(series.quantity), timeText(p.time),
                                          TrendBuilder::number(series.quantity, p.value),
                                          bp ? TrendBuilder::number(series.quantity, p.second) : QString(),
                                          CsvText::field(TrendBuilder::unit(series.quantity)), CsvText::field(p.flowid),
                                          QString::number(p.checkType),
                                          p.outsideNormal ? QStringLiteral("1") : QStringLiteral("0")}));
            }
        }
        if (!file.commit().ok())
            return ReportDocument::fileFault(file);
        return Outcome::success();
    }

    // Encodes the image as PNG into an AtomicFile. When the encoder fails while the file itself
    // has not failed, the file is cancelled and the encoder's message is returned. A failure of
    // the file is left to the commit check that follows.
    static Outcome writePng(const QString &path, const QImage &image)
    {
        AtomicFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return ReportDocument::fileFault(file);
        QImageWriter writer(&file, "png");
        if (!writer.write(image) && !file.failed()) {
            file.cancel();
            return Outcome(Outcome::Status::Io, writer.errorString());
        }
        if (!file.commit().ok())
            return ReportDocument::fileFault(file);
        return Outcome::success();
    }
};

KZ_REGISTER_CLI_COMMAND(TrendCommand)
