// Menus of our own for the menu manager's tests.
#pragma once

#include "core/kit/MenuManager.h"

namespace lurova::test {

class ProfileMenu : public FullScreenContent {
    Q_OBJECT

public:
    using FullScreenContent::FullScreenContent;
    void UpdateUI() override
    {
        ++refreshes;
        FullScreenContent::UpdateUI();
    }
    int refreshes = 0;
};

class StoreMenu : public FullScreenContent {
    Q_OBJECT

public:
    using FullScreenContent::FullScreenContent;
};

// No template makes one.
class HelpMenu : public FullScreenContent {
    Q_OBJECT

public:
    using FullScreenContent::FullScreenContent;
};

class ShareSheet : public SlideMenuContent {
    Q_OBJECT

public:
    using SlideMenuContent::SlideMenuContent;
};

// No template makes one.
class NoteSheet : public SlideMenuContent {
    Q_OBJECT

public:
    using SlideMenuContent::SlideMenuContent;
};

} // namespace lurova::test
