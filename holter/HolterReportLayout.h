#pragma once

#include <QtGlobal>

// The pages of the Holter report: a summary page, then ECG pages of L lines of 30 seconds
// (3750 samples) each, L = 30 ("15 minutes per page") or 60 ("30 minutes per page"). A line is
// drawn only while a whole 30 seconds of samples remain.
class HolterReportLayout
{
public:
    static constexpr int SamplesPerLine = 3750;

    // linesPerPage other than 30 or 60 is taken as 30.
    HolterReportLayout(int linesPerPage, int minutes, qint64 sampleCount);

    int linesPerPage() const { return lines; }
    int stripPages() const;
    int pageCount() const { return stripPages() + 1; }
    // Of ECG page k (1 .. stripPages()): its first sample, and the number of whole lines on it.
    qint64 firstSample(int page) const;
    int linesOn(int page) const;

    static int minutesPerPage(int linesPerPage) { return linesPerPage / 2; }

private:
    int lines;
    int minutes;
    qint64 samples;
};
