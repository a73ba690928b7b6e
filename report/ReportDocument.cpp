#include "report/ReportDocument.h"

#include "common/Constants.h"
#include "common/utility/AtomicFile.h"
#include "records/CheckType.h"
#include "report/ReportHelper.h"
#include "report/SlmReportHelper.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Check type → the painter of its report.
struct PainterKind
{
    int checkType;
    std::unique_ptr<BasePaintHelper> (*create)();
};

std::unique_ptr<BasePaintHelper> ecgReport()
{
    return std::make_unique<ReportHelper>();
}

std::unique_ptr<BasePaintHelper> sleepReport()
{
    return std::make_unique<SlmReportHelper>();
}

const PainterKind painters[] = {
    {CheckType::Ecg, ecgReport},
    {CheckType::DailyCheck, ecgReport},
    {CheckType::SpotCheck, ecgReport},
    {CheckType::SleepMonitor, sleepReport},
    {CheckType::TravixDailyCheck, ecgReport},
    {CheckType::MultiTest, ecgReport},
};

const PainterKind *kindOf(int checkType)
{
    for (const PainterKind &kind : painters) {
        if (kind.checkType == checkType)
            return &kind;
    }
    return nullptr;
}

constexpr int JpgPageWidth = 1050; // A4 at 5 px/mm
constexpr int JpgPageHeight = 1485;
constexpr int JpgPageStride = 1495; // 10 px between pages

} // namespace

std::unique_ptr<BasePaintHelper> ReportDocument::painterFor(int checkType)
{
    const PainterKind *kind = kindOf(checkType);
    return kind ? kind->create() : nullptr;
}

bool ReportDocument::hasReport(int checkType)
{
    return kindOf(checkType) != nullptr;
}

QString ReportDocument::creator()
{
    return QStringLiteral("Kelvo Zevuvuz Pro %1").arg(QStringLiteral(KZ_VERSION_TEXT));
}

QString ReportDocument::pdfTitle(const ReportRecord &record)
{
    return QCoreApplication::translate("ReportDocument", "%1 Report %2")
        .arg(record.serialNumber, record.record.time.toText());
}

QString ReportDocument::pdfFileName(const ReportRecord &record)
{
    // File names are the same in every language.
    return QStringLiteral("%1_Report_%2.pdf").arg(record.serialNumber, record.record.time.toText());
}

QString ReportDocument::jpgFileName(const ReportRecord &record)
{
    return QStringLiteral("%1_Report_%2.jpg").arg(record.serialNumber, record.record.time.toText());
}

bool ReportDocument::writePdf(const QVector<ReportRecord> &records, const QString &path, const QString &title,
                              QString *error, JobProgress *progress)
{
    std::vector<std::unique_ptr<BasePaintHelper>> owned;
    std::vector<BasePaintHelper *> helpers;
    for (const ReportRecord &record : records) {
        std::unique_ptr<BasePaintHelper> helper = painterFor(record.checkType);
        if (!helper || !record.hasReportContent())
            continue;
        helper->setRecord(record);
        helpers.push_back(helper.get());
        owned.push_back(std::move(helper));
    }
    if (records.isEmpty()) {
        if (error)
            *error = QStringLiteral("no record with a report");
        return false;
    }
    if (helpers.empty()) {
        if (error)
            *error = QStringLiteral("no record with a waveform");
        return false;
    }
    return writePdf(helpers, path, title, error, progress);
}

bool ReportDocument::writePdf(const std::vector<BasePaintHelper *> &helpers, const QString &path, const QString &title,
                              QString *error, JobProgress *progress)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (helpers.empty())
        return fail(QStringLiteral("nothing to write"));
    if (progress) {
        int pages = 0;
        for (const BasePaintHelper *helper : helpers)
            pages += helper->pageCount();
        progress->setTotal(pages);
    }
    // Streamed into a file that takes the target's place only once it is complete: a failed
    // report never leaves half a file under the chosen name, nor destroys a file that was there.
    // QPdfWriter says nothing of failed writes; the file keeps them.
    AtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.reason());
    {
        QPdfWriter writer(&file);
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setTitle(title);
        writer.setCreator(creator());
        QPainter painter;
        if (!painter.begin(&writer))
            return fail(file.failed() ? file.reason() : QStringLiteral("the PDF could not be started"));
        const float pxPerMm = float(writer.resolution() / 25.4);
        const QRectF page(0, 0, 210 * pxPerMm, 297 * pxPerMm);
        bool first = true;
        for (BasePaintHelper *helper : helpers) {
            helper->setPainter(&painter);
            helper->setPixelsPerMillimetre(pxPerMm);
            // A full disk is not worth the painting of every further page.
            for (int i = 0; i < helper->pageCount() && !file.failed() && !JobProgress::cancelled(progress); ++i) {
                if (!first)
                    writer.newPage();
                first = false;
                helper->paintPage(page, i);
                if (progress)
                    progress->advance();
            }
        }
        painter.end();
        if (JobProgress::cancelled(progress)) {
            file.cancel();
            return fail(cancelledReason());
        }
        if (first)
            return fail(QStringLiteral("no page to write"));
    }
    if (!file.commit())
        return fail(file.reason());
    return true;
}

QImage ReportDocument::image(const ReportRecord &record, JobProgress *progress)
{
    std::unique_ptr<BasePaintHelper> helper = painterFor(record.checkType);
    if (!helper || !record.hasReportContent())
        return QImage();
    helper->setPixelsPerMillimetre(5.0f);
    helper->setRecord(record);
    QImage image(JpgPageWidth, helper->pageCount() * JpgPageStride, QImage::Format_RGB32);
    image.fill(QColor(238, 243, 250));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBackgroundMode(Qt::TransparentMode);
    helper->setPainter(&painter);
    if (progress)
        progress->setTotal(helper->pageCount() + 1); // the last step: the encoding
    for (int i = 0; i < helper->pageCount(); ++i) {
        if (JobProgress::cancelled(progress))
            return QImage();
        helper->paintPage(QRectF(0, 5 + i * JpgPageStride, JpgPageWidth, JpgPageHeight), i);
        if (progress)
            progress->advance();
    }
    return image;
}

bool ReportDocument::writeJpg(const ReportRecord &record, const QString &path, QString *error, JobProgress *progress)
{
    const QImage picture = image(record, progress);
    if (JobProgress::cancelled(progress)) {
        if (error)
            *error = cancelledReason();
        return false;
    }
    if (picture.isNull()) {
        if (error)
            *error = QStringLiteral("the record has no waveform");
        return false;
    }
    AtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.reason();
        return false;
    }
    // Encoded in memory (a few MB at most): the JPEG library warns on stderr of a device that
    // fails under it, and the file's own reason says it better.
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, "jpg");
    writer.setQuality(100);
    if (!writer.write(picture)) {
        if (error)
            *error = writer.errorString();
        return false;
    }
    if (JobProgress::cancelled(progress)) {
        if (error)
            *error = cancelledReason();
        return false; // the file, never committed, is removed
    }
    if (file.write(encoded.data()) != encoded.data().size() || !file.commit()) {
        if (error)
            *error = file.reason();
        return false;
    }
    return true;
}

QString ReportDocument::cancelledReason()
{
    return QStringLiteral("cancelled");
}
