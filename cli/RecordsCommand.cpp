#include "cli/CliCommand.h"
#include "common/config/Config.h"
#include "common/utility/DecimalDigits.h"
#include "db/DbOperator.h"
#include "db/RecordReadAhead.h"
#include "db/RecordTable.h"
#include "presentation/RecordItemViewBuilder.h"
#include "presentation/ReportUserSource.h"

#include "records/LittleEndian.h"

#include <QFileDevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QVarLengthArray>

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
        QCommandLineParser parser;
        parser.addOptions({{QStringLiteral("serial"), QString(), QStringLiteral("SN")},
                           {QStringLiteral("type"), QString(), QStringLiteral("CODE")},
                           {QStringLiteral("user"), QString(), QStringLiteral("KEY")},
                           {QStringLiteral("json"), QString()}});
        if (!parseArguments(parser, args, err))
            return cli::UsageError;
        const QString serial = parser.value(QStringLiteral("serial"));
        const QString user = parser.value(QStringLiteral("user"));
        int type = 0;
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
        if (json)
            shown.listFolderOnce(serial);
        ReportUserSource patients(*db, serial);
        // Straight from the store to the output, never more than a bounded number of records read
        // ahead: a listing of any length takes the same memory.
        QVector<const CheckTypeInfo *> types;
        QVector<RecordReadAhead::Select> selects;
        for (const CheckTypeInfo &info : checkTypeTable()) {
            if (type != 0 && info.code != type)
                continue;
            // Records of device-level types belong to no user; a user's list leaves them out.
            const RecordTable *table = recordTable(info.code);
            if (!user.isEmpty() && table && table->selectForm == RecordTable::SelectForm::DeviceLevel)
                continue;
            types.append(&info);
            selects.append({info.code, serial, user});
        }
        QVector<TypeKeys> keys;
        if (json) {
            for (const CheckTypeInfo *info : qAsConst(types))
                keys.append(typeKeys(*info));
        }
        // The records are read on a second thread while this one writes them out.
        RecordReadAhead records(*db, selects);
        JsonArrayWriter array(out);
        const bool read = records.forEach([&](int select, const StoredRecord &rec) {
            if (json)
                array.append(keys[select], rec, shown.build(rec, device.info.hwMajor, patients.userFor(rec)));
            else
                out << toLine(*types[select], rec) << "\n";
            return true;
        });
        if (!read) {
            // What is written stays; the listing ends without its closing bracket.
            out.flush();
            err << "kelvo-cli records: the records of type " << types[records.failedSelect()]->code
                << " could not be read\n";
            return cli::Failure;
        }
        if (json)
            array.finish();
        return cli::Ok;
    }

private:
    // What the JSON of every record of one check type shares, made once per listing.
    struct TypeKeys
    {
        struct Key
        {
            QByteArray text; // indented, quoted, with its colon
            const RawField *field;
        };
        QByteArray code;
        QByteArray typeName; // quoted
        QVector<Key> fields; // in the order of QJsonObject's keys, a repeated column once
        int room = 0;        // the most the fixed texts and the values of a record take
    };

    static TypeKeys typeKeys(const CheckTypeInfo &info)
    {
        TypeKeys keys;
        keys.code = QByteArray::number(info.code);
        keys.typeName = QJsonDocument(QJsonArray{QString::fromLatin1(info.name)}).toJson(QJsonDocument::Compact);
        keys.typeName = keys.typeName.mid(1, keys.typeName.size() - 2);
        QVector<const RawField *> order;
        for (const RawField &field : info.layout.fields)
            order.append(&field);
        std::stable_sort(order.begin(), order.end(),
                         [](const RawField *a, const RawField *b) { return a->column < b->column; });
        for (int i = 0; i < order.size(); ++i) {
            // A column listed twice holds its later value, in its place.
            if (i + 1 < order.size() && order[i + 1]->column == order[i]->column)
                continue;
            const QByteArray name = QJsonDocument(QJsonArray{order[i]->column}).toJson(QJsonDocument::Compact);
            keys.fields.append({"            " + name.mid(1, name.size() - 2) + ": ", order[i]});
            keys.room += keys.fields.last().text.size() + 4 + (order[i]->isText ? 6 * order[i]->width : 24);
        }
        keys.room += keys.code.size() + keys.typeName.size();
        return keys;
    }

    // Writes the listing as QJsonDocument::toJson(Indented) writes the whole array (keys in its
    // order, its number and escape forms), record by record into one reused buffer: building a
    // QJsonObject per record and serialising it cost several times the select itself. Each
    // record is written through a pointer into room reserved for its longest possible text.
    class JsonArrayWriter
    {
    public:
        // Whatever the stream holds goes out first; from then on the array is written to its
        // device as bytes, not through its text codec.
        explicit JsonArrayWriter(QTextStream &stream) : out(stream)
        {
            out.flush();
            // Reserved, the buffer keeps its memory when emptied after each write.
            text.reserve(FlushSize + (64 << 10));
        }

        void append(const TypeKeys &keys, const StoredRecord &rec, const RecordItemView &view)
        {
            const QString checktime = rec.time.toText();
            const QString time = timeText(rec, checktime);
            // The order of the shown labels: QJsonObject keeps its keys sorted (by UTF-16 code
            // units, as QString compares them); insertion sort, the few fields of an item
            // being mostly in order already.
            QVarLengthArray<const RecordItemView::Field *, 16> shown;
            int room = 320 + keys.room + escapedRoom(rec.flowid) + escapedRoom(rec.userId) + escapedRoom(checktime) +
                       escapedRoom(time);
            for (const RecordItemView::Field &field : view.fields) {
                room += 32 + escapedRoom(field.label) + escapedRoom(field.value);
                int at = shown.size();
                shown.append(&field);
                for (; at > 0 && field.label < shown[at - 1]->label; --at)
                    shown[at] = shown[at - 1];
                shown[at] = &field;
            }
            for (const RecordItemView::Result &result : view.results)
                room += 2 + escapedRoom(result.text);

            const int start = text.size();
            text.resize(start + room);
            char *p = text.data() + start;
            p = put(p, count++ == 0 ? "[\n    {\n" : ",\n    {\n");
            p = put(p, "        \"checkType\": ");
            p = put(p, keys.code);
            p = put(p, ",\n        \"checktime\": ");
            p = putString(p, checktime);
            p = put(p, ",\n        \"flowid\": ");
            p = putString(p, rec.flowid);
            p = put(p, ",\n        \"shown\": ");
            p = putShown(p, shown, view);
            p = put(p, ",\n        \"time\": ");
            p = putString(p, time);
            p = put(p, ",\n        \"typeName\": ");
            p = put(p, keys.typeName);
            p = put(p, ",\n        \"userId\": ");
            p = putString(p, rec.userId);
            p = put(p, ",\n        \"values\": ");
            p = putValues(p, keys, rec.bytes);
            p = put(p, "\n    }");
            text.resize(int(p - text.constData()));
            if (text.size() >= FlushSize)
                write();
        }
        void finish()
        {
            text.append(count == 0 ? "[\n]\n" : "\n]\n");
            write();
            if (QFileDevice *file = qobject_cast<QFileDevice *>(out.device()))
                file->flush();
        }

    private:
        static constexpr int FlushSize = 256 << 10;

        void write()
        {
            if (out.device())
                out.device()->write(text);
            else
                out << QString::fromUtf8(text);
            text.resize(0);
        }

        // At most 6 bytes per UTF-16 unit (\uXXXX), and the quotes.
        static int escapedRoom(const QString &string) { return 6 * string.size() + 2; }

        template <int N> static char *put(char *p, const char (&literal)[N])
        {
            memcpy(p, literal, N - 1);
            return p + N - 1;
        }
        static char *put(char *p, const QByteArray &bytes)
        {
            memcpy(p, bytes.constData(), size_t(bytes.size()));
            return p + bytes.size();
        }

        // A key inserted twice holds the later value, in its place; "result" is inserted last.
        static char *putShown(char *p, const QVarLengthArray<const RecordItemView::Field *, 16> &order,
                              const RecordItemView &view)
        {
            static const QString resultKey = QStringLiteral("result");
            p = put(p, "{\n");
            bool resultDone = false;
            bool first = true;
            const auto key = [&](const QString &label) {
                p = first ? put(p, "            ") : put(p, ",\n            ");
                first = false;
                p = putString(p, label);
                p = put(p, ": ");
            };
            const auto result = [&]() {
                resultDone = true;
                key(resultKey);
                p = putResult(p, view);
            };
            for (int i = 0; i < order.size(); ++i) {
                const QString &label = order[i]->label;
                if (i + 1 < order.size() && order[i + 1]->label == label)
                    continue;
                if (!resultDone && !(label < resultKey)) {
                    result();
                    if (label == resultKey)
                        continue;
                }
                key(label);
                p = putString(p, order[i]->value);
            }
            if (!resultDone)
                result();
            return put(p, "\n        }");
        }

        // RecordItemView::resultText() without building it: the non-empty texts joined by "; ".
        static char *putResult(char *p, const RecordItemView &view)
        {
            *p++ = '"';
            bool first = true;
            for (const RecordItemView::Result &result : view.results) {
                if (result.text.isEmpty())
                    continue;
                if (!first)
                    p = put(p, "; ");
                first = false;
                p = putEscaped(p, result.text);
            }
            *p++ = '"';
            return p;
        }

        static char *putValues(char *p, const TypeKeys &keys, const QByteArray &record)
        {
            if (keys.fields.isEmpty())
                return put(p, "{\n        }");
            p = put(p, "{\n");
            for (int i = 0; i < keys.fields.size(); ++i) {
                const TypeKeys::Key &key = keys.fields[i];
                p = put(p, key.text);
                if (key.field->isText) {
                    *p++ = '"';
                    p = putLatin1Escaped(p, le::readText(record, key.field->offset, key.field->width));
                    *p++ = '"';
                } else {
                    p = putNumber(p, RawLayout::number(record, *key.field));
                }
                p = i + 1 < keys.fields.size() ? put(p, ",\n") : put(p, "\n");
            }
            return put(p, "        }");
        }

        static char *putNumber(char *p, qint64 value)
        {
            char digits[24];
            char *end = digits + sizeof(digits);
            char *begin = kz::putDigits(end, value < 0 ? 0 - quint64(value) : quint64(value), 1);
            if (value < 0)
                *--begin = '-';
            memcpy(p, begin, size_t(end - begin));
            return p + (end - begin);
        }

        static char *putString(char *p, const QString &string)
        {
            *p++ = '"';
            p = putEscaped(p, string);
            *p++ = '"';
            return p;
        }

        static char hexDigit(uint u) { return char(u < 10 ? '0' + u : 'a' + u - 10); }

        static char *putControl(char *p, uint u)
        {
            *p++ = '\\';
            switch (u) {
            case '"':
            case '\\':
                *p++ = char(u);
                break;
            case '\b':
                *p++ = 'b';
                break;
            case '\f':
                *p++ = 'f';
                break;
            case '\n':
                *p++ = 'n';
                break;
            case '\r':
                *p++ = 'r';
                break;
            case '\t':
                *p++ = 't';
                break;
            default:
                *p++ = 'u';
                *p++ = hexDigit(u >> 12);
                *p++ = hexDigit((u >> 8) & 0xf);
                *p++ = hexDigit((u >> 4) & 0xf);
                *p++ = hexDigit(u & 0xf);
            }
            return p;
        }

        // UTF-8, with quotes, backslashes and control characters escaped and a surrogate
        // without its partner as \uXXXX, as Qt writes them.
        static char *putEscaped(char *p, const QString &string)
        {
            const ushort *src = string.utf16();
            const ushort *const end = src + string.size();
            while (src != end) {
                const uint u = *src++;
                if (u < 0x80) {
                    if (u < 0x20 || u == '"' || u == '\\')
                        p = putControl(p, u);
                    else
                        *p++ = char(u);
                } else if (u < 0x800) {
                    *p++ = char(0xc0 | (u >> 6));
                    *p++ = char(0x80 | (u & 0x3f));
                } else if (!QChar::isSurrogate(u)) {
                    *p++ = char(0xe0 | (u >> 12));
                    *p++ = char(0x80 | ((u >> 6) & 0x3f));
                    *p++ = char(0x80 | (u & 0x3f));
                } else if (QChar::isHighSurrogate(u) && src != end && QChar::isLowSurrogate(*src)) {
                    const uint code = QChar::surrogateToUcs4(ushort(u), *src++);
                    *p++ = char(0xf0 | (code >> 18));
                    *p++ = char(0x80 | ((code >> 12) & 0x3f));
                    *p++ = char(0x80 | ((code >> 6) & 0x3f));
                    *p++ = char(0x80 | (code & 0x3f));
                } else {
                    p = putControl(p, u);
                }
            }
            return p;
        }

        // A text field's bytes as the QString::fromLatin1 of them would be written.
        static char *putLatin1Escaped(char *p, const QByteArray &latin1)
        {
            for (const char c : latin1) {
                const uint u = uchar(c);
                if (u >= 0x80) {
                    *p++ = char(0xc0 | (u >> 6));
                    *p++ = char(0x80 | (u & 0x3f));
                } else if (u < 0x20 || u == '"' || u == '\\') {
                    p = putControl(p, u);
                } else {
                    *p++ = char(u);
                }
            }
            return p;
        }

        QTextStream &out;
        QByteArray text;
        int count = 0;
    };

    static QString timeText(const StoredRecord &rec) { return timeText(rec, rec.time.toText()); }

    // "yyyy-MM-dd HH:mm:ss" from the key text's digits; a time with wider fields (a clock gone
    // wrong) keeps all of them.
    static QString timeText(const StoredRecord &rec, const QString &digits)
    {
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
