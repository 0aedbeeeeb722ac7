#pragma once

#include "platform/controls.h"
#include "platform/window.h"

namespace vorlix {

// The program's name, version, logo, the maker's web address and rights notice.
class AboutWindow : public platform::Window {
    Q_OBJECT
public:
    // The name the window is registered and found by.
    static constexpr char className[] = "AboutWindow.AboutWindow";

    AboutWindow();

    platform::Ref<platform::Label> StatAppName() const
    {
        return control<platform::Label>("StatAppName");
    }
    platform::Ref<platform::Label> StatAppVersion() const
    {
        return control<platform::Label>("StatAppVersion");
    }
    platform::Ref<platform::Label> StatAppCopyright() const
    {
        return control<platform::Label>("StatAppCopyright");
    }
    platform::Ref<platform::Canvas> Canvas1() const { return control<platform::Canvas>("Canvas1"); }
    platform::Ref<platform::Label> LabelWeb() const { return control<platform::Label>("LabelWeb"); }

    bool LabelWeb_MouseDown(platform::Label *sender, qint64 x, qint64 y);
    void LabelWeb_MouseEnter(platform::Label *sender);
    void SetupWindow();
    // Writes the texts, then shows the window.
    void Show(bool useCredits);

    bool UseCredits = false;

    static const char *const kWebAddressShown;
    static const char *const kWebPage;
    static const char *const kRightsNotice;

protected:
    void Layout() override;
    void CreateControls() override;
    void CreateControls0();
    bool Event_MouseDown(int x, int y) override;
};

// The open About window, or a new one, built and visible.
class AboutWindow *AboutWindow();

} // namespace vorlix
