/*
 * Reads the current and peak resident memory from /proc/self/status by key, leaving 0 for a figure
 * not found, and restarts the peak through clear_refs.
 */
#include "PeakMemory.h"

#include <fstream>
#include <string>

long peakResidentKiB() { return residentKiB().peak; }

ResidentKiB residentKiB()
{
    std::ifstream status("/proc/self/status");
    ResidentKiB kib;
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:")
            status >> kib.now;
        else if (key == "VmHWM:")
            status >> kib.peak;
        status.ignore(4096, '\n');
    }
    return kib;
}

void resetPeakResident()
{
    std::ofstream refs("/proc/self/clear_refs");
    refs << "5";
}
