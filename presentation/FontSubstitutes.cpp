/*
 * Maps the font families that forms and reports request to installed ones. install() registers
 * each pair with QFont and reports which substitutes this machine lacks; substituteFor() looks up
 * the same table.
 */
#include "presentation/FontSubstitutes.h"

#include <QFont>
#include <QFontDatabase>

namespace {

struct Substitute
{
    const char *requested;
    const char *installed;
};

const Substitute substitutes[] = {
    {"Arial", "Liberation Sans"},
    {"Microsoft YaHei UI", "Noto Sans CJK SC"},
    {"Source Han Sans", "Noto Sans CJK SC"},
    {"Source Han Sans CN", "Noto Sans CJK SC"},
    {"SourceHanSansCN-Medium", "Noto Sans CJK SC"},
    {"SourceHanSansCN-Regular", "Noto Sans CJK SC"},
};

} // namespace

QStringList FontSubstitutes::install()
{
    const QStringList families = QFontDatabase().families();
    QStringList missing;
    for (const Substitute &s : substitutes) {
        const QString installed = QString::fromLatin1(s.installed);
        QFont::insertSubstitution(QString::fromLatin1(s.requested), installed);
        // Several requested families share one substitute, so it is listed once, and installed
        // families are matched regardless of case.
        if (!families.contains(installed, Qt::CaseInsensitive) && !missing.contains(installed))
            missing << installed;
    }
    return missing;
}

QString FontSubstitutes::substituteFor(const QString &family)
{
    for (const Substitute &s : substitutes) {
        // Matching ignores case, and a family missing from the table comes back unchanged.
        if (family.compare(QLatin1String(s.requested), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(s.installed);
    }
    return family;
}
