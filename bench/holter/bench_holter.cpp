// Times a 24-hour Holter recording: its loading against a plain C decoder of the same file in
// the same run, with the peak memory, and the 97-page report PDF with its size.
//
//   QT_QPA_PLATFORM=offscreen bench_holter load FILE
//   QT_QPA_PLATFORM=offscreen bench_holter pdf FILE OUT.pdf
//
// FILE is written on first use: 1440 minutes, 10.8 million samples in the packed encoding, the
// simulated monitor's recording (seed 1): beats of varying rate and shape, a breathing baseline
// and electrode noise, as a real day's ECG is. A plain repeating wave compresses far better in
// the report than a recording does and understated its cost by a third. One case per process,
// so that each peak is its own. Prints "name: value".

#include "HolterRecordingBuilder.h"
#include "SeededRandom.h"

#include "holter/HolterReport.h"
#include "holter/HolterReportHelper.h"
#include "presentation/FontSubstitutes.h"
#include "report/ReportDocument.h"
#include "res/ResourceInit.h"

#include "support/PeakMemory.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int Minutes = 1440;
QTextStream out(stdout);

bool makeRecording(const QString &path)
{
    SeededRandom random(1);
    HolterRecordingBuilder builder(random);
    DeviceDateTime start;
    start.year = 2024;
    start.month = 3;
    start.day = 7;
    start.hour = 12;
    start.minute = 28;
    start.second = 59;
    QFile target(path);
    return target.open(QIODevice::WriteOnly) && target.write(builder.build(start, Minutes, 1)) > 0 && target.flush();
}

// The reference: read the file with stdio and decode the packed section in a plain loop.
long long plainDecode(const char *path, long long *checksum)
{
    FILE *f = std::fopen(path, "rb");
    if (!f)
        return -1;
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    unsigned char *bytes = static_cast<unsigned char *>(std::malloc(size_t(size)));
    if (!bytes || std::fread(bytes, 1, size_t(size), f) != size_t(size)) {
        std::fclose(f);
        std::free(bytes);
        return -1;
    }
    std::fclose(f);
    const unsigned offset = bytes[4] | bytes[5] << 8 | bytes[6] << 16 | unsigned(bytes[7]) << 24;
    const long groups = (size - long(offset)) / 5;
    short *samples = static_cast<short *>(std::malloc(size_t(groups) * 4 * sizeof(short)));
    long long sum = 0;
    for (long g = 0; g < groups; ++g) {
        const unsigned char *in = bytes + offset + 5 * g;
        for (int k = 0; k < 4; ++k) {
            int v = in[k] | ((in[4] >> (2 * k)) & 3) << 8;
            if (v & 0x200)
                v -= 0x400;
            samples[4 * g + k] = short(v * 842 / 100);
        }
    }
    for (long i = 0; i < groups * 4; i += 997)
        sum += samples[i];
    *checksum = sum;
    std::free(samples);
    std::free(bytes);
    return groups * 4;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3 || (args.at(1) == QLatin1String("pdf") && args.size() != 4)) {
        QTextStream(stderr) << "usage: bench_holter load FILE | bench_holter pdf FILE OUT.pdf\n";
        return 2;
    }
    const QString path = QFileInfo(args.at(2)).absoluteFilePath();
    if (!QFileInfo::exists(path) && !makeRecording(path))
        return 1;
    out << "file_bytes: " << QFileInfo(path).size() << "\n";
    const long before = peakKilobytes();
    HolterReport report;
    QElapsedTimer timer;
    if (args.at(1) == QLatin1String("load")) {
        timer.start();
        if (!report.loadFile(path))
            return 1;
        const qint64 loadNs = timer.nsecsElapsed();
        const long peak = peakKilobytes();
        long long checksum = 0;
        long long ours = 0;
        for (int i = 0; i < report.samples().size(); i += 997)
            ours += report.samples()[i];
        timer.restart();
        const long long decoded = plainDecode(path.toLocal8Bit().constData(), &checksum);
        const qint64 plainNs = timer.nsecsElapsed();
        out << "samples: " << report.samples().size() << " (plain decoder: " << decoded << ")\n"
            << "checksums_agree: " << (checksum == ours ? "yes" : "no") << "\n"
            << "load_ms: " << loadNs / 1e6 << "\n"
            << "plain_c_ms: " << plainNs / 1e6 << "\n"
            << "ratio: " << double(loadNs) / double(plainNs) << "\n"
            << "decoded_sample_kb: " << report.samples().size() * 2 / 1024 << "\n"
            << "peak_kb_before: " << before << "\n"
            << "peak_kb_after_load: " << peak << "\n"
            << "peak_growth_kb: " << peak - before << "\n";
        return 0;
    }
    initKzResources();
    FontSubstitutes::install();
    if (!report.loadFile(path))
        return 1;
    ReportRecord patient;
    patient.user.name = QStringLiteral("Bench Patient");
    HolterReportHelper helper(report, 30);
    helper.setRecord(patient);
    timer.start();
    const Outcome written = ReportDocument::writePdf({&helper}, args.at(3), QStringLiteral("bench"));
    if (!written.ok()) {
        QTextStream(stderr) << written.text() << "\n";
        return 1;
    }
    out << "pages: " << helper.pageCount() << "\n"
        << "pdf_ms: " << timer.elapsed() << "\n"
        << "pdf_bytes: " << QFileInfo(args.at(3)).size() << "\n"
        << "peak_kb: " << peakKilobytes() << "\n";
    return 0;
}
