#pragma once

#include <QtGlobal>

class QObject;

namespace platform {

// One sound's part in the mix: its samples and where it stands in them.
struct Voice {
    const qint16 *samples = nullptr;
    qsizetype frames = 0;
    // At the end while silent; play() sets it back to the start.
    qsizetype position = 0;
    float volume = 1.0f;
};

// The program's one audio stream, into which every sound is mixed, so that a play only rewinds
// a voice. It lives in a module of its own that is loaded at the first play: the audio
// libraries cost start-up time and memory that a program which has not made a sound yet
// should not pay.
class AudioOutput {
public:
    // Mono, 16 bit, at this rate: what every sound is converted to when it is opened.
    static constexpr int kSampleRate = 44100;

    virtual ~AudioOutput() = default;
    virtual void play(Voice *voice) = 0;
    virtual void setVolume(Voice *voice, float volume) = 0;
    virtual void forget(Voice *voice) = 0;

    // The output, its module loaded on the first call. Where the module cannot be loaded the
    // sounds stay silent; playing never fails.
    static AudioOutput *instance();
    // The output if it is there already, else null; never loads the module.
    static AudioOutput *loaded();
};

} // namespace platform

// What the audio module exports: a new output owned by the given parent.
using CreateAudioOutput = platform::AudioOutput *(*)(QObject *parent);
#define VORLIX_AUDIO_OUTPUT_ENTRY "vorlix_create_audio_output"
