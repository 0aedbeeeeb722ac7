#pragma once

#include "audio_output.h"

#include <QString>

#include <memory>
#include <vector>

namespace platform {

class Sound;
using SoundPtr = std::shared_ptr<Sound>;

// A short sound from a WAV file, held in memory in the audio output's format. play() never
// fails: not while the same sound still plays, not without an audio device.
class Sound {
public:
    ~Sound();
    Sound(const Sound &) = delete;
    Sound &operator=(const Sound &) = delete;

    // A sound for a readable PCM WAV file, or null.
    static SoundPtr open(const QString &path);

    // Starts the sound from its beginning, also while it is still playing.
    void play();
    // 0 to 100; a newly opened sound plays at 100.
    void setVolume(int volume);
    int volume() const { return m_volume; }

    QString path() const { return m_path; }
    int timesPlayed() const { return m_timesPlayed; }
    qint64 durationMs() const { return qint64(m_samples.size()) * 1000 / AudioOutput::kSampleRate; }

private:
    Sound(const QString &path, std::vector<qint16> samples);

    QString m_path;
    std::vector<qint16> m_samples;
    Voice m_voice;
    int m_volume = 100;
    int m_timesPlayed = 0;
};

} // namespace platform
