#include "StartThreads.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <malloc.h>
#include <pthread.h>

#include <algorithm>
#include <memory>

namespace platform {

namespace {

// A fill's share of the drawing needs a few pages of stack; the system's
// default is the main thread's limit, mostly 8 MiB, for each thread.
constexpr unsigned DrawingStack = 1u << 20;
// Qt's fills gain little beyond four threads.
constexpr int MostDrawingThreads = 4;

// Whether a thread with the drawing threads' stack can be made now. Its
// stack, once joined, is kept by the C library for the next thread of that
// size: the pool's thread made right after it finds its room.
bool ThreadCanBeMade()
{
    pthread_attr_t attributes;
    if (::pthread_attr_init(&attributes) != 0)
        return false;
    pthread_t thread;
    const bool made = ::pthread_attr_setstacksize(&attributes, DrawingStack) == 0 &&
                      ::pthread_create(
                          &thread, &attributes, [](void*) -> void* { return nullptr; }, nullptr) == 0;
    ::pthread_attr_destroy(&attributes);
    return made && ::pthread_join(thread, nullptr) == 0;
}

} // namespace

bool PrepareThreads()
{
    // Every thread that takes memory would otherwise get its own arena of
    // the heap, each reserving 64 MiB of address space.
    ::mallopt(M_ARENA_MAX, 1);
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setStackSize(DrawingStack);
    pool->setExpiryTimeout(-1);
    // A thread the pool fails to make is never given back: the pool gets
    // only threads known to be makeable, each held busy until the next is
    // made so that each task gets a thread of its own.
    const int wanted = std::clamp(QThread::idealThreadCount(), 1, MostDrawingThreads);
    const auto arrived = std::make_shared<QSemaphore>();
    const auto go = std::make_shared<QSemaphore>();
    int made = 0;
    for (; made < wanted && ThreadCanBeMade(); ++made)
        pool->start([arrived, go] {
            arrived->release();
            go->acquire();
        });
    pool->setMaxThreadCount(std::max(made, 1));
    arrived->acquire(made);
    go->release(made);
    return made > 0;
}

} // namespace platform
