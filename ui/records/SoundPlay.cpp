/*
 * Wraps a QMediaPlayer so that a note's end or its failure is reported once through the playing
 * flag. playSound() sets the flag. The stop-state handler and fail() each clear it before
 * emitting, so a later stop or error for the same note emits nothing.
 */
#include "ui/records/SoundPlay.h"

#include "common/utility/LogHelper.h"

#include <QAudioDeviceInfo>
#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

SoundPlay::SoundPlay(QObject *parent) : QObject(parent)
{
    connect(&player, &QMediaPlayer::stateChanged, this, &SoundPlay::onPlayerStateChanged);
    connect(&player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this, &SoundPlay::onPlayerError);
    connect(&player, &QMediaPlayer::mediaStatusChanged, this, &SoundPlay::onMediaStatusChanged);
}

void SoundPlay::playSound(const QString &path)
{
    // Set before any check, because fail() only emits when a note is marked playing; without this
    // the early failures below would never send playFinish().
    playing = true;
    // Without a media service (no back end installed) nothing will ever report back; without
    // a sound device the note would play to nobody.
    if (!player.isAvailable() || QAudioDeviceInfo::availableDevices(QAudio::AudioOutput).isEmpty()) {
        onPlayerError(QMediaPlayer::ServiceMissingError);
        return;
    }
    // A missing file fails before the player is given anything.
    if (!QFileInfo(path).isFile()) {
        fail(QCoreApplication::translate("SoundPlay", "The voice note could not be played: its file is missing."));
        return;
    }
    player.setMedia(QUrl::fromLocalFile(path));
    player.play();
}

void SoundPlay::onMediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    // A file the back end cannot read reports no error on every platform, only this status.
    if (status == QMediaPlayer::InvalidMedia && playing)
        onPlayerError(QMediaPlayer::FormatError);
}

QString SoundPlay::noAudioOutputText()
{
    return QCoreApplication::translate(
        "SoundPlay", "No audio output is available on this computer: the voice note cannot be played.");
}

void SoundPlay::onPlayerStateChanged(QMediaPlayer::State state)
{
    // Only a stop while a note is marked playing counts as its end.
    if (state == QMediaPlayer::StoppedState && playing) {
        playing = false;
        emit playFinish();
    }
}

void SoundPlay::onPlayerError(QMediaPlayer::Error error)
{
    // NoError carries no failure and is ignored.
    if (error == QMediaPlayer::NoError)
        return;
    // ServiceMissingError, which playSound() also raises when there is no back end or output
    // device, gets the no-audio text. Any other error quotes the player's own message, or a
    // generic reason when that message is empty.
    const QString reason = error == QMediaPlayer::ServiceMissingError
                               ? noAudioOutputText()
                               : QCoreApplication::translate("SoundPlay", "The voice note could not be played: %1")
                                     .arg(player.errorString().isEmpty()
                                              ? QCoreApplication::translate("SoundPlay", "the file cannot be read")
                                              : player.errorString());
    fail(reason);
}

void SoundPlay::fail(const QString &reason)
{
    // Logged even when no note is playing, though nothing is emitted then.
    LogSingleton()->writeLog(QStringLiteral("voice note could not be played: %1").arg(reason));
    const bool wasPlaying = playing;
    // Cleared before stop(), so a StoppedState that stop() reports cannot emit a second
    // playFinish().
    playing = false;
    player.stop();
    if (wasPlaying) {
        emit playFailed(reason);
        emit playFinish();
    }
}
