#pragma once

// A model of the program, written from its rules alone: what each press, command and closing
// leaves on screen, which draws of the shared random generator it takes, which sound it plays
// and which failure it reports. The robustness tests run the real program and this model side
// by side and compare everything that can be seen.
//
// Pictures are tokens. A picture loader holds its token once one call found the file and gives
// "no picture" (None) while the file cannot be opened; a comparison of a canvas with a loader
// compares tokens, so a canvas that shows no picture matches a loader that has none.

#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace model {

enum class Pic {
    None,
    switch_red,
    switch_green,
    switch_yellow,
    switch_blue,
    switch_red_active,
    switch_green_active,
    switch_yellow_active,
    switch_blue_active,
    red,
    green,
    yellow,
    blue,
    lightOff,
    rot,
    gruen,
    gelb,
    blau,
    schwarz,
    weiss,
    schalter_off,
    schalter_on,
    schaltung1,
    komplex1,
    Logo64,
    // A picture object that no loader holds.
    Unknown,
};
constexpr int kPictureCount = 24;

inline Pic pictureAt(int index)
{
    return Pic(index + 1);
}
inline int pictureIndex(Pic pic)
{
    return int(pic) - 1;
}

inline const char *pictureName(Pic pic)
{
    static constexpr std::array<const char *, kPictureCount + 2> names{
        "none",
        "switch_red",
        "switch_green",
        "switch_yellow",
        "switch_blue",
        "switch_red_active",
        "switch_green_active",
        "switch_yellow_active",
        "switch_blue_active",
        "red",
        "green",
        "yellow",
        "blue",
        "lightOff",
        "rot",
        "gruen",
        "gelb",
        "blau",
        "schwarz",
        "weiss",
        "schalter_off",
        "schalter_on",
        "schaltung1",
        "komplex1",
        "Logo64",
        "an unknown picture",
    };
    return names[std::size_t(pic)];
}

// beep21 to beep28, then beep06.
enum class Snd { beep21, beep22, beep23, beep24, beep25, beep26, beep27, beep28, beep06 };
constexpr int kSoundCount = 9;

inline QString soundFile(Snd sound)
{
    return sound == Snd::beep06 ? QStringLiteral("beep06.wav")
                                : QStringLiteral("beep%1.wav").arg(21 + int(sound));
}

// The colours in their order: red 0, green 1, yellow 2, blue 3; switches 1 to 4 follow it.
constexpr int kRed = 0, kGreen = 1, kYellow = 2, kBlue = 3;
constexpr std::array<Pic, 4> kNormalSwitch{Pic::switch_red, Pic::switch_green, Pic::switch_yellow,
                                           Pic::switch_blue};
constexpr std::array<Pic, 4> kActiveSwitch{Pic::switch_red_active, Pic::switch_green_active,
                                           Pic::switch_yellow_active, Pic::switch_blue_active};
constexpr std::array<Pic, 4> kLit{Pic::red, Pic::green, Pic::yellow, Pic::blue};
// The inner pictures in the order of their draw, 0 to 5.
constexpr std::array<Pic, 6> kInner{Pic::rot,  Pic::gruen,   Pic::gelb,
                                    Pic::blau, Pic::schwarz, Pic::weiss};

// An explanation window or the About window as the user sees it.
struct WindowState {
    bool exists = false;
    bool visible = false;
    // Known once the program has placed it; a new window stands where the desktop puts it.
    std::optional<QPoint> position;
    // What its picture canvases show (Canvas1, then Canvas2 where the window has one).
    Pic canvas1 = Pic::None;
    Pic canvas2 = Pic::None;
    // The About window's three labels.
    QStringList texts;
};

struct MainState {
    std::array<Pic, 4> switches{};
    std::array<Pic, 4> lamps{};
    Pic inner = Pic::None;
    Pic systemSwitch = Pic::None;
    Pic circuit = Pic::None;
    QString labelSystem;
    QString state;
    QString number;
    bool stateVisible = true;
    bool circuitVisible = false;
    bool innerVisible = false;
    bool captionVisible = false;
    bool timerRunning = false;
    QPoint position;
};

// A failure that the program hands to its report of unhandled exceptions: a sound it could
// not have, named by its file.
struct Report {
    Snd sound;
};

class Program {
public:
    Program()
    {
        m_pictureOpenable.fill(true);
        m_pictureHeld.fill(false);
        m_soundFileGood.fill(true);
        m_soundTried.fill(false);
        m_soundHeld.fill(false);
        m_timesPlayed.fill(0);
        m_volumeSet.fill(false);
    }

    // --- The bundle ---------------------------------------------------------------------------

    void setPictureOpenable(Pic pic, bool openable) { m_pictureOpenable[idx(pic)] = openable; }
    void setSoundFileGood(Snd sound, bool good) { m_soundFileGood[std::size_t(sound)] = good; }
    // Whether the picture's loader holds its picture: asking it then opens nothing.
    bool pictureHeld(Pic pic) const { return m_pictureHeld[idx(pic)]; }
    // Whether the sound's loader has a sound to give.
    bool soundHeld(Snd sound) const { return m_soundHeld[std::size_t(sound)]; }
    int timesPlayed(Snd sound) const { return m_timesPlayed[std::size_t(sound)]; }
    // The volume the sound plays at next: 100 when opened, 50 once a press has set it.
    int volume(Snd sound) const { return m_volumeSet[std::size_t(sound)] ? 50 : 100; }

    // --- Start-up ------------------------------------------------------------------------------

    // The main window built from its design and opened; `position` is where the desktop put it.
    void start(QPoint position)
    {
        MainState &m = main;
        for (int c = 0; c < 4; ++c)
            m.switches[c] = load(kNormalSwitch[c]);
        for (int c = 0; c < 4; ++c)
            m.lamps[c] = load(Pic::lightOff);
        m.systemSwitch = load(Pic::schalter_off);
        m.circuit = load(Pic::schaltung1);
        m.inner = Pic::None;
        m.labelSystem = QStringLiteral("Triviales System");
        m.state = QStringLiteral("Zustand: 0");
        m.number = QStringLiteral("0");
        m.stateVisible = true;
        m.circuitVisible = false;
        m.innerVisible = false;
        m.captionVisible = false;
        m.timerRunning = false;
        m.position = position;
        // Opening: the lamp of an active switch, if any; then the state label.
        startLamp();
        m.stateVisible = true;
        m.state = QStringLiteral("Zustand: 0");
    }

    // The user has closed every window and a new main window has been opened; the loaders
    // keep what they hold, as they do for the life of the process.
    void restart(QPoint position)
    {
        close(infoTrivial);
        close(infoKomplex);
        close(about);
        start(position);
    }

    // --- What the user does ----------------------------------------------------------------------

    // A press of input switch `colour` (0 red to 3 blue). `lampDraw` (0 to 3) and `innerDraw`
    // (0 to 5) are the generator's next two draws; returns how many of them the press takes.
    int pressInput(int colour, int lampDraw, int innerDraw)
    {
        MainState &m = main;
        int draws = 0;
        m.switches[colour] = load(kActiveSwitch[colour]);
        for (int other : releaseOrder(colour))
            m.switches[other] = load(kNormalSwitch[other]);
        if (m.systemSwitch == load(Pic::schalter_off)) {
            m.lamps[colour] = load(kLit[colour]);
            for (int other = 0; other < 4; ++other) {
                if (other != colour)
                    m.lamps[other] = load(Pic::lightOff);
            }
            if (!play(trivialSound(colour)))
                return draws;
            m.state = QStringLiteral("Zustand: %1").arg(colour + 1);
        } else {
            m.lamps[colour] = load(Pic::lightOff);
            // A random lamp, the other three off.
            ++draws;
            for (int lamp = 0; lamp < 4; ++lamp)
                m.lamps[lamp] = load(lamp == lampDraw ? kLit[lamp] : Pic::lightOff);
            nameState();
            if (!play(nontrivialSound(colour)))
                return draws;
            // The next inner picture.
            ++draws;
            m.inner = load(kInner[std::size_t(innerDraw)]);
        }
        m.number = QString::number(colour + 1);
        return draws;
    }

    void pressSystemSwitch()
    {
        MainState &m = main;
        const bool toNontrivial = m.systemSwitch == load(Pic::schalter_off);
        m.systemSwitch = load(toNontrivial ? Pic::schalter_on : Pic::schalter_off);
        for (Pic &lamp : m.lamps)
            lamp = load(Pic::lightOff);
        m.inner = Pic::None;
        m.labelSystem =
            toNontrivial ? QStringLiteral("Komplexes System") : QStringLiteral("Triviales System");
        if (!play(Snd::beep06))
            return;
        m.number = QStringLiteral("0");
        m.stateVisible = true;
        m.innerVisible = toNontrivial;
        m.circuitVisible = toNontrivial;
        if (toNontrivial) {
            m.captionVisible = true;
        } else {
            m.state = QStringLiteral("Zustand: 0");
        }
        m.timerRunning = toNontrivial;
        // The explanation window of the system left, made if need be; while it is visible it is
        // swapped for the other one.
        if (toNontrivial) {
            if (explanation(infoTrivial).visible) {
                explanation(infoTrivial).visible = false;
                explanation(infoKomplex).visible = true;
            }
        } else if (explanation(infoKomplex).visible) {
            explanation(infoTrivial).visible = true;
            explanation(infoKomplex).visible = false;
        }
    }

    // "Erklärung": the selected system's explanation beside the main window, the other hidden.
    void pressExplanation()
    {
        const bool trivial = main.systemSwitch == load(Pic::schalter_off);
        WindowState &hidden = trivial ? infoKomplex : infoTrivial;
        WindowState &shown = trivial ? infoTrivial : infoKomplex;
        explanation(hidden).visible = false;
        explanation(shown).visible = true;
        explanation(shown).position = main.position - QPoint(398, 0);
    }

    // The menu command "Info": the one About window, its texts written, shown.
    void infoCommand()
    {
        if (!about.exists) {
            about = WindowState{};
            about.exists = true;
            about.visible = true;
            about.canvas1 = load(Pic::Logo64);
            about.texts = {QStringLiteral("kAppName"), QStringLiteral("kAppVersion"),
                           QStringLiteral("kAppCopyright")};
        }
        about.texts = {QStringLiteral("VorlixSystem"), QStringLiteral("Version 1.0"), rightsNotice};
        about.visible = true;
    }

    // The user closes a window; it no longer exists.
    static void close(WindowState &window) { window = WindowState{}; }

    // The user has moved the main window.
    void moveMain(QPoint position) { main.position = position; }

    // --- What the program shows ----------------------------------------------------------------

    MainState main;
    WindowState infoTrivial;
    WindowState infoKomplex;
    WindowState about;
    std::vector<Report> reports;
    // The maker's rights notice is the maker's own text; the test tells it.
    QString rightsNotice;

private:
    static std::size_t idx(Pic pic) { return std::size_t(pictureIndex(pic)); }

    // A picture loader: the held picture, else an attempt to open it.
    Pic load(Pic pic)
    {
        if (m_pictureHeld[idx(pic)])
            return pic;
        if (!m_pictureOpenable[idx(pic)])
            return Pic::None;
        m_pictureHeld[idx(pic)] = true;
        return pic;
    }

    // Play, then volume 50, each through the sound's loader; false where the loader has no
    // sound and the press stops just before its Play.
    bool play(Snd sound)
    {
        const auto s = std::size_t(sound);
        if (!m_soundTried[s]) {
            // One attempt for the life of the process.
            m_soundTried[s] = true;
            m_soundHeld[s] = m_soundFileGood[s];
        }
        if (!m_soundHeld[s]) {
            reports.push_back({sound});
            return false;
        }
        ++m_timesPlayed[s];
        m_volumeSet[s] = true;
        return true;
    }

    static Snd trivialSound(int colour) { return Snd(2 * colour); }
    static Snd nontrivialSound(int colour) { return Snd(2 * colour + 1); }

    // The other three switches in the order a press of `colour` releases them.
    static std::array<int, 3> releaseOrder(int colour)
    {
        switch (colour) {
        case kRed:
            return {kYellow, kBlue, kGreen};
        case kGreen:
            return {kYellow, kBlue, kRed};
        case kYellow:
            return {kRed, kBlue, kGreen};
        default:
            return {kYellow, kRed, kGreen};
        }
    }

    // Lights the lamp of the first active switch, red to blue; with none active, nothing.
    void startLamp()
    {
        for (int c = 0; c < 4; ++c) {
            if (main.switches[c] == load(kActiveSwitch[c])) {
                for (int lamp = 0; lamp < 4; ++lamp)
                    main.lamps[lamp] = load(lamp == c ? kLit[lamp] : Pic::lightOff);
                return;
            }
        }
    }

    // The four state lookups, red, green, yellow, blue, each to its end.
    void nameState()
    {
        for (int input = 0; input < 4; ++input)
            lookUp(input);
    }

    // One lookup: 24 rows, each the switch test, the inner-picture test and the lamp test, the
    // first failing test ending the row; the first row that holds writes its text.
    void lookUp(int input)
    {
        // The red input's rows go by lamp red, green, yellow, blue and, with the red lamp, by
        // rot, gelb, gruen, blau, schwarz, weiss. The other three go by lamp green, red, yellow,
        // blue, and by the inner pictures in their draw order.
        static constexpr std::array<int, 4> redLampOrder{kRed, kGreen, kYellow, kBlue};
        static constexpr std::array<int, 4> otherLampOrder{kGreen, kRed, kYellow, kBlue};
        static constexpr std::array<int, 6> drawOrder{0, 1, 2, 3, 4, 5};
        static constexpr std::array<int, 6> redWithRedLamp{0, 2, 1, 3, 4, 5};
        const auto &lampOrder = input == kRed ? redLampOrder : otherLampOrder;
        int row = 0;
        for (int group = 0; group < 4; ++group) {
            const int lamp = lampOrder[std::size_t(group)];
            const auto &innerOrder = (input == kRed && lamp == kRed) ? redWithRedLamp : drawOrder;
            for (int place = 0; place < 6; ++place) {
                ++row;
                const Pic inner = kInner[std::size_t(innerOrder[std::size_t(place)])];
                if (main.switches[input] != load(kActiveSwitch[input]))
                    continue;
                if (main.inner != load(inner))
                    continue;
                if (main.lamps[lamp] != load(kLit[lamp]))
                    continue;
                main.state = stateText(input, row);
                return;
            }
        }
    }

    // "Zustand <n>": 24 numbers per input, red 1-24, green 25-48, yellow 49-72, blue 73-96.
    // Of the green, yellow and blue inputs the rows of rot with the red, yellow and blue lamp
    // (rows 7, 13 and 19) end in a blank.
    static QString stateText(int input, int row)
    {
        QString text = QStringLiteral("Zustand %1").arg(24 * input + row);
        if (input != kRed && (row == 7 || row == 13 || row == 19))
            text += QLatin1Char(' ');
        return text;
    }

    // An explanation window's accessor: the open window, or a new one, built visible.
    WindowState &explanation(WindowState &window)
    {
        if (!window.exists) {
            window = WindowState{};
            window.exists = true;
            window.visible = true;
            if (&window == &infoTrivial) {
                window.canvas1 = load(Pic::switch_red);
                window.canvas2 = load(Pic::red);
            } else {
                window.canvas1 = load(Pic::komplex1);
            }
        }
        return window;
    }

    std::array<bool, kPictureCount> m_pictureOpenable;
    std::array<bool, kPictureCount> m_pictureHeld;
    std::array<bool, kSoundCount> m_soundFileGood;
    std::array<bool, kSoundCount> m_soundTried;
    std::array<bool, kSoundCount> m_soundHeld;
    std::array<int, kSoundCount> m_timesPlayed;
    std::array<bool, kSoundCount> m_volumeSet;
};

} // namespace model
