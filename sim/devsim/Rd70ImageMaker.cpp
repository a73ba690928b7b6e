/*
 * Builds an RD70 image folder in one pass: generate() checks or derives the 8-character identity,
 * prepares the folder, writes device.json and then writes one JSON record per recording. One
 * SeededRandom, seeded from the options, drives both the recording times and the EcgSynthesizer,
 * so the order of its draws fixes the output for a seed. Each record picks a finding, renders
 * beats at a heart rate from the finding's range and marks ventricular beats. It stores the
 * samples as base64 of little-endian 16-bit values. runMakeRd70 turns command-line arguments into
 * Options and maps the result to exit codes.
 */
#include "Rd70ImageMaker.h"

#include "EcgSynthesizer.h"
#include "ImageFolder.h"
#include "SeededRandom.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTextStream>

#include <algorithm>
#include <iterator>

namespace {

constexpr int IdentityLength = 8;
constexpr int CodeCount = 6;
const char *const RecordPrefix = "record_ecg_";
const char *const RecordTimeFormat = "yyyyMMddHHmmss";

// What the monitor found in one recording, and how its heart behaved for it.
struct Finding
{
    int code; // diagnosis code the monitor stores
    int lowRate;
    int highRate;
    int ventricularEvery; // every nth beat ventricular; 0 none, -1 one beat somewhere
};

// Indices 0 to 2 all hold code 0, and they are what the first half of the draw in generate() picks
// from. With that draw, code 0 comes out with chance 0.5 + 0.5 × 3/8 = 0.6875.
const Finding findings[] = {
    {0, 58, 95, 0},                                    // no abnormalities (most recordings)
    {0, 60, 88, 0},    {0, 55, 80, 0}, {9, 42, 54, 0}, // bradycardia
    {10, 104, 128, 0},                                 // tachycardia
    {2, 62, 90, -1},                                   // accidental VPB
    {3, 64, 86, 3},                                    // VPB trigeminy
    {4, 66, 84, 2},                                    // VPB bigeminy
};

// Each millivolt value becomes ZeroLine plus value × UnitsPerMillivolt, rounded and clamped to
// 0..32767, and is appended low byte first. For example, 1.2 mV gives 17584 = 0x44B0, stored as
// 0xB0 0x44.
QByteArray samplesAsBase64(const QVector<double> &millivolts)
{
    QByteArray bytes;
    bytes.reserve(millivolts.size() * 2);
    for (double mv : millivolts) {
        const int value = qBound(0, Rd70ImageMaker::ZeroLine + qRound(mv * Rd70ImageMaker::UnitsPerMillivolt), 32767);
        bytes.append(char(value & 0xFF));
        bytes.append(char(value >> 8));
    }
    return bytes.toBase64();
}

} // namespace

bool Rd70ImageMaker::generate()
{
    QString identity = m_options.identity;
    // Seed 1 gives "RD70S001". Only seed % 1000 is used, so seeds 1 and 1001 share an identity.
    if (identity.isEmpty())
        identity = QStringLiteral("RD70S%1").arg(m_options.seed % 1000, 3, 10, QLatin1Char('0'));
    // Only printable ASCII from 0x20 to 0x7E counts as plain. The check sits here, not in
    // runMakeRd70, so any caller of generate() gets it.
    const bool plain = std::all_of(identity.cbegin(), identity.cend(),
                                   [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
    if (identity.size() != IdentityLength || !plain) {
        m_error = QStringLiteral("the identity must be 8 plain characters");
        return false;
    }
    // The folder is prepared before anything is written. A failed write later returns at once and
    // leaves the files already written in place; m_written counts them.
    if (!ImageFolder::prepare(m_options.outDir, m_options.replace, &m_error))
        return false;

    QJsonObject device;
    device.insert("kind", "rd70");
    device.insert("identity", identity);
    device.insert("versions", QJsonArray{m_options.versions[0], m_options.versions[1]});
    if (!ImageFolder::writeFile(m_options.outDir, QStringLiteral("device.json"), QJsonDocument(device).toJson(),
                                &m_error))
        return false;

    SeededRandom random(m_options.seed);
    EcgSynthesizer synthesizer(SampleRate, random);
    // Without a time zone, so the names do not depend on the clock settings of the machine.
    QDateTime time(QDate(2025, 3, 3), QTime(8, 0, 0), Qt::UTC);
    for (int i = 0; i < m_options.records; ++i) {
        // Each step is at least 5 hours, so names at one-second resolution never repeat within a
        // run and always increase.
        time = time.addSecs(3600 * random.between(5, 30) + 60 * random.between(0, 59) + random.between(0, 59));
        // Most recordings are normal ones; the rest cycle through the findings.
        const Finding &finding =
            findings[random.chance(0.5) ? random.between(0, 2) : random.between(0, int(std::size(findings)) - 1)];
        const int heartRate = random.between(finding.lowRate, finding.highRate);
        QVector<EcgSynthesizer::Beat> beats = synthesizer.regularBeats(Seconds, heartRate);
        if (finding.ventricularEvery > 0) {
            // Starting at ventricularEvery - 1 marks every nth beat. With 3 that is beats 2, 5, 8,
            // …; with 2 it is beats 1, 3, 5, ….
            for (int b = finding.ventricularEvery - 1; b < beats.size(); b += finding.ventricularEvery)
                beats[b].ventricular = true;
        } else if (finding.ventricularEvery < 0 && beats.size() > 4) {
            // The single ventricular beat avoids the first two beats and the last one. With 4
            // beats or fewer, no beat is marked.
            beats[random.between(2, beats.size() - 2)].ventricular = true;
        }
        // Premature beats come early.
        for (EcgSynthesizer::Beat &beat : beats) {
            // Moves rTime earlier by 0.18 × the beat's rr; with rr 0.8 that is 0.144.
            if (beat.ventricular)
                beat.rTime -= 0.18 * beat.rr;
        }

        // analyse_rst always holds CodeCount (6) entries: the finding's code first, then zeros.
        QJsonArray codes;
        codes.append(finding.code);
        for (int c = 1; c < CodeCount; ++c)
            codes.append(0);
        QJsonObject record;
        record.insert("file_ver", 1);
        record.insert("hr", heartRate);
        record.insert("analyse_rst", codes);
        record.insert("pt_lst", QString::fromLatin1(samplesAsBase64(synthesizer.render(beats, Seconds))));
        // The C locale keeps the digits and format of the name independent of the machine's
        // locale.
        const QString name = QLatin1String(RecordPrefix) + QLocale::c().toString(time, QLatin1String(RecordTimeFormat));
        if (!ImageFolder::writeFile(m_options.outDir, name, QJsonDocument(record).toJson(QJsonDocument::Indented),
                                    &m_error))
            return false;
        ++m_written;
    }
    return true;
}

int runMakeRd70(const QStringList &arguments)
{
    enum
    {
        Ok = 0,
        Failure = 1,
        UsageError = 2
    };
    QTextStream out(stdout);
    QTextStream err(stderr);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes an RD70 image folder.\n\n"
                       "  kelvo-devsim make-rd70 --out DIR --records N [--seed S] [--identity TEXT] [--replace]"));
    parser.addHelpOption();
    parser.addOptions({
        {"out", "Image folder to write (created; must be empty).", "DIR"},
        {"records", "ECG recordings of 30 s (default 5, at most 2000).", "N"},
        {"seed", "Seed; the same seed gives the same image (default 1).", "S"},
        {"identity", "The 8-character identity text (default RD70S + three digits of the seed).", "TEXT"},
        {"replace", "Empty DIR first when it holds an earlier image."},
    });
    // parse() treats the first element as the program name, so a name is put in front of the
    // arguments that follow the subcommand.
    if (!parser.parse(QStringList{QStringLiteral("kelvo-devsim make-rd70")} + arguments)) {
        err << "kelvo-devsim make-rd70: " << parser.errorText() << "\n";
        return UsageError;
    }
    if (parser.isSet("help")) {
        out << parser.helpText();
        return Ok;
    }
    if (!parser.isSet("out")) {
        err << "kelvo-devsim make-rd70: --out is required\n";
        return UsageError;
    }
    // The version texts keep their defaults, because the command line has no option for them.
    Rd70ImageMaker::Options options;
    options.outDir = parser.value("out");
    options.identity = parser.value("identity");
    options.replace = parser.isSet("replace");
    bool ok = true;
    if (parser.isSet("records")) {
        options.records = parser.value("records").toInt(&ok);
        // The identity is not checked here. generate() rejects a bad one, and that ends in Failure
        // (1), not UsageError.
        if (!ok || options.records < 0 || options.records > 2000) {
            err << "kelvo-devsim make-rd70: --records must be a number from 0 to 2000\n";
            return UsageError;
        }
    }
    if (parser.isSet("seed")) {
        options.seed = parser.value("seed").toULongLong(&ok);
        if (!ok) {
            err << "kelvo-devsim make-rd70: --seed must be a number\n";
            return UsageError;
        }
    }
    Rd70ImageMaker maker(options);
    if (!maker.generate()) {
        err << "kelvo-devsim make-rd70: " << maker.errorString() << "\n";
        return Failure;
    }
    out << "Wrote " << maker.recordsWritten() << " ECG records to " << options.outDir << "\n";
    return Ok;
}
