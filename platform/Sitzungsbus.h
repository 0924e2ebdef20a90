#pragma once
#include <memory>
#include <thread>

class QObject;

// On Linux desktops Qt's screen-reader bridge connects to the session bus when the
// first window is shown, and the GUI thread waits for that. Where no bus runs yet
// (a bare X session, a remote one, a test display), the bus library first starts
// one, which takes as long as building the start window. This connects on a
// thread of its own as soon as the application object stands, so that the wait
// overlaps with the building; the bridge then finds the connection made. Joined
// when it goes out of scope, which must be before the application object's end.
//
// It also lets a screen reader started after the program find it. Qt 6.4 asks the
// accessibility bus once, when that bus appears, whether a reader is on
// (org.a11y.Status: IsEnabled or ScreenReaderEnabled), and never again: a reader
// that starts later and switches IsEnabled on would never see the program. So the
// bridge is told to join the accessibility bus in any case, and is kept idle (no
// events, no cost) while the status says no reader is on; when the status changes,
// the bridge follows. A QT_LINUX_ACCESSIBILITY_ALWAYS_ON set from outside is left
// as it is. Does nothing where Qt has no session bus or no such bridge.
class SitzungsbusVorab {
public:
    SitzungsbusVorab();
    ~SitzungsbusVorab();
    SitzungsbusVorab(const SitzungsbusVorab&) = delete;
    SitzungsbusVorab& operator=(const SitzungsbusVorab&) = delete;

private:
    std::unique_ptr<QObject> m_wache;
    std::thread m_verbinden;
};
