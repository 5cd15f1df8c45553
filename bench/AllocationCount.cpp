/*
 * Replaces the global allocation operators with malloc and free, so that each thread counts its
 * own calls to new.
 */
#include "AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocations = 0;

} // namespace

size_t AllocationCount() { return allocations; }

void* operator new(size_t size) {
    ++allocations;
    // malloc(0) may return null, which would look like a failure here.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
