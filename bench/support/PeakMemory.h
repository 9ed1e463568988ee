#pragma once

// Peak resident memory of this process so far, in KiB (VmHWM).
long peakResidentKiB();

// The resident memory now and its peak since the last resetPeakResident(), in KiB.
struct ResidentKiB {
    long now = 0;
    long peak = 0;
};
ResidentKiB residentKiB();
// From here on the peak counts from the memory resident now.
void resetPeakResident();
