#pragma once

#include <QString>

// Writes an RD70 image folder: device.json ("kind": "rd70", the identity text, the two version
// texts) and one ECG record file per recording, 30 seconds each, as the monitor stores them
// (zero line 16384, 1000 units per millivolt). The same seed gives the same folder.
class Rd70ImageMaker
{
public:
    struct Options
    {
        QString outDir;
        int records = 5;
        quint64 seed = 1;
        QString identity; // 8 characters; empty: made from the seed
        QString versions[2] = {QStringLiteral("1.0.2"), QStringLiteral("1.2.3")};
        bool replace = false;
    };

    static constexpr int SampleRate = 250;
    static constexpr int Seconds = 30;
    static constexpr int ZeroLine = 16384;
    static constexpr double UnitsPerMillivolt = 1000.0;

    explicit Rd70ImageMaker(const Options &options) : m_options(options) {}

    bool generate();
    QString errorString() const { return m_error; }
    int recordsWritten() const { return m_written; }

private:
    Options m_options;
    QString m_error;
    int m_written = 0;
};

// "kelvo-devsim make-rd70 --out DIR --records N [--seed S] [--identity TEXT] [--replace]".
int runMakeRd70(const QStringList &arguments);
