#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QVector>

#include <edflib.h>

// An EDF+ file read back with the EDF library: its header, the first signal in physical units
// and the annotations.
struct EdfFileReader
{
    struct Annotation
    {
        qint64 onsetSeconds = 0;
        QString text;
    };

    bool ok = false;
    edf_hdr_struct header{};
    QVector<double> millivolts;
    QVector<int> digital;
    QVector<Annotation> annotations;

    explicit EdfFileReader(const QString &path)
    {
        if (edfopen_file_readonly(QFile::encodeName(path).constData(), &header, EDFLIB_READ_ALL_ANNOTATIONS) != 0)
            return;
        const int h = header.handle;
        if (header.edfsignals >= 1) {
            const int n = int(header.signalparam[0].smp_in_file);
            millivolts.resize(n);
            digital.resize(n);
            ok = edfread_physical_samples(h, 0, n, millivolts.data()) == n;
            edfseek(h, 0, 0, EDFSEEK_SET);
            ok = ok && edfread_digital_samples(h, 0, n, digital.data()) == n;
        }
        for (long long i = 0; i < header.annotations_in_file; ++i) {
            edf_annotation_struct a{};
            if (edf_get_annotation(h, int(i), &a) == 0)
                annotations.append({a.onset / EDFLIB_TIME_DIMENSION, QString::fromUtf8(a.annotation)});
        }
        edfclose_file(h);
    }

    QString label() const { return QString::fromLatin1(header.signalparam[0].label).trimmed(); }
    // The texts at one onset, joined by a space (a long text is written in parts).
    QString textsAt(qint64 seconds) const { return textListAt(seconds).join(QLatin1Char(' ')); }
    // The same, one part each.
    QStringList textListAt(qint64 seconds) const
    {
        QStringList texts;
        for (const Annotation &a : annotations) {
            if (a.onsetSeconds == seconds)
                texts << a.text;
        }
        return texts;
    }
};
