#pragma once
#include <cstdint>
#include <optional>

// The state of the open simulation window, owned by its frame and handed to the
// series loop; the window's painters and hooks read it there.
struct Fensterzustand {
    int Versuch = 0;        // current trial (1-based); after a series the last one done
    int Wiederholungen = 0; // trials of the accepted start values
    bool Abbruch = false;   // ESC ended the series
    bool Laeuft = true;     // false while a series is paused
    bool StartwerteOk = false; // start values accepted: tables and axes are painted
    bool ErgebnisDa = false;   // a series has started: tables show counts
    // The delay per trial in milliseconds, 0 for none: what the dialog's scroll bar
    // last showed, carried to the series and back into the dialog when it is shown
    // again. A window stores 100 when it opens (the Galton board 1), and its dialog
    // brings that into the scroll bar's range 0 … 20: it starts at the slow end.
    int Faktor = 100;
    // The seed of the last series, none before the first: fixed for a run, it replays that series.
    std::optional<std::uint64_t> SerienStartwert;
};
