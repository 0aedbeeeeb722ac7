#pragma once

#include "platform/picture.h"
#include "platform/sound.h"

namespace vorlix {

using platform::PicturePtr;
using platform::SoundPtr;

// Every picture and sound of the program has a loader of its own name. A picture loader opens
// its picture from the bundle at each call until one call yields it, then returns that very
// object for good: the windows recognise what a canvas shows by comparing with it. A sound
// loader makes one attempt in the life of the process.

PicturePtr switch_red();
PicturePtr switch_green();
PicturePtr switch_yellow();
PicturePtr switch_blue();
PicturePtr switch_red_active();
PicturePtr switch_green_active();
PicturePtr switch_yellow_active();
PicturePtr switch_blue_active();
PicturePtr red();
PicturePtr green();
PicturePtr yellow();
PicturePtr blue();
PicturePtr lightOff();
PicturePtr rot();
PicturePtr gruen();
PicturePtr gelb();
PicturePtr blau();
PicturePtr weiss();
PicturePtr schwarz();
PicturePtr schalter_off();
PicturePtr schalter_on();
PicturePtr schaltung1();
PicturePtr komplex1();
PicturePtr Logo64();

SoundPtr beep21();
SoundPtr beep22();
SoundPtr beep23();
SoundPtr beep24();
SoundPtr beep25();
SoundPtr beep26();
SoundPtr beep27();
SoundPtr beep28();
SoundPtr beep06();

using SoundLoader = SoundPtr (*)();
// The file a sound loader opens ("beep21.wav"), for reports about it.
const char *soundFileName(SoundLoader loader);
// The loader's sound, or the nil-object exception naming its file.
SoundPtr requireSound(SoundLoader loader);

} // namespace vorlix
