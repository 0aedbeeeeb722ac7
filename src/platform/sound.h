#pragma once

#include <QPointer>
#include <QString>

#include <memory>

class QSoundEffect;

namespace platform {

class Sound;
using SoundPtr = std::shared_ptr<Sound>;

// A short sound from a WAV file. play() never fails: not while the same sound still plays,
// not without an audio device.
class Sound {
public:
    // A sound for a readable PCM WAV file, or null.
    static SoundPtr open(const QString &path);

    void play();
    // 0 to 100; a newly opened sound plays at 100.
    void setVolume(int volume);
    int volume() const { return m_volume; }

    QString path() const { return m_path; }
    int timesPlayed() const { return m_timesPlayed; }

private:
    explicit Sound(const QString &path) : m_path(path) {}

    QString m_path;
    int m_volume = 100;
    int m_timesPlayed = 0;
    // Owned by the application object, so it goes with Qt's audio before the process ends.
    QPointer<QSoundEffect> m_effect;
};

// Whether the file holds a PCM WAV that a sound can be made of.
bool isReadableWav(const QString &path);

} // namespace platform
