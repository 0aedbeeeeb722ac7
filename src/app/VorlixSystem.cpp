#include "VorlixSystem.h"

#include "platform/runtime.h"

namespace vorlix {

namespace {
// The class is known to the event registry, with no event it handles.
const bool s_eventsRegistered =
    (platform::registerHandledEvents(VorlixSystem::className, {}), true);
} // namespace

VorlixSystem::VorlixSystem() : platform::Application(className)
{
    Q_UNUSED(s_eventsRegistered);
}

} // namespace vorlix
