#pragma once

#include <QCoreApplication>
#include <QString>

class BasePaintHelper;
class QWidget;

// Print and PDF of the Holter viewers: the reports' printer (full page) and the reports' one PDF
// path, its folder remembered; a failure is said with its reason and logged.
class HolterReportOutput
{
    Q_DECLARE_TR_FUNCTIONS(HolterReportOutput)
public:
    static void print(BasePaintHelper *helper, QWidget *parent);
    // proposedName: the file name offered in the last save folder; failureTitle: of the box.
    static void savePdf(BasePaintHelper *helper, const QString &proposedName, const QString &title,
                        const QString &failureTitle, QWidget *parent);
};
