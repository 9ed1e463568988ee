#pragma once

// Peak resident memory of this process so far, in KiB (VmHWM).
long peakResidentKiB();
