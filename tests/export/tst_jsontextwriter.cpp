/*
 * Checks the bytes JsonTextWriter produces against fixed expected text and, for nesting, against
 * QJsonDocument's indented form. Rows cover string escaping and UTF-8 encoding from UTF-16 and
 * Latin-1 input, 64-bit integers, nested arrays and objects, strings written in several parts,
 * object members in every writing form, and strings long enough to span several 4096-unit escape
 * parts. Each test builds a fresh writer, writes one value or structure, and compares bytes(). The
 * file-local write() helper walks a QJsonValue in document order, so any QJsonArray or QJsonObject
 * can drive the writer.
 */
#include "export/JsonTextWriter.h"
#include "support/Utf16.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// The JSON text writer: escapes, numbers, nesting in the indented form, and strings far longer
// than the part escaped at a time.
class TestJsonTextWriter : public QObject
{
    Q_OBJECT
private slots:
    void strings_data();
    void strings();
    void latin1Strings_data();
    void latin1Strings();
    void numbers_data();
    void numbers();
    void nesting_data();
    void nesting();
    void stringInParts();
    void members_data();
    void members();
    void longStrings_data();
    void longStrings();
    void bufferReusedAfterClear();
};

namespace {

// Writes a value with the writer, walking it as the listing walks a record.
void write(JsonTextWriter &json, const QJsonValue &value)
{
    // Containers are written as begin, their elements in order, then one end(); end() takes no
    // kind, so the writer must keep track itself of whether it closes an array or an object.
    if (value.isArray()) {
        json.beginArray();
        for (const QJsonValue &element : value.toArray())
            write(json, element);
        json.end();
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        json.beginObject();
        // QJsonObject iterates in key order, which is also the order QJsonDocument writes, so both
        // sides of the comparison in nesting() list members alike.
        for (auto it = object.begin(); it != object.end(); ++it) {
            json.key(it.key());
            write(json, it.value());
        }
        json.end();
    } else if (value.isString()) {
        json.value(value.toString());
    } else {
        json.value(qint64(value.toDouble()));
    }
}

} // namespace

void TestJsonTextWriter::strings_data()
{
    QTest::addColumn<QString>("string");
    QTest::addColumn<QByteArray>("expected");
    // A null QString must give the two quote characters, the same as an empty one.
    QTest::newRow("empty") << QString() << QByteArray(R"("")");
    QTest::newRow("plain ascii") << QStringLiteral("SpO2 98 %") << QByteArray(R"("SpO2 98 %")");
    QTest::newRow("quote and backslash") << QStringLiteral(R"(a "b" \c\)") << QByteArray(R"("a \"b\" \\c\\")");
    QTest::newRow("slash kept") << QStringLiteral("1/2") << QByteArray(R"("1/2")");
    QTest::newRow("short escapes") << QStringLiteral("\b\f\n\r\t") << QByteArray(R"("\b\f\n\r\t")");
    // 0x20 is the first unit left as it is, so the row ends with a plain space after the escaped
    // 0x1f.
    QTest::newRow("other controls as u00XX")
        << utf16({0x00, 0x01, 0x0b, 0x1f, 0x20}) << QByteArray(R"("\u0000\u0001\u000b\u001f ")");
    QTest::newRow("delete kept") << utf16({0x7f}) << QByteArray("\"\x7f\"");
    QTest::newRow("two-byte utf-8") << QStringLiteral("Müller ß é")
                                    << QByteArray("\"M\xc3\xbcller \xc3\x9f \xc3\xa9\"");
    QTest::newRow("three-byte utf-8") << QStringLiteral("张伟 €")
                                      << QByteArray("\"\xe5\xbc\xa0\xe4\xbc\x9f \xe2\x82\xac\"");
    // A well-formed high/low pair is combined into one code point and written as a single
    // four-byte UTF-8 sequence, not as two escapes.
    QTest::newRow("surrogate pair as four bytes") << utf16({0xd83d, 0xde00}) << QByteArray("\"\xf0\x9f\x98\x80\"");
    QTest::newRow("lone high surrogate escaped") << utf16({'a', 0xd83d, 'b'}) << QByteArray(R"("a\ud83db")");
    QTest::newRow("lone low surrogate escaped") << utf16({0xde00}) << QByteArray(R"("\ude00")");
    QTest::newRow("high surrogate at the end") << utf16({'x', 0xdbff}) << QByteArray(R"("x\udbff")");
    // A low unit followed by a high one is not a pair; both are taken as lone surrogates and
    // escaped one by one.
    QTest::newRow("reversed pair escaped") << utf16({0xde00, 0xd83d}) << QByteArray(R"("\ude00\ud83d")");
    // Plain ASCII is taken four units at a time: each escape in each place of a group of four,
    // and the neighbours of the escaped characters, which are not escaped.
    QTest::newRow("quote first of four") << QStringLiteral("\"abcdefg") << QByteArray(R"("\"abcdefg")");
    // With the quote at index 3 the escape falls in the last place of the first group of four, and
    // "defg" forms a clean second group.
    QTest::newRow("quote last of four") << QStringLiteral("abc\"defg") << QByteArray(R"("abc\"defg")");
    QTest::newRow("backslash second of four") << QStringLiteral("a\\bcdefg") << QByteArray(R"("a\\bcdefg")");
    QTest::newRow("backslash in the second group") << QStringLiteral("abcdefg\\") << QByteArray(R"("abcdefg\\")");
    QTest::newRow("nul third of four") << utf16({'a', 'b', 0, 'c', 'd'}) << QByteArray(R"("ab\u0000cd")");
    QTest::newRow("unit separator beside spaces") << utf16({' ', 0x1f, ' ', ' '}) << QByteArray(R"(" \u001f  ")");
    QTest::newRow("neighbours of the escaped")
        << QStringLiteral(" !#[]^~") + utf16({0x7f}) << QByteArray("\" !#[]^~\x7f\"");
    QTest::newRow("non-ascii in a group of four") << QStringLiteral("abc\u00e9defg")
                                                  << QByteArray("\"abc\xc3\xa9"
                                                                "defg\"");
    QTest::newRow("above 0xff in a group of four") << utf16({'a', 0x122, 'b', 'c'})
                                                   << QByteArray("\"a\xc4\xa2"
                                                                 "bc\"");
    // These units have the quote or backslash byte in their high half; a check that looked only at
    // one byte of each unit would escape them wrongly.
    QTest::newRow("0x2200 and 0x5c00 are not quote or backslash") << utf16({'a', 0x2200, 0x5c00, 'b'})
                                                                  << QByteArray("\"a\xe2\x88\x80\xe5\xb0\x80"
                                                                                "b\"");
    // The first group of four is plain; the second ends with a non-ASCII unit, so the fast path
    // has to stop at the seventh unit and hand the last one to the UTF-8 encoder.
    QTest::newRow("replacement character last of eight")
        << utf16({'a', 'b', 'c', 'd', 'e', 'f', 'g', 0xfffd}) << QByteArray("\"abcdefg\xef\xbf\xbd\"");
    QTest::newRow("0x8000 first of eight") << utf16({0x8000, 'a', 'b', 'c', 'd', 'e', 'f', 'g'})
                                           << QByteArray("\"\xe8\x80\x80"
                                                         "abcdefg\"");
    // The control sits in the second group of four, and the eight units after it must go back to
    // group-wise copying after the escape.
    QTest::newRow("control sixth of eight, plain eight after")
        << utf16({'a', 'b', 'c', 'd', 'e', 0x02, 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o'})
        << QByteArray(R"("abcde\u0002fghijklmno")");
    // Noncharacters are valid scalar values and are encoded like any other unit, not escaped.
    QTest::newRow("noncharacter kept") << utf16({0xfffe}) << QByteArray("\"\xef\xbf\xbe\"");
}

void TestJsonTextWriter::strings()
{
    QFETCH(QString, string);
    QFETCH(QByteArray, expected);
    JsonTextWriter json;
    json.value(string);
    QCOMPARE(json.bytes(), expected);
    // The static quoted() must agree byte for byte with value(), so both are checked for every
    // row.
    QCOMPARE(JsonTextWriter::quoted(string), expected);
    // The same text in a key.
    JsonTextWriter object;
    object.beginObject();
    // Keys are escaped the same way as values; at the top level of an object the member line is
    // four spaces, the quoted key, ": " and the value.
    object.key(string);
    object.value(qint64(1));
    object.end();
    QCOMPARE(object.bytes(), "{\n    " + expected + ": 1\n}\n");
    // Whatever the text, the bytes are valid UTF-8 (QString would replace anything else).
    QCOMPARE(QString::fromUtf8(json.bytes()).toUtf8(), json.bytes());
}

void TestJsonTextWriter::latin1Strings_data()
{
    QTest::addColumn<QByteArray>("latin1");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("empty") << QByteArray() << QByteArray(R"("")");
    QTest::newRow("note") << QByteArray("after meal") << QByteArray(R"("after meal")");
    QTest::newRow("quote backslash controls")
        << QByteArray("\"\\\x01\n\x1f", 5) << QByteArray(R"("\"\\\u0001\n\u001f")");
    QTest::newRow("nul inside") << QByteArray("a\0b", 3) << QByteArray(R"("a\u0000b")");
    // Each byte from 0x80 up is one Latin-1 character and becomes two UTF-8 bytes, so 4 input
    // bytes give 8 output bytes between the quotes.
    QTest::newRow("high bytes as two-byte utf-8")
        << QByteArray("\x80\xa0\xe9\xff") << QByteArray("\"\xc2\x80\xc2\xa0\xc3\xa9\xc3\xbf\"");
}

void TestJsonTextWriter::latin1Strings()
{
    QFETCH(QByteArray, latin1);
    QFETCH(QByteArray, expected);
    JsonTextWriter json;
    json.latin1Value(latin1);
    QCOMPARE(json.bytes(), expected);
    // Latin-1 input has to give exactly what the UTF-16 path gives for the same characters;
    // fromLatin1 with an explicit size keeps the embedded NUL.
    QCOMPARE(json.bytes(), JsonTextWriter::quoted(QString::fromLatin1(latin1.constData(), latin1.size())));
}

void TestJsonTextWriter::numbers_data()
{
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("zero") << qint64(0) << QByteArray("0");
    QTest::newRow("one digit") << qint64(7) << QByteArray("7");
    QTest::newRow("negative") << qint64(-40) << QByteArray("-40");
    QTest::newRow("uint32 max") << qint64(4294967295) << QByteArray("4294967295");
    QTest::newRow("int64 max") << std::numeric_limits<qint64>::max() << QByteArray("9223372036854775807");
    // The minimum has no positive counterpart in qint64, so a conversion that negated the value
    // before writing digits would overflow on this row.
    QTest::newRow("int64 min") << std::numeric_limits<qint64>::min() << QByteArray("-9223372036854775808");
}

void TestJsonTextWriter::numbers()
{
    QFETCH(qint64, number);
    QFETCH(QByteArray, expected);
    JsonTextWriter json;
    json.beginArray();
    json.value(number);
    json.end();
    // A number is only checked inside an array, where it is written on its own line indented by
    // four spaces.
    QCOMPARE(json.bytes(), "[\n    " + expected + "\n]\n");
}

void TestJsonTextWriter::nesting_data()
{
    QTest::addColumn<QJsonValue>("document");
    QTest::addColumn<QByteArray>("expected");
    // An empty container still takes two lines, the opening bracket and the closing one, each
    // followed by a newline, as QJsonDocument writes it.
    QTest::newRow("empty array") << QJsonValue(QJsonArray()) << QByteArray("[\n]\n");
    QTest::newRow("empty object") << QJsonValue(QJsonObject()) << QByteArray("{\n}\n");
    QTest::newRow("array of values") << QJsonValue(QJsonArray{1, "a", -2})
                                     << QByteArray("[\n    1,\n    \"a\",\n    -2\n]\n");
    QTest::newRow("object of values") << QJsonValue(QJsonObject{{"a", 1}, {"b", "x"}})
                                      << QByteArray("{\n    \"a\": 1,\n    \"b\": \"x\"\n}\n");
    // Empty containers nested in an array keep the opening and closing brackets on separate lines
    // at the element's own indent.
    QTest::newRow("empty containers inside")
        << QJsonValue(QJsonArray{QJsonObject(), QJsonArray(), QJsonObject{{"v", QJsonObject()}}})
        << QByteArray("[\n    {\n    },\n    [\n    ],\n    {\n        \"v\": {\n        }\n    }\n]\n");
    QTest::newRow("a record as listed") << QJsonValue(QJsonArray{QJsonObject{
                                               {"checkType", 4},
                                               {"shown", QJsonObject{{"Temp:", "36.6 \u2103"}, {"result", ""}}},
                                               {"values", QJsonObject{{"temp", 366}}}}})
                                        << QByteArray("[\n"
                                                      "    {\n"
                                                      "        \"checkType\": 4,\n"
                                                      "        \"shown\": {\n"
                                                      "            \"Temp:\": \"36.6 \xe2\x84\x83\",\n"
                                                      "            \"result\": \"\"\n"
                                                      "        },\n"
                                                      "        \"values\": {\n"
                                                      "            \"temp\": 366\n"
                                                      "        }\n"
                                                      "    }\n"
                                                      "]\n");
    QTest::newRow("arrays in arrays four deep")
        << QJsonValue(QJsonArray{QJsonArray{QJsonArray{QJsonArray{1}}, 2}})
        << QByteArray("[\n    [\n        [\n            [\n                1\n            ]\n        ],\n"
                      "        2\n    ]\n]\n");
    // Deeper than the indent written in one piece; Qt's own form of it as the expected text.
    QJsonValue deep = QJsonObject{{"leaf", "x"}};
    // Even levels wrap deep in an array with the level number after it, odd levels in an object
    // under "in"; level 19 is odd, so the outermost value is an object and toObject() below is
    // valid.
    for (int level = 0; level < 20; ++level)
        deep = level % 2 ? QJsonValue(QJsonObject{{"in", deep}}) : QJsonValue(QJsonArray{deep, level});
    // Twenty wrappings around the leaf object give 21 open containers, with the deepest lines
    // indented 84 spaces.
    QTest::newRow("twenty levels deep") << deep << QJsonDocument(deep.toObject()).toJson(QJsonDocument::Indented);
}

void TestJsonTextWriter::nesting()
{
    QFETCH(QJsonValue, document);
    QFETCH(QByteArray, expected);
    JsonTextWriter json;
    write(json, document);
    QCOMPARE(json.bytes(), expected);
    // The form QJsonDocument gives the same document.
    const QJsonDocument qt =
        document.isArray() ? QJsonDocument(document.toArray()) : QJsonDocument(document.toObject());
    // The same bytes are compared once more with a QJsonDocument built from whichever container
    // the row holds.
    QCOMPARE(json.bytes(), qt.toJson(QJsonDocument::Indented));
}

void TestJsonTextWriter::stringInParts()
{
    JsonTextWriter json;
    json.beginObject();
    json.key(QStringLiteral("result"));
    json.beginString();
    json.stringPart(QStringLiteral("Sinus \"rhythm\""));
    json.stringPart(QStringLiteral("; "));
    // An empty part adds nothing and must not close or break the string that beginString() opened.
    json.stringPart(QString());
    json.stringPart(QStringLiteral("ST\n"));
    json.endString();
    json.end();
    // Escapes are applied in each part on its own, and only endString() writes the closing quote,
    // so the parts join into one value.
    QCOMPARE(json.bytes(), QByteArray("{\n    \"result\": \"Sinus \\\"rhythm\\\"; ST\\n\"\n}\n"));
}

void TestJsonTextWriter::members_data()
{
    // The members of an object at a depth, in every form the writer has; the fixed-size copies
    // (a line start up to depth 7, a key up to 32 bytes with its ": ", a string up to one part)
    // and what lies beyond them.
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("quotedName");
    QTest::addColumn<QByteArray>("quotedValue");
    QTest::newRow("top level") << 1 << QStringLiteral("HR:") << QStringLiteral("72") << QByteArray(R"("HR:")")
                               << QByteArray(R"("72")");
    QTest::newRow("depth 7, the line start in one piece")
        << 7 << QStringLiteral("a") << QStringLiteral("b") << QByteArray(R"("a")") << QByteArray(R"("b")");
    QTest::newRow("depth 8, beyond it") << 8 << QStringLiteral("a") << QStringLiteral("b") << QByteArray(R"("a")")
                                        << QByteArray(R"("b")");
    // 26 characters quoted are 28 bytes, and with ": " 30, which still fits in the 32-byte key
    // copy.
    QTest::newRow("key of 30 bytes quoted with its colon, in one piece")
        << 2 << QString(26, QLatin1Char('k')) << QStringLiteral("v") << '"' + QByteArray(26, 'k') + '"'
        << QByteArray(R"("v")");
    // 29 characters quoted are 31 bytes, and with ": " 33, one past the 32-byte copy.
    QTest::newRow("key of 33 bytes, beyond it") << 2 << QString(29, QLatin1Char('k')) << QStringLiteral("v")
                                                << '"' + QByteArray(29, 'k') + '"' << QByteArray(R"("v")");
    QTest::newRow("escapes in key and value") << 3 << QStringLiteral("a\"b\\") << QStringLiteral("\n\u00e9")
                                              << QByteArray(R"("a\"b\\")") << QByteArray("\"\\n\xc3\xa9\"");
    // An empty name still gives a quoted key, "": followed by the value.
    QTest::newRow("empty key and value") << 1 << QString() << QString() << QByteArray(R"("")") << QByteArray(R"("")");
    // 5000 plain units cross the 4096-unit part once, so the value is escaped in two passes.
    QTest::newRow("value longer than a part") << 2 << QStringLiteral("v") << QString(5000, QLatin1Char('x'))
                                              << QByteArray(R"("v")") << '"' + QByteArray(5000, 'x') + '"';
}

void TestJsonTextWriter::members()
{
    QFETCH(int, depth);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QByteArray, quotedName);
    QFETCH(QByteArray, quotedValue);
    // A Key holds its quoted text with the ": " already attached, so it can be written many times
    // without escaping the name again.
    const JsonTextWriter::Key key(name);
    QCOMPARE(key.text(), quotedName + ": ");
    JsonTextWriter json;
    json.beginObject();
    // depth counts the object that holds the members: depth 1 is the outer object, and each
    // further level adds one member "o" holding a new object.
    for (int level = 1; level < depth; ++level) {
        json.key(QStringLiteral("o"));
        json.beginObject();
    }
    // Six members in a row, written by each form in turn; each one has to put the comma and
    // newline after the previous member itself.
    json.member(name, value);
    json.member(key, value);
    json.member(key, qint64(-12));
    // rawMember writes its bytes as they are, without quotes or escapes, so "true" comes out as a
    // bare literal.
    json.rawMember(key, "true");
    json.key(key);
    json.value(value);
    json.key(name);
    json.value(qint64(0));
    // One end() per open object, the innermost first: depth - 1 nested objects plus the outer one.
    for (int level = 0; level < depth; ++level)
        json.end();

    // Four spaces per level, so depth 7 indents 28 spaces and depth 8 indents 32.
    const auto indent = [](int level) { return QByteArray(4 * level, ' '); };
    QByteArray expected = "{\n";
    for (int level = 1; level < depth; ++level)
        expected += indent(level) + "\"o\": {\n";
    // Every member in the row shares this prefix: the indent of the innermost object, the quoted
    // key and ": ".
    const QByteArray line = indent(depth) + quotedName + ": ";
    expected += line + quotedValue + ",\n" + line + quotedValue + ",\n" + line + "-12,\n" + line + "true,\n" + line +
                quotedValue + ",\n" + line + "0";
    // The last member ends without a comma; each closing brace is on its own line at its parent's
    // indent, down to level 0.
    for (int level = depth - 1; level >= 0; --level)
        expected += "\n" + indent(level) + "}";
    expected += "\n";
    QCOMPARE(json.bytes(), expected);
}

void TestJsonTextWriter::longStrings_data()
{
    // Each row: a repeated piece of text, how often, and its written form; the lengths cross the
    // part escaped at a time (4096 units) in different places, pairs and escapes among them.
    QTest::addColumn<QString>("piece");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("plain, one over a part") << QStringLiteral("a") << 4097 << QByteArray("a");
    // 3 * 4096 + 5 = 12293 units, every one becoming six bytes, so the output grows six times the
    // input over three full parts and a short fourth.
    QTest::newRow("all escaped u00XX, three parts") << utf16({0x01}) << 3 * 4096 + 5 << QByteArray(R"(\u0001)");
    QTest::newRow("short escapes") << QStringLiteral("\"\\\n") << 5000 << QByteArray(R"(\"\\\n)");
    // 4095 units of 'x' then the pair: the high surrogate ends the first part.
    QTest::newRow("pair split by a part's end") << QString(4095, QLatin1Char('x')) + utf16({0xd83d, 0xde00}) << 3
                                                << QByteArray(4095, 'x') + QByteArray("\xf0\x9f\x98\x80");
    // 10000 pairs make 20000 units, so part ends land both between pairs and between the two units
    // of a pair.
    QTest::newRow("pairs only") << utf16({0xd834, 0xdd1e}) << 10000 << QByteArray("\xf0\x9d\x84\x9e");
    QTest::newRow("lone surrogates") << utf16({0xdc00}) << 9000 << QByteArray(R"(\udc00)");
    // 350000 characters of three bytes each give 1050000 bytes, plus the two quotes.
    QTest::newRow("three-byte characters, a megabyte out")
        << QStringLiteral("\u20ac") << 350000 << QByteArray("\xe2\x82\xac");
}

void TestJsonTextWriter::longStrings()
{
    QFETCH(QString, piece);
    QFETCH(int, count);
    QFETCH(QByteArray, written);
    // count repeats the whole piece; for the split-pair row each repetition is 4097 units, so the
    // later pairs fall at other offsets from a part's end.
    const QString string = piece.repeated(count);
    const QByteArray expected = '"' + written.repeated(count) + '"';
    JsonTextWriter json;
    json.value(string);
    // size() is compared before bytes() so a length error shows on its own, without a
    // megabyte-long diff.
    QCOMPARE(json.size(), expected.size());
    QCOMPARE(json.bytes(), expected);
    // Written again after text already in the buffer, at another place against its growth.
    JsonTextWriter after(100);
    after.beginArray();
    after.value(QStringLiteral("first"));
    after.value(string);
    after.end();
    QCOMPARE(after.bytes(), "[\n    \"first\",\n    " + expected + "\n]\n");
    // quoted() goes through the same part-wise escaping and must give the same long result.
    QCOMPARE(json.bytes(), JsonTextWriter::quoted(string));
}

void TestJsonTextWriter::bufferReusedAfterClear()
{
    // The listing takes the text out in pieces: what follows a clear() continues the structure.
    JsonTextWriter json(16);
    QByteArray all;
    json.beginArray();
    for (int i = 0; i < 3; ++i) {
        // Each 40-character value is longer than the 16 passed to the constructor, so the writer
        // has to grow past that size.
        json.value(QString(40, QLatin1Char('a' + i)));
        all += json.bytes();
        json.clear();
        // clear() empties the bytes but keeps the open array, so the next value still starts with
        // the comma and newline of a following element.
        QCOMPARE(json.size(), 0);
    }
    json.end();
    all += json.bytes();
    // The pieces taken out between clears join into the same text a single writer without clears
    // would give.
    QCOMPARE(all, "[\n    \"" + QByteArray(40, 'a') + "\",\n    \"" + QByteArray(40, 'b') + "\",\n    \"" +
                      QByteArray(40, 'c') + "\"\n]\n");
}

QTEST_GUILESS_MAIN(TestJsonTextWriter)
#include "tst_jsontextwriter.moc"
