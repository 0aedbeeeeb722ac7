#pragma once

#include "platform/controls.h"
#include "platform/design.h"
#include "platform/ref.h"

namespace vorlix {

// Whether a canvas shows a picture: the very object the picture's loader returns. The canvas
// is read before the loader is asked, as the state lookups rely on.
inline bool shows(const platform::Ref<platform::Canvas> &canvas, platform::PictureLoader picture)
{
    const platform::PicturePtr shown = canvas->backdrop();
    return shown == picture();
}

} // namespace vorlix
