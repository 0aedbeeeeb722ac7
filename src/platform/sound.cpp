/*
 * Loads PCM WAV files and plays them through the shared audio output. readWav() walks the RIFF
 * chunks and keeps the format and raw sample bytes. toOutputFormat() mixes the channels to mono
 * and resamples linearly to AudioOutput::kSampleRate as 16-bit samples. A Sound owns those samples
 * and a Voice that points into them. play() and setVolume() pass that voice to the output, and the
 * destructor makes the output forget it before the samples are freed.
 */
#include "sound.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>

#include <optional>

namespace platform {

namespace {

struct WavFormat {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    // For example, stereo 16-bit gives 4 bytes per frame.
    int bytesPerFrame() const { return channels * bitsPerSample / 8; }
};

struct WavContents {
    WavFormat format;
    QByteArray samples;
};

// The format and samples of a PCM WAV file (8 or 16 bit, mono or stereo), or nothing.
std::optional<WavContents> readWav(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray header = file.read(12);
    // The header must read "RIFF", then a size that is not checked, then "WAVE".
    if (header.size() < 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE")
        return std::nullopt;

    std::optional<WavFormat> format;
    while (!file.atEnd()) {
        // Each chunk starts with a four-byte id and a little-endian four-byte size.
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            return std::nullopt;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            // All size bytes are read even though only the first 16 are used, so longer format
            // chunks are passed over.
            const QByteArray fields = file.read(size);
            if (size < 16 || fields.size() < 16)
                return std::nullopt;
            const quint16 encoding = qFromLittleEndian<quint16>(fields.constData());
            const quint16 channels = qFromLittleEndian<quint16>(fields.constData() + 2);
            const quint32 rate = qFromLittleEndian<quint32>(fields.constData() + 4);
            // Offsets 8 and 12, the byte rate and block align, are not used.
            const quint16 bits = qFromLittleEndian<quint16>(fields.constData() + 14);
            if (encoding != 1 || channels < 1 || channels > 2 || rate < 8000 || rate > 192000 ||
                (bits != 8 && bits != 16))
                return std::nullopt;
            format = WavFormat{int(rate), int(channels), int(bits)};
            // Chunks are padded to an even length, so an odd size leaves one pad byte.
            if (size % 2)
                file.read(1);
        } else if (chunk.startsWith("data")) {
            // Data before the format chunk is refused, and so is a size larger than the rest of
            // the file, before any read.
            if (!format || size == 0 || file.size() - file.pos() < qint64(size))
                return std::nullopt;
            const QByteArray samples = file.read(size);
            // A trailing partial frame is refused, so toOutputFormat() divides into whole frames.
            // Together with size != 0, this ensures at least one frame.
            if (samples.size() != qsizetype(size) || samples.size() % format->bytesPerFrame())
                return std::nullopt;
            return WavContents{*format, samples};
        } else if (!file.seek(file.pos() + size + (size % 2))) {
            return std::nullopt;
        }
    }
    // A file with no data chunk gives nothing.
    return std::nullopt;
}

// The samples as the audio output plays them: mono, 16 bit, at its rate.
std::vector<qint16> toOutputFormat(const WavContents &wav)
{
    const int channels = wav.format.channels;
    const bool eightBit = wav.format.bitsPerSample == 8;
    const qsizetype frames = wav.samples.size() / wav.format.bytesPerFrame();
    const auto *bytes = reinterpret_cast<const uchar *>(wav.samples.constData());
    const auto sampleAt = [&](qsizetype frame, int channel) -> double {
        const qsizetype index = frame * channels + channel;
        if (eightBit)
            return (int(bytes[index]) - 128) * 256.0;
        return qFromLittleEndian<qint16>(bytes + index * 2);
    };
    const auto monoAt = [&](qsizetype frame) {
        double sum = 0;
        for (int channel = 0; channel < channels; ++channel)
            sum += sampleAt(frame, channel);
        // The channels are averaged.
        return sum / channels;
    };

    // step is the number of source frames per output frame; for example, it is 2 when the file's
    // rate is twice kSampleRate.
    const double step = double(wav.format.sampleRate) / AudioOutput::kSampleRate;
    // The output stops at the last index i where i*step ≤ frames−1. For example, 5 frames at step
    // 2 give 3 outputs, at source frames 0, 2 and 4.
    const auto length = qsizetype(std::floor(double(frames - 1) / step)) + 1;
    std::vector<qint16> out(size_t(std::max<qsizetype>(length, 0)));
    for (qsizetype i = 0; i < qsizetype(out.size()); ++i) {
        const double at = double(i) * step;
        const auto before = qsizetype(at);
        const double weight = at - double(before);
        // Linear interpolation between neighbouring frames: at 2.5, frames 2 and 3 count half
        // each. The last frame has no neighbour and is used as it is.
        const double value = before + 1 < frames
                                 ? monoAt(before) * (1 - weight) + monoAt(before + 1) * weight
                                 : monoAt(before);
        // Rounded and clamped to 16 bits, since interpolation can land on a value like 32767.6.
        out[size_t(i)] = qint16(std::clamp<long>(std::lround(value), -32768L, 32767L));
    }
    return out;
}

} // namespace

Sound::Sound(const QString &path, std::vector<qint16> samples)
    : m_path(path), m_samples(std::move(samples))
{
    // The voice reads m_samples in place. The shown code never resizes that vector after
    // construction, and copying is deleted, so the pointer stays valid for the sound's life.
    m_voice.samples = m_samples.data();
    m_voice.frames = qsizetype(m_samples.size());
    // The position starts at the end, so the voice is silent until play().
    m_voice.position = m_voice.frames;
}

Sound::~Sound()
{
    // Only an output that loaded() returns is told to forget the voice, so it stops reading
    // samples that are about to be freed.
    if (AudioOutput *output = AudioOutput::loaded())
        output->forget(&m_voice);
}

SoundPtr Sound::open(const QString &path)
{
    const std::optional<WavContents> contents = readWav(path);
    if (!contents)
        return nullptr;
    return SoundPtr(new Sound(path, toOutputFormat(*contents)));
}

void Sound::play()
{
    // Counted before playback, so a play without an audio device still counts.
    ++m_timesPlayed;
    AudioOutput *output = AudioOutput::instance();
    output->setVolume(&m_voice, float(m_volume) / 100.0f);
    output->play(&m_voice);
}

void Sound::setVolume(int volume)
{
    // Clamped, so 150 becomes 100 and −5 becomes 0. The voice's own volume is set too, for when no
    // output is loaded yet.
    m_volume = qBound(0, volume, 100);
    m_voice.volume = float(m_volume) / 100.0f;
    if (AudioOutput *output = AudioOutput::loaded())
        output->setVolume(&m_voice, m_voice.volume);
}

} // namespace platform
