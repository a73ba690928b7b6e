#pragma once

#include "holter/HolterStrip.h"
#include "records/DeviceDateTime.h"
#include "records/HolterHeader.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QVector>

// A Holter recording read from its file: the start, lead and summary figures the device
// computed, the one-minute strips, and the ECG samples (125 per second, 7500 per strip) as
// signed 16-bit values. It shows every figure as text and screens the strips; it computes no
// figure itself. The review dialogs, the report and kelvo-cli read the shared instance.
class HolterReport : public QObject
{
    Q_OBJECT
public:
    static constexpr int HeaderSize = 62;
    static constexpr int SampleRate = 125;
    static constexpr int SamplesPerStrip = 7500;
    static constexpr quint16 PackedEncoding = 0xC0;
    static constexpr double PackedScale = 8.42;

    explicit HolterReport(QObject *parent = nullptr);
    ~HolterReport() override;

    // What loadFile() reads: everything, or the header and strip table alone (samples() stays
    // empty) for a reader that shows only the figures and strips: a day's samples cost 80 ms.
    enum class Contents
    {
        WithSamples,
        FrontOnly
    };

    // Reads and decodes the file; false (and nothing loaded) when it cannot be read, its size
    // disagrees with the header, or its strip table does not fit before the samples.
    bool loadFile(const QString &path, Contents contents = Contents::WithSamples);
    // The same for a file already in memory (the tests' recordings).
    bool loadBytes(const QByteArray &bytes);

    bool isLoaded() const { return loaded; }
    QString filePath() const { return path; }
    QString errorString() const { return error; }

    // The language of the date and time texts (the user interface's).
    void setLanguage(QLocale::Language value) { language = value; }

    // Figures as the views show them: the number, or "--" for the device's no-value marker.
    QString maxHrText() const;
    QString minHrText() const;
    QString avgHrText() const;
    QString qrsComplexesText() const; // "≥ 65534" once the monitor's counter is full
    QString pvcsText() const;
    QString sdnnText() const;
    QString rmssdText() const;
    QString meanText() const;
    QString pnn50Text() const;

    QString leadName() const;
    QDateTime startTime() const { return start; }
    // The start as the header gives it, a clock reading without a zone: also a time that this
    // computer's zone skips, which startTime() cannot hold.
    DeviceDateTime startReading() const { return reading; }
    quint32 lengthSeconds() const { return length; }
    int stripCount() const { return strips.size(); }
    const QVector<qint16> &samples() const { return wave; }
    const QVector<HolterStrip> &stripTable() const { return strips; }
    // The start of strip index: the recording's start plus index minutes.
    QDateTime stripTime(int index) const { return start.addSecs(60 * qint64(index)); }

    // "%1s" under a minute, "%1m%2s" under an hour, otherwise "%1h%2m".
    QString durationText() const;
    // Strips that have flags and the pause flag among them.
    int pauseStripCount() const;

    // Strip indexes, ascending, that meet any enabled criterion; -1 (or false) switches one off.
    // A strip figure without a value meets no criterion. Kept as lastMatches().
    QVector<int> matchingStrips(int hrAtMost, int hrAtLeast, int qrsAtLeast, int qtcAtLeast, int pvcsAtLeast,
                                bool irregular, bool pause);
    const QVector<int> &lastMatches() const { return matches; }

    // "HH:mm" (":ss" when asked; 12-hour with AP in English), "MMM d, yyyy", and both together,
    // in the language set above.
    QString timeText(const QTime &time, bool withSeconds = false) const;
    QString dateText(const QDate &date) const;
    QString dateTimeText(const QDateTime &time, bool withSeconds = false) const;

    // The raw header figures, widened; the markers 65535 / 0xFFFFFFFF stay as read.
    struct Figures
    {
        int leadType = 0;
        int encoding = 0;
        qint64 maxHr = 0;
        qint64 minHr = 0;
        qint64 avgHr = 0;
        qint64 qrsComplexes = 0;
        qint64 pvcs = 0;
        qint64 sdnn = 0;
        qint64 rmssd = 0;
        qint64 mean = 0;
        qint64 pnn50 = 0;
        qint64 kept23 = 0;
        qint64 kept28 = 0;
        qint64 kept32 = 0;
        qint64 kept38 = 0;
        qint64 kept58 = 0;
    };
    const Figures &figures() const { return header; }

    // Packed 10-bit samples: 4 per 5-byte group, low bytes first, the top 2 bits of sample k in
    // bits 2k and 2k + 1 of byte 4, signed, times 8.42 truncated. Only whole groups are decoded.
    static void decodePacked(const char *bytes, qint64 size, QVector<qint16> *out);

private:
    void clear();
    bool fail(const QString &why);
    // The header figures and the strip table from bytes holding at least everything before the
    // samples, checked against the whole file's size; *head gets the header.
    bool readFront(const QByteArray &bytes, quint64 fileSize, HolterHeader *head);
    // steps groups of 5 packed bytes (4 samples each), or steps 2-byte samples; returns the
    // sample after the last written.
    static qint16 *decodeSection(const char *bytes, qint64 steps, bool packed, qint16 *out);

    bool loaded = false;
    QString path;
    QString error;
    QLocale::Language language = QLocale::English;
    QDateTime start;
    DeviceDateTime reading;
    quint32 length = 0;
    Figures header;
    QVector<HolterStrip> strips;
    QVector<qint16> wave;
    QVector<int> matches;
};
