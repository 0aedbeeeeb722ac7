#include "sound.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QtEndian>

#include <optional>

namespace platform {

namespace {

struct WavContents {
    QAudioFormat format;
    QByteArray samples;
};

// The format and samples of a PCM WAV file (8 or 16 bit, mono or stereo), or nothing.
std::optional<WavContents> readWav(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray header = file.read(12);
    if (header.size() < 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE")
        return std::nullopt;

    std::optional<QAudioFormat> format;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            return std::nullopt;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            const QByteArray fields = file.read(size);
            if (size < 16 || fields.size() < 16)
                return std::nullopt;
            const quint16 encoding = qFromLittleEndian<quint16>(fields.constData());
            const quint16 channels = qFromLittleEndian<quint16>(fields.constData() + 2);
            const quint32 rate = qFromLittleEndian<quint32>(fields.constData() + 4);
            const quint16 bits = qFromLittleEndian<quint16>(fields.constData() + 14);
            if (encoding != 1 || channels < 1 || channels > 2 || rate < 8000 || rate > 192000 ||
                (bits != 8 && bits != 16))
                return std::nullopt;
            QAudioFormat audio;
            audio.setSampleRate(int(rate));
            audio.setChannelCount(channels);
            audio.setSampleFormat(bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
            format = audio;
            if (size % 2)
                file.read(1);
        } else if (chunk.startsWith("data")) {
            if (!format || size == 0 || file.size() - file.pos() < qint64(size))
                return std::nullopt;
            const QByteArray samples = file.read(size);
            if (samples.size() != qsizetype(size) || samples.size() % format->bytesPerFrame())
                return std::nullopt;
            return WavContents{*format, samples};
        } else if (!file.seek(file.pos() + size + (size % 2))) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

bool isReadableWav(const QString &path)
{
    return readWav(path).has_value();
}

Sound::Sound(const QString &path, const QAudioFormat &format, const QByteArray &samples)
    : m_path(path), m_format(format), m_samples(samples)
{
}

SoundPtr Sound::open(const QString &path)
{
    std::optional<WavContents> contents = readWav(path);
    if (!contents)
        return nullptr;
    return SoundPtr(new Sound(path, contents->format, contents->samples));
}

qint64 Sound::durationMs() const
{
    return m_format.durationForBytes(qint32(m_samples.size())) / 1000;
}

void Sound::play()
{
    ++m_timesPlayed;
    if (!m_sink) {
        // Without an audio device the sink only reports an error state; playing stays silent.
        m_sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), m_format,
                                QCoreApplication::instance());
        m_buffer = new QBuffer(&m_samples, m_sink);
        m_buffer->open(QIODevice::ReadOnly);
    }
    m_sink->stop();
    m_buffer->seek(0);
    m_sink->setVolume(m_volume / 100.0);
    m_sink->start(m_buffer);
}

void Sound::setVolume(int volume)
{
    m_volume = qBound(0, volume, 100);
    if (m_sink)
        m_sink->setVolume(m_volume / 100.0);
}

} // namespace platform
