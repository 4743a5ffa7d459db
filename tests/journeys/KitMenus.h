// A full-screen menu of our own for the kit's journey.
#pragma once

#include "core/kit/MenuContent.h"

namespace lurova::test {

class AboutMenu : public FullScreenContent {
    Q_OBJECT

public:
    using FullScreenContent::FullScreenContent;
};

class PrivacyMenu : public FullScreenContent {
    Q_OBJECT

public:
    using FullScreenContent::FullScreenContent;
};

} // namespace lurova::test
