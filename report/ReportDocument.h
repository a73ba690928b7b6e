#pragma once

#include "report/ReportRecord.h"

#include "common/utility/JobProgress.h"
#include "common/utility/Outcome.h"

#include <QImage>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

class AtomicFile;
class BasePaintHelper;

// The files a report becomes: one PDF of one or several records (A4 at 300 dpi, margins 0, the
// pages of each record one after the other) and the JPG of one record (A4 pages at 5 px/mm,
// 1050 px wide, 10 px between pages). The window and kelvo-cli write them the same way.
class ReportDocument
{
public:
    // The painter of a check type's report; nullptr for a type without one.
    static std::unique_ptr<BasePaintHelper> painterFor(int checkType);
    static bool hasReport(int checkType);

    // The writers' failures carry the reason alone ("the disk is full"): the caller names the
    // file in front of it.
    // records: in the order their pages are wanted. title: the PDF's title metadata.
    // progress (optional): the pages as they are painted; once cancelled (status Cancelled), no
    // file is left and the target stays as it was.
    static Outcome writePdf(const QVector<ReportRecord> &records, const QString &path, const QString &title,
                            JobProgress *progress = nullptr);
    // The one PDF writing path: painters already given their records (scale and painter are
    // set here), their pages one after the other. Other reports (the Holter report) use it too.
    static Outcome writePdf(const std::vector<BasePaintHelper *> &helpers, const QString &path, const QString &title,
                            JobProgress *progress = nullptr);
    // A null image when the record has none, or when cancelled.
    static QImage image(const ReportRecord &record, JobProgress *progress = nullptr);
    static Outcome writeJpg(const ReportRecord &record, const QString &path, JobProgress *progress = nullptr);
    // The reason of a job stopped by its user.
    static QString cancelledReason();
    // A job stopped by its user: status Cancelled, cancelledReason().
    static Outcome cancelled();
    // A file that failed: its status, its reason alone.
    static Outcome fileFault(const AtomicFile &file);

    // "<serial> Report <checktime>"
    static QString pdfTitle(const ReportRecord &record);
    // "<serial>_Report_<checktime>.pdf" and ".jpg" (Report translated)
    static QString pdfFileName(const ReportRecord &record);
    static QString jpgFileName(const ReportRecord &record);
    // "Kelvo Zevuvuz Pro <version>"
    static QString creator();
};
