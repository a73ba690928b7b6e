/*
 * Makes voice notes for the image: voiceNote() synthesizes 16-bit mono samples, and wrap() puts
 * the 44-byte RIFF/WAVE header in front of them.
 */
#include "WavFile.h"

#include "SeededRandom.h"

#include "records/LittleEndian.h"

#include <cmath>

QByteArray WavFile::voiceNote(double seconds, SeededRandom &random)
{
    // Syllables: bursts of a voiced sound (a fundamental with falling harmonics) with pauses.
    const int count = int(seconds * SampleRate);
    const double pitch = 110.0 + 100.0 * random.uniform();
    const double syllable = 0.18 + 0.1 * random.uniform();
    QByteArray pcm(count * 2, '\0');
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / SampleRate;
        // The squared sine is clipped at zero, so each burst one syllable long alternates with
        // silence of the same length.
        const double envelope = std::pow(std::max(0.0, std::sin(M_PI * t / syllable)), 2.0);
        // Adds a 5 % pitch wobble at 0.7 Hz.
        const double f = pitch * (1.0 + 0.05 * std::sin(2.0 * M_PI * 0.7 * t));
        double value = 0.0;
        for (int h = 1; h <= 6; ++h)
            value += std::sin(2.0 * M_PI * f * h * t) / h;
        value = 0.35 * envelope * value + 0.01 * random.gaussian();
        le::write<qint16>(pcm, 2 * i, qint16(qBound(-32767.0, value * 32767.0, 32767.0)));
    }
    return wrap(pcm, SampleRate);
}

QByteArray WavFile::wrap(const QByteArray &pcm16, int sampleRate, int channels)
{
    QByteArray header(44, '\0');
    header.replace(0, 4, "RIFF");
    // The RIFF size counts everything after its own field: 36 header bytes plus the data. A 1 s
    // note of 16000 bytes gives 16036, in a 16044-byte file.
    le::write<quint32>(header, 4, quint32(36 + pcm16.size()));
    header.replace(8, 8, "WAVEfmt ");
    le::write<quint32>(header, 16, 16);
    le::write<quint16>(header, 20, 1); // PCM
    le::write<quint16>(header, 22, quint16(channels));
    le::write<quint32>(header, 24, quint32(sampleRate));
    // Byte rate and block align for 16-bit samples: at 8000 Hz mono, that is 16000 bytes per
    // second and 2 bytes per frame.
    le::write<quint32>(header, 28, quint32(sampleRate * channels * 2));
    le::write<quint16>(header, 32, quint16(channels * 2));
    le::write<quint16>(header, 34, 16);
    header.replace(36, 4, "data");
    le::write<quint32>(header, 40, quint32(pcm16.size()));
    return header + pcm16;
}
