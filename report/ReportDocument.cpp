/*
 * Turns report records into PDF and JPG files, using one painter per record chosen by check type
 * from a fixed table. The PDF path gathers the painters that have content, gives each its record,
 * and paints all their pages in order into one 300 dpi PDF. That PDF is streamed into an
 * AtomicFile and committed only once every page is done. The JPG path paints one record's pages
 * onto a single tall image at 5 px/mm, encodes it in memory, then writes and commits it.
 * Cancellation through JobProgress is checked between pages and before committing.
 */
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

// A check type that is not listed has no report; five types share the ECG painter and Sleep
// Monitor uses the sleep painter.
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
    // A linear search in which the first matching entry wins; an unlisted type gives nullptr.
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
    // The title is translated in the ReportDocument context; the file names are not.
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

Outcome ReportDocument::writePdf(const QVector<ReportRecord> &records, const QString &path, const QString &title,
                                 JobProgress *progress)
{
    // owned keeps the painters alive until the inner writePdf returns, since that call takes only
    // raw pointers. A record without a painter or without report content is skipped with no
    // notice.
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
    // An empty list and a list whose records were all skipped are refused with different reasons.
    if (records.isEmpty())
        return Outcome(Outcome::Status::Refused, QStringLiteral("no record with a report"));
    if (helpers.empty())
        return Outcome(Outcome::Status::Refused, QStringLiteral("no record with a waveform"));
    return writePdf(helpers, path, title, progress);
}

Outcome ReportDocument::writePdf(const std::vector<BasePaintHelper *> &helpers, const QString &path,
                                 const QString &title, JobProgress *progress)
{
    if (helpers.empty())
        return Outcome(Outcome::Status::Refused, QStringLiteral("nothing to write"));
    // The total is the sum of every painter's page count, so progress advances once per page
    // across all records.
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
        return fileFault(file);
    {
        // This inner scope ends the painter and the PDF writer before the file is committed below.
        QPdfWriter writer(&file);
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setTitle(title);
        writer.setCreator(creator());
        QPainter painter;
        if (!painter.begin(&writer))
            return file.failed() ? fileFault(file)
                                 : Outcome(Outcome::Status::Io, QStringLiteral("the PDF could not be started"));
        // 300 dpi ÷ 25.4 ≈ 11.81 px/mm, so the page rectangle is about 2480 × 3508 px, and every
        // painter is rescaled to it before it paints.
        const float pxPerMm = float(writer.resolution() / 25.4);
        const QRectF page(0, 0, 210 * pxPerMm, 297 * pxPerMm);
        bool first = true;
        for (BasePaintHelper *helper : helpers) {
            helper->setPainter(&painter);
            helper->setPixelsPerMillimetre(pxPerMm);
            // A full disk is not worth the painting of every further page.
            for (int i = 0; i < helper->pageCount() && !file.failed() && !JobProgress::cancelled(progress); ++i) {
                // newPage is called only between pages and never before the first, since the first
                // page is open once begin succeeds.
                if (!first)
                    writer.newPage();
                first = false;
                helper->paintPage(page, i);
                if (progress)
                    progress->advance();
            }
        }
        painter.end();
        // This check comes after end(), so the painter has finished with the writer before the
        // file is cancelled.
        if (JobProgress::cancelled(progress)) {
            file.cancel();
            return cancelled();
        }
        // If first is still set, no painter had a page, and the refusal comes before any commit.
        if (first)
            return Outcome(Outcome::Status::Refused, QStringLiteral("no page to write"));
    }
    // Painting can finish cleanly while the commit still fails; fileFault then reports the file's
    // own reason.
    if (!file.commit().ok())
        return fileFault(file);
    return Outcome::success();
}

QImage ReportDocument::image(const ReportRecord &record, JobProgress *progress)
{
    std::unique_ptr<BasePaintHelper> helper = painterFor(record.checkType);
    if (!helper || !record.hasReportContent())
        return QImage();
    // The scale is set before setRecord, so fonts and pens are already sized for 5 px/mm.
    helper->setPixelsPerMillimetre(5.0f);
    helper->setRecord(record);
    // One page is 1050 × 1485 px. Two pages give a 1050 × 2990 image, with page 0 at y 5–1490 and
    // page 1 at y 1500–2985, and the fill colour shows in the gaps.
    QImage image(JpgPageWidth, helper->pageCount() * JpgPageStride, QImage::Format_RGB32);
    image.fill(QColor(238, 243, 250));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBackgroundMode(Qt::TransparentMode);
    helper->setPainter(&painter);
    // The total is one step more than the number of pages; that last step is the encoding.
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

Outcome ReportDocument::writeJpg(const ReportRecord &record, const QString &path, JobProgress *progress)
{
    // Cancellation is checked before the null test because image() returns a null image both when
    // cancelled and when the record has nothing to show.
    const QImage picture = image(record, progress);
    if (JobProgress::cancelled(progress))
        return cancelled();
    if (picture.isNull())
        return Outcome(Outcome::Status::Refused, QStringLiteral("the record has no waveform"));
    // The target is opened before encoding, so a path that cannot be opened fails without doing
    // the encoding work.
    AtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fileFault(file);
    // Encoded in memory (a few MB at most): the JPEG library warns on stderr of a device that
    // fails under it, and the file's own reason says it better.
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, "jpg");
    writer.setQuality(100);
    if (!writer.write(picture))
        return Outcome(Outcome::Status::Io, writer.errorString());
    if (JobProgress::cancelled(progress))
        return cancelled(); // the file, never committed, is removed
    // A short write counts as a file failure, just as a failed commit does.
    if (file.write(encoded.data()) != encoded.data().size() || !file.commit().ok())
        return fileFault(file);
    return Outcome::success();
}

Outcome ReportDocument::cancelled()
{
    return Outcome(Outcome::Status::Cancelled, cancelledReason());
}

Outcome ReportDocument::fileFault(const AtomicFile &file)
{
    // A failed file that still reports an ok outcome becomes an Io failure, never a success.
    const Outcome fault = file.outcome();
    return Outcome(fault.ok() ? Outcome::Status::Io : fault.status(), file.reason());
}

QString ReportDocument::cancelledReason()
{
    return QStringLiteral("cancelled");
}
