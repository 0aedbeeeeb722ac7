#pragma once

#include "platform/application.h"

namespace vorlix {

// The application object. It handles no application event of its own.
class VorlixSystem : public platform::Application {
    Q_OBJECT
public:
    VorlixSystem();
};

} // namespace vorlix
