#pragma once

#include <QMediaPlayer>
#include <QObject>

// Plays a record's voice note. playFinish() follows every playSound(): when the note ends, and
// also when it cannot be played, so that the next note is never refused for good; a note that
// cannot be played says why first, in playFailed().
class SoundPlay : public QObject
{
    Q_OBJECT
public:
    explicit SoundPlay(QObject *parent = nullptr);

    // The reason given when this computer has no audio output (or no media back end).
    static QString noAudioOutputText();

signals:
    void playFinish();
    void playFailed(const QString &reason);

public slots:
    void playSound(const QString &path);
    void onPlayerStateChanged(QMediaPlayer::State state);

private slots:
    void onPlayerError(QMediaPlayer::Error error);
    void onMediaStatusChanged(QMediaPlayer::MediaStatus status);

private:
    // Ends a note that cannot be played: the reason, then the end.
    void fail(const QString &reason);

    QMediaPlayer player;
    bool playing = false;
};
