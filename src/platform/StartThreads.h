#pragma once

namespace platform {

// Keeps the program's threads few and small, so that a start under an
// address-space limit leaves its room to the window, and makes Qt's drawing
// threads now, kept for the whole run: the raster engine hands large fills
// to its thread pool and waits for them, and a pool thread that could not
// be made later would leave that drawing, and the close behind it, waiting
// for ever. False when not even one could be made: too little room to
// start. Call first thing in main(), before any other thread is made.
bool PrepareThreads();

} // namespace platform
