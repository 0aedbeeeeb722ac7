#pragma once

#include "platform/controls.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "state_table/state_table.h"

#include <array>

namespace vorlix {

// The program's working window: input switches, lamps, the system switch, the labels, the
// buttons and the timer. It keeps no state of its own: its state is what its controls show.
class main : public platform::Window {
    Q_OBJECT
public:
    // The name the window is registered and found by.
    static constexpr char className[] = "main.main";

    main();

    using Canvas = platform::Canvas;
    using Label = platform::Label;
    using PushButton = platform::PushButton;
    using Timer = platform::Timer;
    template <class T> using Ref = platform::Ref<T>;

    // Control accessors: the control of that name, looked up anew at every call.
    Ref<platform::DesktopColorPicker> ColorPicker1() const;
    Ref<Label> Label1() const;
    Ref<Label> Label2() const;
    Ref<Label> Label3() const;
    Ref<Label> Label4() const;
    Ref<Canvas> cRedSwitch() const;
    Ref<Canvas> cGreenSwitch() const;
    Ref<Canvas> cYellowSwitch() const;
    Ref<Canvas> cBlueSwitch() const;
    Ref<Canvas> cRed() const;
    Ref<Canvas> cGreen() const;
    Ref<Canvas> cYellow() const;
    Ref<Canvas> cBlue() const;
    Ref<PushButton> pbBeenden() const;
    Ref<Label> LabelSystem() const;
    Ref<Canvas> cSchalter() const;
    Ref<PushButton> pbInfo() const;
    Ref<Label> countTrivial() const;
    Ref<Label> LabelSystemumschalter() const;
    Ref<Label> taste() const;
    Ref<Timer> UpdateTimer() const;
    Ref<Canvas> cSchaltung() const;
    Ref<Canvas> cBild() const;
    Ref<Label> LabelVQ() const;

    // Event handlers.
    bool cRedSwitch_MouseDown(Canvas *sender, qint64 x, qint64 y);
    bool cGreenSwitch_MouseDown(Canvas *sender, qint64 x, qint64 y);
    bool cYellowSwitch_MouseDown(Canvas *sender, qint64 x, qint64 y);
    bool cBlueSwitch_MouseDown(Canvas *sender, qint64 x, qint64 y);
    void pbBeenden_Action(PushButton *sender);
    bool cSchalter_MouseDown(Canvas *sender, qint64 x, qint64 y);
    void pbInfo_Action(PushButton *sender);
    void UpdateTimer_Action(Timer *sender);

    // The items of the window's menu bar.
    platform::MenuItem *FileMenu() const;
    platform::ApplicationMenuItem *FileInfo() const;
    platform::QuitMenuItem *FileQuit() const;
    bool FileInfo_Action();

    // The reactions of the two systems.
    void trivialFunc();
    void nontrivialFunc();
    void lampenAus();
    void sechsBilder();
    void vierBilder();
    void zustandRot();
    void zustandGruen();
    void roteTasteNonTrivial();
    void zustandGelb();
    void zustandBlau();
    void clickCounter();
    void vorlixOn();
    void berechnenVorlix();
    void vorlixOff();

    // Properties the window carries; nothing reads or writes them.
    qint64 i = 0;
    qint64 x = 0;
    qint64 y = 0;

protected:
    void Layout() override;
    void CreateControls() override;
    void CreateControls0();
    void AddMenuHandlers(QObject *target) override;
    void Event_Open() override;

private:
    bool pressInputSwitch(state_table::Colour colour, Canvas *sender);
    // Sets the four lamps in the given order: the one of colour `lit` lit, the others off.
    void setLamps(state_table::Colour lit, const std::array<state_table::Colour, 4> &order);
    void lookUpState(const state_table::StateTable &table);
    void wireEvents(const platform::ControlDesign &design);
};

// The main window: the open one, or a new one built and shown there and then.
class main *main();

} // namespace vorlix
