#pragma once

#include <QByteArray>

class SeededRandom;

// A short voice note as the monitors record it: a RIFF/WAVE file, 16-bit PCM, mono, 8 kHz.
class WavFile
{
public:
    static constexpr int SampleRate = 8000;

    static QByteArray voiceNote(double seconds, SeededRandom &random);
    // The container around PCM samples.
    static QByteArray wrap(const QByteArray &pcm16, int sampleRate, int channels = 1);
};
