/*
 * Implements the "patients" command: run checks the option combinations and the dates before
 * opening the store, then reloads PatientDirectory. It then either links two IDs, unlinks one, or
 * lists the rows that search returns for the text and date range, as JSON or as lines. link and
 * unlink first confirm that each ID exists in the reloaded directory, then make the change through
 * DbOperator.
 */
#include "cli/CliCommand.h"
#include "db/DbOperator.h"
#include "presentation/PatientDirectory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The patient index: every patient with records, matched across monitors by medical ID;
// searched, and entries that are the same person linked and unlinked.
class PatientsCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("patients"); }
    QString summary() const override { return QStringLiteral("list and search patients across monitors"); }
    QString usage() const override
    {
        return QStringLiteral(
            "kelvo-cli [--data-dir DIR] patients [--search TEXT] [--from DATE] [--to DATE] [--json]\n"
            "kelvo-cli [--data-dir DIR] patients --link ID1 ID2\n"
            "kelvo-cli [--data-dir DIR] patients --unlink ID\n"
            "Lists the patients, the most recent record first: ID, name, medical ID, monitors, record count\n"
            "and the time of the last record. A patient with a medical ID is one patient on every monitor\n"
            "(ID \"M:<medical id>\"); one without is kept apart (ID \"U:<user key>\"). Patient details typed\n"
            "for a record make its patient the one they name (ID \"R:<flowid>\" without a medical ID).\n"
            "--search keeps the patients whose name (case and accents aside), medical ID or a serial number\n"
            "contains TEXT; --from and --to (yyyy-MM-dd) those with a record in that range. --link puts ID2\n"
            "with ID1 as one person; --unlink takes ID out of its group again. No record changes owner.");
    }

    int run(const QStringList &args, QTextStream &out, QTextStream &err) override
    {
        QCommandLineParser parser;
        parser.addOptions({{QStringLiteral("search"), QString(), QStringLiteral("TEXT")},
                           {QStringLiteral("from"), QString(), QStringLiteral("DATE")},
                           {QStringLiteral("to"), QString(), QStringLiteral("DATE")},
                           {QStringLiteral("link"), QString(), QStringLiteral("ID1")},
                           {QStringLiteral("unlink"), QString(), QStringLiteral("ID")},
                           {QStringLiteral("json"), QString()}});
        if (!parseArguments(parser, args, err, 1))
            return cli::UsageError;
        const bool linking = parser.isSet(QStringLiteral("link"));
        const bool unlinking = parser.isSet(QStringLiteral("unlink"));
        // With --link there must be exactly one positional ID (ID2) and no --unlink. Without
        // --link, no positional argument is allowed. So "--link A B" and "--unlink A" pass, while
        // "--link A" and "--unlink A B" are usage errors.
        if ((linking && (unlinking || parser.positionalArguments().size() != 1)) ||
            (!linking && !parser.positionalArguments().isEmpty())) {
            err << "kelvo-cli patients: --link takes two IDs, --unlink one\n" << usage() << "\n";
            return cli::UsageError;
        }
        // An absent option leaves its QDate null, and it is passed to search in that state.
        QDate dates[2];
        const char *const dateOptions[] = {"from", "to"};
        for (int i = 0; i < 2; ++i) {
            const QString text = parser.value(QString::fromLatin1(dateOptions[i]));
            if (text.isEmpty())
                continue;
            // Parsed strictly against "yyyy-MM-dd"; any text the format does not accept gives an
            // invalid date and a usage error.
            dates[i] = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
            if (!dates[i].isValid()) {
                err << "kelvo-cli patients: --" << dateOptions[i] << " needs a date as yyyy-MM-dd, not \"" << text
                    << "\"\n";
                return cli::UsageError;
            }
        }
        if (!openStore(err))
            return cli::Failure;
        PatientDirectory directory(*DbSingleton());
        if (!directory.reload()) {
            err << "kelvo-cli patients: the patient index could not be read\n";
            return cli::Failure;
        }
        // The --link value is ID1 and the positional argument is ID2, matching the usage text.
        if (linking)
            return link(directory, parser.value(QStringLiteral("link")), parser.positionalArguments().first(), err);
        if (unlinking)
            return unlink(directory, parser.value(QStringLiteral("unlink")), err);
        // An absent --search gives empty text, and the rows come back in the order search returns
        // them.
        const QVector<PatientRow> rows = directory.search(parser.value(QStringLiteral("search")), dates[0], dates[1]);
        if (parser.isSet(QStringLiteral("json"))) {
            QJsonArray array;
            for (const PatientRow &row : rows) {
                // lastRecord goes through timeText, and entries lists the directory entries the
                // row stands for.
                array.append(QJsonObject{{QStringLiteral("id"), row.id},
                                         {QStringLiteral("name"), row.name},
                                         {QStringLiteral("medicalId"), row.medicalId},
                                         {QStringLiteral("serials"), QJsonArray::fromStringList(row.serialNumbers)},
                                         {QStringLiteral("recordCount"), row.recordCount},
                                         {QStringLiteral("lastRecord"), timeText(row.lastTime)},
                                         {QStringLiteral("entries"), QJsonArray::fromStringList(row.entries)}});
            }
            out << QJsonDocument(array).toJson(QJsonDocument::Indented);
        } else {
            for (const PatientRow &row : rows) {
                out << row.id << "  name=" << row.name << "  medicalId=" << row.medicalId
                    << "  monitors=" << row.serialNumbers.join(QLatin1Char(',')) << "  records=" << row.recordCount
                    << "  last=" << timeText(row.lastTime) << "\n";
            }
        }
        return cli::Ok;
    }

private:
    static int link(const PatientDirectory &directory, const QString &a, const QString &b, QTextStream &err)
    {
        // Both IDs are checked before anything changes; the error names the first one that is
        // missing.
        for (const QString &id : {a, b}) {
            if (!directory.patient(id)) {
                err << "kelvo-cli patients: no patient " << id << "\n";
                return cli::Failure;
            }
        }
        if (!DbSingleton()->linkPatients(a, b)) {
            err << "kelvo-cli patients: " << a << " and " << b << " could not be linked\n";
            return cli::Failure;
        }
        return cli::Ok;
    }

    static int unlink(const PatientDirectory &directory, const QString &id, QTextStream &err)
    {
        // The ID must be known to the directory before the store is asked to unlink it.
        if (!directory.patient(id)) {
            err << "kelvo-cli patients: no patient " << id << "\n";
            return cli::Failure;
        }
        if (!DbSingleton()->unlinkPatient(id)) {
            err << "kelvo-cli patients: " << id << " could not be unlinked\n";
            return cli::Failure;
        }
        return cli::Ok;
    }

    // "yyyy-MM-dd HH:mm:ss" of the stored digits.
    static QString timeText(const QString &digits)
    {
        // Stored times that do not parse as 14 digits are returned as they are rather than
        // dropped.
        const QDateTime time = QDateTime::fromString(digits, QStringLiteral("yyyyMMddHHmmss"));
        return time.isValid() ? time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : digits;
    }
};

KZ_REGISTER_CLI_COMMAND(PatientsCommand)
