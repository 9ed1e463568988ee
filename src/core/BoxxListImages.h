#pragma once

#include "forms/ImageList.h"
#include "forms/Timer.h"

#include <map>
#include <memory>

namespace core {

// What every box list shares: the folder pictures, the Fancy Button kind
// pictures, the width of the widest entry of the listing under way, and the
// "Storage Device Not Ready" notices with their timers.
struct BoxxListImages {
    explicit BoxxListImages(forms::Form& form);

    // Filled at start-up: shell icons 3, 35 and 4, then the two box pictures.
    forms::ImageList FolderImages;
    // The seven built-in kind pictures keyed by FancyKindIconKey; the Command
    // Runner's is added at start-up.
    forms::ImageList FancyImages;

    // The width in twips of the widest entry text added since the listing
    // began.
    double ScratchK = 0;

    // When a box's drive was last found not ready (the App clock's
    // monotonic milliseconds); one stamp for every box.
    qint64 NotReadyTime = 0;
    // The 25 ms notice timer of each box whose notice is up.
    std::map<int, std::unique_ptr<forms::Timer>> TimerSF;
};

} // namespace core
