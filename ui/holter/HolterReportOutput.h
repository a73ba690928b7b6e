#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>

class BasePaintHelper;
class QWidget;

// Print and PDF of the Holter viewers: the reports' printer (full page) and the reports' one PDF
// path, its folder remembered; a failure is said with its reason and logged.
class HolterReportOutput
{
    Q_DECLARE_TR_FUNCTIONS(HolterReportOutput)
public:
    // Makes a painter of the report of its own, given its record: the print and the PDF (on a
    // worker thread) never share the one the viewer shows.
    using Painter = std::function<std::unique_ptr<BasePaintHelper>()>;

    static void print(const Painter &painter, QWidget *parent);
    // proposedName: the file name offered in the last save folder; failureTitle: of the box.
    static void savePdf(const Painter &painter, const QString &proposedName, const QString &title,
                        const QString &failureTitle, QWidget *parent);
};
