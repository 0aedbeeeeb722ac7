/*
 * Serves each named picture and sound from a cache that lives inside its own loader function,
 * built by the two macros below, so the cache object is created at that loader's first call.
 * PictureCache keeps retrying the open until it gets a picture, then hands out that same pointer
 * for good. SoundCache marks itself loaded before its single attempt, so later calls return
 * whatever that attempt left, even null. soundFileName maps a loader back to its file by comparing
 * function addresses, and requireSound turns a null sound into an exception that names the file.
 */
#include "resources.h"

#include "platform/exceptions.h"
#include "platform/folderitem.h"

#include <array>

namespace vorlix {

namespace {

// Reusing the stored pointer rather than reopening keeps the object identical across calls, which
// comparisons such as backdrop() == red() depend on.
class PictureCache {
public:
    // Only stores the name; nothing is opened until get().
    constexpr explicit PictureCache(const char *name) : m_name(name) {}

    PicturePtr get()
    {
        // Null means either never opened or the last open failed, so the next call tries again.
        if (m_pic)
            return m_pic;
        // The macro passes the function name itself, so switch_red() opens "switch_red", with no
        // extension added here.
        m_pic = platform::Picture::openFromApp(QString::fromLatin1(m_name));
        return m_pic;
    }

private:
    const char *m_name;
    PicturePtr m_pic;
};

class SoundCache {
public:
    constexpr explicit SoundCache(const char *fileName) : m_fileName(fileName) {}

    SoundPtr get()
    {
        // If the first call throws because the file is missing, m_loaded is already true, so every
        // later call returns null without throwing.
        if (m_loaded)
            return m_permaSound;
        // Marked first, so that this attempt stays the only one whatever it ends in.
        m_loaded = true;
        const platform::FolderItemPtr resources = platform::applicationBundleResources();
        // A missing resources folder gives a quiet null, whereas a missing file throws below.
        if (!resources)
            return m_permaSound;
        const platform::FolderItemPtr file =
            resources->child(QString::fromLatin1(m_fileName), true);
        if (!file)
            throw platform::NilObjectException(
                QStringLiteral("Sound file %1 is missing from the bundle's Resources")
                    .arg(QLatin1String(m_fileName)));
        // The result is kept even if it is null.
        m_permaSound = file->openAsSound();
        return m_permaSound;
    }

private:
    const char *m_fileName;
    bool m_loaded = false;
    SoundPtr m_permaSound;
};

} // namespace

// The function-local static gives each loader its own cache, initialised once by the language's
// rules for local statics; #name turns the function name into the picture name.
#define VORLIX_PICTURE(name)                                                                       \
    PicturePtr name()                                                                              \
    {                                                                                              \
        static PictureCache cache(#name);                                                          \
        return cache.get();                                                                        \
    }

VORLIX_PICTURE(switch_red)
VORLIX_PICTURE(switch_green)
VORLIX_PICTURE(switch_yellow)
VORLIX_PICTURE(switch_blue)
VORLIX_PICTURE(switch_red_active)
VORLIX_PICTURE(switch_green_active)
VORLIX_PICTURE(switch_yellow_active)
VORLIX_PICTURE(switch_blue_active)
VORLIX_PICTURE(red)
VORLIX_PICTURE(green)
VORLIX_PICTURE(yellow)
VORLIX_PICTURE(blue)
VORLIX_PICTURE(lightOff)
VORLIX_PICTURE(rot)
VORLIX_PICTURE(gruen)
VORLIX_PICTURE(gelb)
VORLIX_PICTURE(blau)
VORLIX_PICTURE(weiss)
VORLIX_PICTURE(schwarz)
VORLIX_PICTURE(schalter_off)
VORLIX_PICTURE(schalter_on)
VORLIX_PICTURE(schaltung1)
VORLIX_PICTURE(komplex1)
VORLIX_PICTURE(Logo64)

#define VORLIX_SOUND(name)                                                                         \
    SoundPtr name()                                                                                \
    {                                                                                              \
        static SoundCache cache(#name ".wav");                                                     \
        return cache.get();                                                                        \
    }

VORLIX_SOUND(beep21)
VORLIX_SOUND(beep22)
VORLIX_SOUND(beep23)
VORLIX_SOUND(beep24)
VORLIX_SOUND(beep25)
VORLIX_SOUND(beep26)
VORLIX_SOUND(beep27)
VORLIX_SOUND(beep28)
VORLIX_SOUND(beep06)

const char *soundFileName(SoundLoader loader)
{
    // Pairs a loader's address with its file name, for lookup by pointer.
    struct Entry {
        SoundLoader loader;
        const char *file;
    };
    // These names must match what the sound macro builds with #name ".wav" (beep21 gives
    // "beep21.wav"); a loader added there without an entry here is reported as "unknown sound".
    static constexpr std::array<Entry, 9> files{{{beep21, "beep21.wav"},
                                                 {beep22, "beep22.wav"},
                                                 {beep23, "beep23.wav"},
                                                 {beep24, "beep24.wav"},
                                                 {beep25, "beep25.wav"},
                                                 {beep26, "beep26.wav"},
                                                 {beep27, "beep27.wav"},
                                                 {beep28, "beep28.wav"},
                                                 {beep06, "beep06.wav"}}};
    // A linear search over all nine entries, comparing function pointers.
    for (const Entry &entry : files) {
        if (entry.loader == loader)
            return entry.file;
    }
    return "unknown sound";
}

SoundPtr requireSound(SoundLoader loader)
{
    // Each call goes back to the loader, whose cache gives the same result every time after the
    // first.
    SoundPtr sound = loader();
    // Because a failed load stays null, this throws on every call for that sound, not just the
    // first.
    if (!sound)
        throw platform::NilObjectException(
            QStringLiteral("Sound %1 is Nil").arg(QLatin1String(soundFileName(loader))));
    return sound;
}

} // namespace vorlix
