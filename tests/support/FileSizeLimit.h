#pragma once

#include "platform/WholeFiles.h"

#include <sys/resource.h>

// Lowers the file size limit for a scope: a write that reaches it fails part
// of the way (EFBIG), as on a disk that fills up. The program treats it as a
// write error, as main() sets up.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        platform::reportFileSizeLimitAsWriteError();
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit low = saved_;
        low.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &low);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
};
