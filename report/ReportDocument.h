#pragma once

#include "report/ReportRecord.h"

#include <QImage>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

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

    // records: in the order their pages are wanted. title: the PDF's title metadata.
    static bool writePdf(const QVector<ReportRecord> &records, const QString &path, const QString &title,
                         QString *error);
    // The one PDF writing path: painters already given their records (scale and painter are
    // set here), their pages one after the other. Other reports (the Holter report) use it too.
    static bool writePdf(const std::vector<BasePaintHelper *> &helpers, const QString &path, const QString &title,
                         QString *error);
    static QImage image(const ReportRecord &record);
    static bool writeJpg(const ReportRecord &record, const QString &path, QString *error);

    // "<serial> Report <checktime>"
    static QString pdfTitle(const ReportRecord &record);
    // "<serial>_Report_<checktime>.pdf" and ".jpg" (Report translated)
    static QString pdfFileName(const ReportRecord &record);
    static QString jpgFileName(const ReportRecord &record);
    // "Kelvo Zevuvuz Pro <version>"
    static QString creator();
};
