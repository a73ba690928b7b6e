#pragma once

#include "presentation/EcgWaveform.h"
#include "report/BasePaintHelper.h"
#include "report/ReportRecord.h"

#include <QFont>
#include <QPen>
#include <QStringList>

// Paints the report of an ECG-bearing record (ECG Recorder, Daily Check, Spot Check, ZoravAdure,
// Multi Test): a header, the record's information block, and the waveform in 7-second strips on
// a millimetre grid at 25 mm/s and 10 mm/mV (8.5 mm/mV on the multi-test page), and at the foot
// of every page the scale, the lead and the monitor. The first page holds 5 strips, every further
// page 6.
class ReportHelper : public BasePaintHelper
{
    Q_OBJECT
public:
    static constexpr int SampleRate = 250;
    static constexpr int StripSeconds = 7;
    static constexpr int SamplesPerStrip = SampleRate * StripSeconds;

    explicit ReportHelper(QObject *parent = nullptr);

    bool setRecord(const ReportRecord &record) override;
    void paintPage(const QRectF &page, int index) override;
    void updateMetrics() override;

    int stripCount() const { return strips; }
    // Strips of whole seconds (a started strip counts) and pages for a sample count.
    static int stripCountFor(int sampleCount);
    static int pageCountFor(int sampleCount);

    // The labelled lines of the information block, in the order they are painted; a line that
    // wraps (the remarks) gets the width of both columns below the others.
    struct Line
    {
        QString label;
        QString value;
        bool wraps = false;
    };
    QVector<Line> informationLines() const;
    // The result line under the figures (findings, or "Invalid ECG").
    QString resultText() const;
    // The foot of every page, so that a copy tells its scale and source: the paper speed, the
    // gain the strips are drawn at and the lead ("25 mm/s   10 mm/mV   Lead: LEAD I"), and the
    // monitor's model and serial number.
    QString scaleText() const;
    QString monitorText() const;
    // The lead as the record's item shows it; "--" when the monitor did not say.
    QString leadText() const;

private:
    double gridMillimetresPerMillivolt() const;
    double informationHeight() const;
    void paintFirstPage(const QRectF &page);
    void paintContinuationPage(const QRectF &page, int index);
    QRectF paintFrame(const QRectF &page);
    void paintHeader(const QRectF &band);
    void paintInformation(const QRectF &block);
    void paintGrid(const QRectF &grid, int stripRows);
    void paintCalibration(const QRectF &grid);
    void paintStrip(const QRectF &grid, int row, int firstSample);
    void paintFooter(const QRectF &content, double gridBottom);
    void paintPageFoot(const QRectF &content, int index);
    QString leadPicture() const;

    ReportRecord report;
    double unitsPerMillivolt = EcgWaveform::HandheldUnitsPerMillivolt;
    int strips = 0;
    QFont titleFont;
    QFont subtitleFont;
    QFont labelFont;
    QFont textFont;
    QPen smallGridPen;
    QPen largeGridPen;
    QPen secondPen;
    QPen wavePen;
    QPen borderPen;
    QPen textPen;
};
