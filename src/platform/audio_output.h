#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QMutex>
#include <QPointer>

#include <vector>

class QAudioSink;

namespace platform {

// One sound's part in the mix: its samples and where it stands in them.
struct Voice {
    const qint16 *samples = nullptr;
    qsizetype frames = 0;
    // At the end while silent; play() sets it back to the start.
    qsizetype position = 0;
    float volume = 1.0f;
};

// The program's one audio stream. It stays open from the first play on, and every sound is
// mixed into it, so that a play only rewinds a voice: no stream is opened or closed per press,
// and nothing is allocated.
class AudioOutput : public QIODevice {
    Q_OBJECT
public:
    // Mono, 16 bit, at this rate: what every sound is converted to when it is opened.
    static constexpr int kSampleRate = 44100;

    static AudioOutput *instance();
    // Forgets a voice whose sound goes away.
    static void forget(Voice *voice);

    void play(Voice *voice);
    void setVolume(Voice *voice, float volume);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    AudioOutput();
    void ensureStarted();

    void suspendWhileSilent();

    QMutex m_mutex;
    std::vector<Voice *> m_voices;
    qint64 m_silentFrames = 0;
    std::vector<qint32> m_mix;
    QPointer<QAudioSink> m_sink;
};

} // namespace platform
