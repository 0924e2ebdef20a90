#pragma once
#include <thread>

// On Linux desktops Qt's screen-reader bridge connects to the session bus when the
// first window is shown, and the GUI thread waits for that. Where no bus runs yet
// (a bare X session, a remote one, a test display), the bus library first starts
// one, which takes as long as building the start window. This connects on a
// thread of its own as soon as the application object stands, so that the wait
// overlaps with the building; the bridge then finds the connection made. Joined
// when it goes out of scope, which must be before the application object's end.
// Does nothing where Qt has no session bus or no such bridge.
class SitzungsbusVorab {
public:
    SitzungsbusVorab();
    ~SitzungsbusVorab();
    SitzungsbusVorab(const SitzungsbusVorab&) = delete;
    SitzungsbusVorab& operator=(const SitzungsbusVorab&) = delete;

private:
    std::thread m_verbinden;
};
