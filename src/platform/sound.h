#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QPointer>
#include <QString>

#include <memory>

class QAudioSink;
class QBuffer;

namespace platform {

class Sound;
using SoundPtr = std::shared_ptr<Sound>;

// A short sound from a WAV file, held in memory. play() never fails: not while the same
// sound still plays, not without an audio device.
class Sound {
public:
    // A sound for a readable PCM WAV file, or null.
    static SoundPtr open(const QString &path);

    // Starts the sound from its beginning, also while it is still playing.
    void play();
    // 0 to 100; a newly opened sound plays at 100.
    void setVolume(int volume);
    int volume() const { return m_volume; }

    QString path() const { return m_path; }
    int timesPlayed() const { return m_timesPlayed; }
    QAudioFormat format() const { return m_format; }
    qint64 durationMs() const;

private:
    Sound(const QString &path, const QAudioFormat &format, const QByteArray &samples);

    QString m_path;
    QAudioFormat m_format;
    QByteArray m_samples;
    int m_volume = 100;
    int m_timesPlayed = 0;
    // Made at the first play and owned by the application object, so that Qt's audio is
    // closed with it before the process ends.
    QPointer<QAudioSink> m_sink;
    QPointer<QBuffer> m_buffer;
};

// Whether the file holds a PCM WAV that a sound can be made of.
bool isReadableWav(const QString &path);

} // namespace platform
