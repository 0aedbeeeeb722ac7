#include "audio_output.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QObject>

namespace platform {

namespace {

class SilentOutput : public AudioOutput {
public:
    void play(Voice *voice) override { voice->position = voice->frames; }
    void setVolume(Voice *voice, float volume) override { voice->volume = volume; }
    void forget(Voice *) override {}
};

AudioOutput *s_output = nullptr;
// The module's output goes with the application object; after that no sound may reach it.
bool s_outputGone = false;

AudioOutput *loadOutput()
{
    // The module sits in the bundle's lib folder, beside the executable's bin folder.
    QLibrary module(QCoreApplication::applicationDirPath() + QLatin1String("/../lib/vorlix_audio"));
    auto create = reinterpret_cast<CreateAudioOutput>(module.resolve(VORLIX_AUDIO_OUTPUT_ENTRY));
    if (create) {
        if (AudioOutput *output = create(QCoreApplication::instance())) {
            QObject::connect(QCoreApplication::instance(), &QObject::destroyed,
                             [] { s_outputGone = true; });
            return output;
        }
    }
    qWarning("No sound: the audio module could not be loaded (%s)",
             qPrintable(module.errorString()));
    static SilentOutput silent;
    return &silent;
}

} // namespace

AudioOutput *AudioOutput::instance()
{
    if (!s_output)
        s_output = loadOutput();
    if (AudioOutput *output = loaded())
        return output;
    static SilentOutput afterTheEnd;
    return &afterTheEnd;
}

AudioOutput *AudioOutput::loaded()
{
    return s_outputGone ? nullptr : s_output;
}

} // namespace platform
