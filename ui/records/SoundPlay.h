#pragma once

#include <QMediaPlayer>
#include <QObject>

// Plays a record's voice note. playFinish() follows every playSound(): when the note ends, and
// also when it cannot be played, so that the next note is never refused for good.
class SoundPlay : public QObject
{
    Q_OBJECT
public:
    explicit SoundPlay(QObject *parent = nullptr);

signals:
    void playFinish();

public slots:
    void playSound(const QString &path);
    void onPlayerStateChanged(QMediaPlayer::State state);

private slots:
    void onPlayerError(QMediaPlayer::Error error);

private:
    QMediaPlayer player;
    bool playing = false;
};
