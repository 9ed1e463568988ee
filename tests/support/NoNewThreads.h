#pragma once

#include <pthread.h>

#include <cstddef>

// Makes every thread started with the default attributes fail for a scope,
// as where a thread limit or a memory limit leaves no room for another: the
// stack such a thread asks for can never be mapped.
class NoNewThreads {
public:
    NoNewThreads()
    {
        ::pthread_getattr_default_np(&saved_);
        pthread_attr_t huge;
        ::pthread_attr_init(&huge);
        ::pthread_attr_setstacksize(&huge, std::size_t(1) << 62);
        ::pthread_setattr_default_np(&huge);
        ::pthread_attr_destroy(&huge);
    }
    ~NoNewThreads()
    {
        ::pthread_setattr_default_np(&saved_);
        ::pthread_attr_destroy(&saved_);
    }
    NoNewThreads(const NoNewThreads&) = delete;
    NoNewThreads& operator=(const NoNewThreads&) = delete;

private:
    pthread_attr_t saved_{};
};
