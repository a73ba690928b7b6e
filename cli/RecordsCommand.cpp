#include "cli/CliCommand.h"
#include "db/DbOperator.h"
#include "db/RecordTable.h"
#include "presentation/RecordItemViewBuilder.h"
#include "presentation/ReportUserSource.h"

#include <QFileDevice>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>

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
            "Lists the records of device SN, newest first: flowid, measurement time, check type, user key\n"
            "and every value by column name. --type limits the list to one check-type code (1 ECG,\n"
            "2 oximeter, ... 16384 multi-test); --user to the records of one user key (medical id for multi-test),\n"
            "leaving out the types that belong to the device rather than a user.\n"
            "With --json each record also has \"shown\": the labels of its list item exactly as the window shows\n"
            "them, each with the text beside it (\"--\" where nothing valid was measured), and \"result\": the\n"
            "item's result texts, several result labels joined by \"; \". Units follow config.ini, as in the window.");
    }

    int run(const QStringList &args, QTextStream &out, QTextStream &err) override
    {
        QString serial;
        QString user;
        int type = 0;
        bool json = false;
        for (int i = 0; i < args.size(); ++i) {
            const QString &arg = args[i];
            const bool hasValue = i + 1 < args.size();
            if (arg == QLatin1String("--json")) {
                json = true;
            } else if (arg == QLatin1String("--serial") && hasValue) {
                serial = args[++i];
            } else if (arg == QLatin1String("--user") && hasValue) {
                user = args[++i];
            } else if (arg == QLatin1String("--type") && hasValue) {
                bool ok = false;
                type = args[++i].toInt(&ok);
                if (!ok || !checkTypeInfo(type)) {
                    err << "kelvo-cli records: unknown check type " << args[i] << "\n";
                    return cli::UsageError;
                }
            } else {
                err << "kelvo-cli records: unknown or incomplete option " << arg << "\n" << usage() << "\n";
                return cli::UsageError;
            }
        }
        if (serial.isEmpty()) {
            err << "kelvo-cli records: --serial is required\n" << usage() << "\n";
            return cli::UsageError;
        }
        DbOperator *db = DbSingleton();
        if (!db->openDatabase()) {
            err << "kelvo-cli records: cannot open the database " << db->databasePath() << "\n";
            return cli::Failure;
        }
        if (!db->isDeviceExist(serial)) {
            err << "kelvo-cli records: no device " << serial << " is stored\n";
            return cli::Failure;
        }

        StoredDevice device;
        db->queryDevice(serial, &device);
        const RecordItemViewBuilder shown(RecordItemViewBuilder::settingsFromConfig());
        ReportUserSource patients(serial);
        // Record by record, straight from the store to the output: a listing of any length takes
        // the memory of one record.
        JsonArrayWriter array(out);
        for (const CheckTypeInfo &info : checkTypeTable()) {
            if (type != 0 && info.code != type)
                continue;
            // Records of device-level types belong to no user; a user's list leaves them out.
            const RecordTable *table = recordTable(info.code);
            if (!user.isEmpty() && table && table->selectForm == RecordTable::SelectForm::DeviceLevel)
                continue;
            const int listed = db->forEachRecord(info.code, serial, user, [&](const StoredRecord &rec) {
                if (json)
                    array.append(toJson(info, rec, shown.build(rec, device.info.hwMajor, patients.userFor(rec))));
                else
                    out << toLine(info, rec) << "\n";
                return true;
            });
            if (listed < 0) {
                // What is written stays; the listing ends without its closing bracket.
                out.flush();
                err << "kelvo-cli records: the records of type " << info.code << " could not be read\n";
                return cli::Failure;
            }
        }
        if (json)
            array.finish();
        return cli::Ok;
    }

private:
    // Writes a JSON array element by element, exactly as QJsonDocument writes the whole array
    // indented, without holding it.
    class JsonArrayWriter
    {
    public:
        // Whatever the stream holds goes out first; from then on the array is written to its
        // device as bytes, not through its text codec.
        explicit JsonArrayWriter(QTextStream &stream) : out(stream) { out.flush(); }

        void append(const QJsonObject &object)
        {
            const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Indented);
            // One level deeper than a document of its own: each line four more spaces in.
            QByteArray element(count++ == 0 ? "[\n    " : ",\n    ");
            element.reserve(element.size() + text.size() + 4 * text.count('\n'));
            const char *line = text.constData();
            const char *end = line + text.size() - 1; // without the final newline
            for (const char *next; (next = static_cast<const char *>(memchr(line, '\n', size_t(end - line))));
                 line = next + 1) {
                element.append(line, int(next + 1 - line));
                element.append("    ", 4);
            }
            element.append(line, int(end - line));
            write(element);
        }
        void finish()
        {
            write(count == 0 ? QByteArray("[\n]\n") : QByteArray("\n]\n"));
            if (QFileDevice *file = qobject_cast<QFileDevice *>(out.device()))
                file->flush();
        }

    private:
        void write(const QByteArray &utf8)
        {
            if (out.device())
                out.device()->write(utf8);
            else
                out << QString::fromUtf8(utf8);
        }

        QTextStream &out;
        int count = 0;
    };

    static QString timeText(const StoredRecord &rec)
    {
        // "yyyy-MM-dd HH:mm:ss" from the key text's digits; a time with wider fields (a clock
        // gone wrong) keeps all of them.
        const QString digits = rec.time.toText();
        if (digits.size() != 14)
            return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", rec.time.year, rec.time.month, rec.time.day,
                                     rec.time.hour, rec.time.minute, rec.time.second);
        QString text(19, QLatin1Char('-'));
        const int from[] = {0, 1, 2, 3, -1, 4, 5, -1, 6, 7, -1, 8, 9, -1, 10, 11, -1, 12, 13};
        for (int i = 0; i < 19; ++i) {
            if (from[i] >= 0)
                text[i] = digits[from[i]];
        }
        text[10] = QLatin1Char(' ');
        text[13] = text[16] = QLatin1Char(':');
        return text;
    }

    static QJsonObject toJson(const RecordItemView &view)
    {
        QJsonObject shown;
        for (const RecordItemView::Field &field : view.fields)
            shown.insert(field.label, field.value);
        shown.insert(QStringLiteral("result"), view.resultText());
        return shown;
    }

    static QJsonObject toJson(const CheckTypeInfo &info, const StoredRecord &rec, const RecordItemView &view)
    {
        QJsonObject values;
        for (const RawField &field : info.layout.fields)
            values.insert(field.column, QJsonValue::fromVariant(info.layout.value(rec.bytes, field)));
        return QJsonObject{{QStringLiteral("flowid"), rec.flowid},
                           {QStringLiteral("time"), timeText(rec)},
                           {QStringLiteral("checktime"), rec.time.toText()},
                           {QStringLiteral("checkType"), info.code},
                           {QStringLiteral("typeName"), QString::fromLatin1(info.name)},
                           {QStringLiteral("userId"), rec.userId},
                           {QStringLiteral("values"), values},
                           {QStringLiteral("shown"), toJson(view)}};
    }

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
