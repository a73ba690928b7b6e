// The ECG record file of an RD70 recording (a JSON document) as the import reads it.

#include "fuzz/FuzzSupport.h"

#include "records/EcgRecordFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QVector<qint16> samples;
    int heartRate = 0;
    QList<int> codes;
    if (!readEcgRecordFile(fuzz::inputFile(data, size), samples, heartRate, codes))
        return 0;
    FUZZ_CHECK(samples.size() <= int(size));
    // What was read, written again, reads back the same.
    const QString copy = fuzz::scratchFile(QStringLiteral("copy"));
    FUZZ_CHECK(writeEcgRecordFile(copy, heartRate, codes, samples));
    QVector<qint16> samplesAgain;
    int heartRateAgain = 0;
    QList<int> codesAgain;
    FUZZ_CHECK(readEcgRecordFile(copy, samplesAgain, heartRateAgain, codesAgain));
    FUZZ_CHECK(samplesAgain == samples && heartRateAgain == heartRate && codesAgain == codes);
    return 0;
}
