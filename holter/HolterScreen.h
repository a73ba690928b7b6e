#pragma once

#include <QString>
#include <QVector>

class HolterReport;

// The seven strip-screening boxes: their key (kelvo-cli's --screen), their label, and the
// criterion each passes to HolterReport::matchingStrips when it is checked.
class HolterScreen
{
public:
    enum Box
    {
        Hr120,
        Hr50,
        Qrs120,
        Qtc480,
        Pvc2,
        Irregular,
        Pause,
        BoxCount
    };

    static QString key(int box);          // "hr120", "hr50", "qrs120", "qtc480", "pvc2", "irregular", "pause"
    static QString label(int box);        // "HR≥120" ... translated
    static int boxOf(const QString &key); // -1 for an unknown key

    void setChecked(int box, bool checked);
    bool isChecked(int box) const;
    // The matching strips of the report with the checked boxes (none checked: none match).
    QVector<int> run(HolterReport &report) const;

private:
    bool checked[BoxCount] = {};
};
