#pragma once

#include <atomic>
#include <cstdint>

#if defined(__has_feature) && __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define ZELVO_HEAP_PEAK 1
#endif

namespace Zelvo::Testing {

/// The most heap that the process held at once while it lived, on all threads, above what it held at its start, and how
/// many allocations it made meanwhile. They are measured only under the address sanitizer, whose allocator tells;
/// elsewhere they stay 0.
class HeapPeak {
public:
    static constexpr bool IsMeasured() {
#ifdef ZELVO_HEAP_PEAK
        return true;
#else
        return false;
#endif
    }

    HeapPeak() {
#ifdef ZELVO_HEAP_PEAK
        // Hooks cannot be taken out again, so they are put in once and count only while a peak is measured.
        [[maybe_unused]] static const bool isHooked =
            __sanitizer_install_malloc_and_free_hooks(&OnAllocate, &OnFree) != 0;
#endif
        _held = 0;
        _peak = 0;
        _allocations = 0;
        _isCounting = true;
    }
    HeapPeak(const HeapPeak&) = delete;
    ~HeapPeak() { _isCounting = false; }

    std::int64_t Bytes() const { return _peak; }
    std::int64_t Allocations() const { return _allocations; }

private:
#ifdef ZELVO_HEAP_PEAK
    static void OnAllocate(const volatile void*, std::size_t size) {
        if (!_isCounting) return;
        ++_allocations;
        const std::int64_t held = _held += static_cast<std::int64_t>(size);
        for (std::int64_t peak = _peak; held > peak && !_peak.compare_exchange_weak(peak, held);) {
        }
    }
    static void OnFree(const volatile void* pointer) {
        if (_isCounting) {
            _held -= static_cast<std::int64_t>(__sanitizer_get_allocated_size(const_cast<const void*>(pointer)));
        }
    }
#endif

    static inline std::atomic<bool> _isCounting = false;
    static inline std::atomic<std::int64_t> _held, _peak, _allocations;
};

} // namespace Zelvo::Testing
