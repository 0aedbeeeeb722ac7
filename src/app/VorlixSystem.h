#pragma once

#include "platform/application.h"

namespace vorlix {

// The application object. It handles no application event of its own.
class VorlixSystem : public platform::Application {
    Q_OBJECT
public:
    // The name the class is registered by.
    static constexpr char className[] = "VorlixSystem";

    VorlixSystem();
};

} // namespace vorlix
