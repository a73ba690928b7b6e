/*
 * Works out how many ECG pages the Holter report needs and which samples each page holds. The
 * constructor clamps its inputs: 30 or 60 lines a page, and no negative minutes or samples.
 */
#include "holter/HolterReportLayout.h"

HolterReportLayout::HolterReportLayout(int linesPerPage, int recordingMinutes, qint64 sampleCount)
    : lines(linesPerPage == 60 ? 60 : 30), minutes(qMax(0, recordingMinutes)), samples(qMax<qint64>(0, sampleCount))
{
}

int HolterReportLayout::stripPages() const
{
    const int perPage = minutesPerPage(lines);
    // Rounds up to whole pages: 100 minutes at 15 minutes a page gives (100 + 14) / 15 = 7 pages.
    return (minutes + perPage - 1) / perPage;
}

qint64 HolterReportLayout::firstSample(int page) const
{
    return qint64(page - 1) * lines * SamplesPerLine;
}

int HolterReportLayout::linesOn(int page) const
{
    if (page < 1 || page > stripPages())
        return 0;
    const qint64 left = samples - firstSample(page);
    // Counts only whole lines, capped at a full page. With 30 lines and 100000 samples, page 1
    // gets 100000 / 3750 = 26 lines.
    return int(qBound<qint64>(0, left / SamplesPerLine, lines));
}
