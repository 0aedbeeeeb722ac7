#pragma once

#include "platform/controls.h"
#include "platform/window.h"

namespace vorlix {

// The explanation of the trivial system: fixed texts and a small diagram.
class InfoTrivial : public platform::Window {
    Q_OBJECT
public:
    // The name the window is registered and found by.
    static constexpr char className[] = "InfoTrivial.InfoTrivial";

    InfoTrivial();

    platform::Ref<platform::Label> Label1() const { return control<platform::Label>("Label1"); }
    platform::Ref<platform::Label> Label2() const { return control<platform::Label>("Label2"); }
    platform::Ref<platform::Canvas> Canvas1() const { return control<platform::Canvas>("Canvas1"); }
    platform::Ref<platform::Canvas> Canvas2() const { return control<platform::Canvas>("Canvas2"); }
    platform::Ref<platform::Line> Line1() const { return control<platform::Line>("Line1"); }
    platform::Ref<platform::Label> Label3() const { return control<platform::Label>("Label3"); }
    platform::Ref<platform::Label> Label4() const { return control<platform::Label>("Label4"); }
    platform::Ref<platform::Label> Label5() const { return control<platform::Label>("Label5"); }

protected:
    void Layout() override;
    void CreateControls() override;
    void CreateControls0();
};

// The open explanation window of the trivial system, or a new one, built and visible.
class InfoTrivial *InfoTrivial();

} // namespace vorlix
