#include "sound.h"

#include <QCoreApplication>
#include <QFile>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

namespace platform {

bool isReadableWav(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(12);
    if (header.size() < 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE")
        return false;

    bool formatOk = false;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            return false;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            const QByteArray format = file.read(size);
            if (size < 16 || format.size() < 16)
                return false;
            const quint16 encoding = qFromLittleEndian<quint16>(format.constData());
            const quint16 channels = qFromLittleEndian<quint16>(format.constData() + 2);
            const quint32 rate = qFromLittleEndian<quint32>(format.constData() + 4);
            const quint16 bits = qFromLittleEndian<quint16>(format.constData() + 14);
            formatOk = encoding == 1 && channels >= 1 && channels <= 2 && rate >= 8000 &&
                       rate <= 192000 && (bits == 8 || bits == 16);
            if (size % 2)
                file.read(1);
        } else if (chunk.startsWith("data")) {
            return formatOk && size > 0 && file.size() - file.pos() >= qint64(size);
        } else if (!file.seek(file.pos() + size + (size % 2))) {
            return false;
        }
    }
    return false;
}

SoundPtr Sound::open(const QString &path)
{
    if (!isReadableWav(path))
        return nullptr;
    return SoundPtr(new Sound(path));
}

void Sound::play()
{
    ++m_timesPlayed;
    if (!m_effect) {
        m_effect = new QSoundEffect(QCoreApplication::instance());
        m_effect->setSource(QUrl::fromLocalFile(m_path));
    }
    m_effect->setVolume(m_volume / 100.0f);
    // A press while the sound still plays starts it over; a sound still loading plays once
    // it is ready.
    if (m_effect->isPlaying())
        m_effect->stop();
    m_effect->play();
}

void Sound::setVolume(int volume)
{
    m_volume = qBound(0, volume, 100);
    if (m_effect)
        m_effect->setVolume(m_volume / 100.0f);
}

} // namespace platform
