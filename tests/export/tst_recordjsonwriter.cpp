/*
 * Builds a RecordItemView from each data row's labels, values and results, then writes `count`
 * stored records of one check type through two RecordJsonWriter instances: one on a QTextStream
 * over a QBuffer and one on a QTextStream over a QString. For every record it builds the same
 * object as a QJsonObject in a QJsonArray, so QJsonDocument's indented output is the reference.
 * Both writers get identical calls in the same order (typeKeys once, append per record, finish at
 * the end). The test passes only when both outputs match that reference byte for byte.
 */
#include "db/StoredRecord.h"
#include "export/RecordJsonWriter.h"
#include "presentation/RecordItemView.h"
#include "records/CheckType.h"
#include "support/Utf16.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <QtTest>

// The record listing's JSON, against QJsonDocument's indented form of the same array: the
// order of the keys, "shown" with its "result", the stored values, and listings longer than
// one write.
class TestRecordJsonWriter : public QObject
{
    Q_OBJECT
private slots:
    void listing_data();
    void listing();
};

void TestRecordJsonWriter::listing_data()
{
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("count");
    // An empty listing must still come out exactly as QJsonDocument prints an empty array.
    QTest::newRow("no records") << QStringList() << QStringList() << QStringList() << QString() << 0;
    // Five labels with five values and three results, one of them empty and one with quotes.
    // QJsonObject keeps its keys sorted, so the expected "shown" object fixes where "result" falls
    // among labels with colons, capitals and a non-ASCII first letter.
    QTest::newRow("labels sorted around result")
        << QStringList{"zeta:", "Glucose:", "remark", "Result", "\u00e9tat"} << QStringList{"1", "5.6", "x", "y", "z"}
        << QStringList{"Normal", "", "High \"fever\""} << QStringLiteral("after meal") << 2;
    // The expected object inserts "result" after the fields, so the field labelled "result" with
    // value "shown" is replaced by the result text.
    QTest::newRow("a label named result gives way")
        << QStringList{"result", "a"} << QStringList{"shown", "b"} << QStringList{"the result"} << QString() << 1;
    // QJsonObject::insert replaces an existing key, so the expected object holds "2" for "HR:",
    // and the writer must keep the later value too.
    QTest::newRow("a repeated label keeps the later value")
        << QStringList{"HR:", "HR:", "B"} << QStringList{"1", "2", "3"} << QStringList() << QString() << 1;
    // Quotes, backslash, slash, low control characters, a surrogate pair, CJK text and a null
    // QString. The writer must escape each of them exactly as QJsonDocument does.
    QTest::newRow("odd texts") << QStringList{QStringLiteral("q\"b\\s/"), utf16({0x01, 0x1f, '\t'}),
                                              QStringLiteral("\u5f20\u4f1f")}
                               << QStringList{utf16({0xd83d, 0xde00}), QStringLiteral("\n\r\b\f"), QString()}
                               << QStringList{QStringLiteral("\u00fc"), QStringLiteral("a\\b")}
                               << QStringLiteral("\"\\\x01\xe9") << 3;
    // About 700 bytes a record: several writes of 256 KiB.
    QTest::newRow("longer than one write")
        << QStringList{"Glucose:", "Note:"} << QStringList{QString(300, QLatin1Char('g')), QString(200, QChar(0x4e2d))}
        << QStringList{"ok"} << QStringLiteral("n") << 2000;
}

void TestRecordJsonWriter::listing()
{
    QFETCH(QStringList, labels);
    QFETCH(QStringList, values);
    QFETCH(QStringList, results);
    QFETCH(QString, note);
    QFETCH(int, count);

    // Dereferenced without a check: the glucose user type must have registered info, or the test
    // crashes here.
    const CheckTypeInfo &info = *checkTypeInfo(CheckType::GlucoseUser);
    RecordItemView view;
    for (int i = 0; i < labels.size(); ++i)
        view.fields.append({ItemField{}, QStringLiteral("k%1").arg(i), labels[i], values[i]});
    for (const QString &text : qAsConst(results))
        view.results.append({QString(), text, QString(), {}, QString()});

    QJsonArray array;
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    QString text;
    {
        QTextStream toDevice(&device);
        QTextStream toText(&text);
        RecordJsonWriter written(toDevice);
        RecordJsonWriter shown(toText);
        // The keys come from the type info once and are shared by both writers for every record.
        const RecordJsonWriter::TypeKeys keys = RecordJsonWriter::typeKeys(info);
        for (int i = 0; i < count; ++i) {
            StoredRecord rec;
            rec.checkType = info.code;
            // The quote in the flowid checks string escaping. The index is zero-padded to four
            // digits, so record 7 gets "0007" in its flowid.
            rec.flowid = QStringLiteral("2024032215%1KZ\"1").arg(i, 4, 10, QLatin1Char('0'));
            rec.userId = QStringLiteral("KZ1Anna \u00c5");
            // The record bytes start zeroed at the layout's size, so setValue writes into a buffer
            // of the right length.
            rec.bytes = QByteArray(info.layout.size, '\0');
            QJsonObject stored;
            for (const RawField &field : info.layout.fields) {
                // Text fields get the row's note, signed fields get -i and the others get i + 7.
                // For record 3 that is -3 or 10.
                info.layout.setValue(rec.bytes, field,
                                     field.isText ? QVariant(note) : QVariant(field.isSigned ? -i : i + 7));
                // The expected value is read back through the layout rather than taken from what
                // was set, so it matches what the bytes actually hold.
                stored.insert(field.column, QJsonValue::fromVariant(info.layout.value(rec.bytes, field)));
            }
            // The seconds cycle through i % 60, so record 61 ends in "01". Both time strings share
            // that suffix.
            const QString checktime = QStringLiteral("202403221530%1").arg(i % 60, 2, 10, QLatin1Char('0'));
            const QString time = QStringLiteral("2024-03-22 15:30:%1").arg(i % 60, 2, 10, QLatin1Char('0'));
            written.append(keys, rec, checktime, time, view);
            shown.append(keys, rec, checktime, time, view);

            QJsonObject shownObject;
            for (const RecordItemView::Field &field : qAsConst(view.fields))
                shownObject.insert(field.label, field.value);
            shownObject.insert(QStringLiteral("result"), view.resultText());
            // Key order in this initializer does not matter, because QJsonObject sorts its keys.
            // The writer must emit them in that sorted order.
            array.append(QJsonObject{{"checkType", info.code},
                                     {"checktime", checktime},
                                     {"flowid", rec.flowid},
                                     {"shown", shownObject},
                                     {"time", time},
                                     {"typeName", QString::fromLatin1(info.name)},
                                     {"userId", rec.userId},
                                     {"values", stored}});
        }
        // finish closes the array. Without it neither output would match the reference.
        written.finish();
        shown.finish();
    }
    const QByteArray expected = QJsonDocument(array).toJson(QJsonDocument::Indented);
    // Sizes are compared first so that a mismatch gives a short message before the full byte
    // comparison.
    QCOMPARE(device.data().size(), expected.size());
    QCOMPARE(device.data(), expected);
    // The QString output is compared in UTF-8, the encoding QJsonDocument::toJson produces.
    QCOMPARE(text.toUtf8(), expected);
}

QTEST_GUILESS_MAIN(TestRecordJsonWriter)
#include "tst_recordjsonwriter.moc"
