#include "ui/records/SoundPlay.h"

#include "common/utility/LogHelper.h"

#include <QUrl>

SoundPlay::SoundPlay(QObject *parent) : QObject(parent)
{
    connect(&player, &QMediaPlayer::stateChanged, this, &SoundPlay::onPlayerStateChanged);
    connect(&player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this, &SoundPlay::onPlayerError);
}

void SoundPlay::playSound(const QString &path)
{
    playing = true;
    player.setMedia(QUrl::fromLocalFile(path));
    player.play();
    // Without a media service (no back end installed) nothing will ever report back.
    if (!player.isAvailable())
        onPlayerError(QMediaPlayer::ServiceMissingError);
}

void SoundPlay::onPlayerStateChanged(QMediaPlayer::State state)
{
    if (state == QMediaPlayer::StoppedState && playing) {
        playing = false;
        emit playFinish();
    }
}

void SoundPlay::onPlayerError(QMediaPlayer::Error error)
{
    if (error == QMediaPlayer::NoError)
        return;
    LogSingleton()->writeLog(QStringLiteral("voice note could not be played: %1").arg(player.errorString()));
    player.stop();
    if (playing) {
        playing = false;
        emit playFinish();
    }
}
