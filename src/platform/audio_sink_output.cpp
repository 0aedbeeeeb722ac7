/*
 * Mixes every registered voice into one mono 16-bit stream that a QAudioSink pulls from this
 * read-only sequential device. play lists a voice and rewinds it, starts the sink on the first
 * call and wakes it if it rests; readData sums the voices, moves their positions on and counts
 * frames of silence. A mutex guards the voice list, positions, volumes and that count, which
 * readData shares with play, setVolume and forget. After a second of silence a queued call
 * suspends the sink.
 */
#include "audio_output.h"

#include <QIODevice>
#include <QMutex>
#include <QPointer>
#include <vector>

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>

#include <algorithm>

namespace platform {

namespace {

// Voices are held by pointer, not owned: a voice must be forgotten before its memory goes.
class SinkOutput : public QIODevice, public AudioOutput {
public:
    // The device is opened at once because the sink reads only from an open device.
    explicit SinkOutput(QObject *parent) : QIODevice(parent) { open(QIODevice::ReadOnly); }

    void play(Voice *voice) override;
    void setVolume(Voice *voice, float volume) override;
    void forget(Voice *voice) override;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    void ensureStarted();
    void suspendWhileSilent();

    QMutex m_mutex;
    std::vector<Voice *> m_voices;
    qint64 m_silentFrames = 0;
    // Sums are kept in 32 bits so several voices may exceed the 16-bit range before clamping.
    std::vector<qint32> m_mix;
    // Null until the first play; QPointer turns null by itself if the sink is destroyed.
    QPointer<QAudioSink> m_sink;
};

// Enough for the stream to ride out a busy event loop, short enough that a press is heard at
// once.
constexpr int kBufferMs = 60;
// After this much silence the stream rests, so that an idle program costs no CPU; the next
// press wakes it.
constexpr qint64 kRestAfterFrames = AudioOutput::kSampleRate;

void SinkOutput::forget(Voice *voice)
{
    QMutexLocker lock(&m_mutex);
    // Once this returns, the mixer no longer reads the voice's samples.
    std::erase(m_voices, voice);
}

void SinkOutput::ensureStarted()
{
    if (m_sink)
        return;
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    // Without an audio device the sink only enters its error state: the mix stays silent.
    m_sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), format, this);
    // 60 ms at 44100 Hz mono 16-bit is 2646 frames, or 5292 bytes.
    m_sink->setBufferSize(format.bytesForDuration(kBufferMs * 1000));
    m_sink->start(this);
}

void SinkOutput::play(Voice *voice)
{
    {
        QMutexLocker lock(&m_mutex);
        // A voice is listed once however often it plays; a replay only rewinds it, cutting off
        // what was still sounding.
        if (std::find(m_voices.begin(), m_voices.end(), voice) == m_voices.end())
            m_voices.push_back(voice);
        voice->position = 0;
        m_silentFrames = 0;
    }
    ensureStarted();
    if (m_sink->state() == QAudio::SuspendedState)
        m_sink->resume();
}

void SinkOutput::suspendWhileSilent()
{
    {
        QMutexLocker lock(&m_mutex);
        // The count is read again because a play may have come since readData queued this call;
        // then the stream stays awake.
        if (m_silentFrames < kRestAfterFrames)
            return;
    }
    if (m_sink && m_sink->state() != QAudio::SuspendedState)
        m_sink->suspend();
}

void SinkOutput::setVolume(Voice *voice, float volume)
{
    QMutexLocker lock(&m_mutex);
    voice->volume = volume;
}

qint64 SinkOutput::bytesAvailable() const
{
    // A second of samples beyond the buffered bytes, 44100 frames times 2 bytes = 88200, is always
    // reported, so the sink never sees the device as drained.
    return QIODevice::bytesAvailable() + kSampleRate * qint64(sizeof(qint16));
}

qint64 SinkOutput::readData(char *data, qint64 maxSize)
{
    // An odd last byte is left unfilled: maxSize 5 gives 2 frames and 4 bytes returned.
    const qsizetype frames = qsizetype(maxSize / qint64(sizeof(qint16)));
    m_mix.assign(size_t(frames), 0);
    bool rest = false;
    {
        QMutexLocker lock(&m_mutex);
        bool sounding = false;
        for (Voice *voice : m_voices) {
            // A finished voice gives count 0 and adds nothing.
            const qsizetype count = std::min(frames, voice->frames - voice->position);
            const qint16 *from = voice->samples + voice->position;
            for (qsizetype i = 0; i < count; ++i)
                m_mix[size_t(i)] += qint32(from[i] * voice->volume);
            voice->position += std::max<qsizetype>(count, 0);
            sounding = sounding || count > 0;
        }
        // Any sounding voice resets the count; otherwise reads add up, so 17 silent reads of 2646
        // frames reach 44982, at least 44100, and the stream rests.
        m_silentFrames = sounding ? 0 : m_silentFrames + frames;
        rest = m_silentFrames >= kRestAfterFrames;
    }
    if (rest)
        QMetaObject::invokeMethod(this, &SinkOutput::suspendWhileSilent, Qt::QueuedConnection);
    auto *out = reinterpret_cast<qint16 *>(data);
    for (qsizetype i = 0; i < frames; ++i)
        out[i] = qint16(std::clamp<qint32>(m_mix[size_t(i)], -32768, 32767));
    // Silence when nothing plays keeps the stream open and ready for the next press.
    return frames * qint64(sizeof(qint16));
}

} // namespace

} // namespace platform

// The factory the loader resolves by name; extern "C" keeps the symbol unmangled, and the given
// parent owns the new output.
extern "C" Q_DECL_EXPORT platform::AudioOutput *vorlix_create_audio_output(QObject *parent)
{
    return new platform::SinkOutput(parent);
}
