#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include "dataproc/ZeroPages.h"

// A vector allocator whose new memory reads as zero untouched: growing a vector does not write
// the values it adds (they are left to the zero pages), so a 16 M-point array costs neither time
// nor memory until its points are written. Only fresh memory is zero: values dropped by shrinking
// a vector come back unchanged when it grows again within its capacity, so such arrays are sized
// once and replaced, never shrunk and regrown.
template <class T>
class ZeroPageAllocator {
    static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_destructible_v<T>);

public:
    using value_type = T;

    ZeroPageAllocator() = default;
    template <class U>
    ZeroPageAllocator(const ZeroPageAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        void* block = zero_pages::Allocate(count == 0 ? sizeof(T) : count * sizeof(T));
        if (block == nullptr) throw std::bad_alloc();
        return static_cast<T*>(block);
    }

    void deallocate(T* block, std::size_t count) noexcept
    {
        zero_pages::Free(block, count == 0 ? sizeof(T) : count * sizeof(T));
    }

    // A value added without an initial value keeps the zero of the fresh memory.
    template <class U>
    void construct(U* at) noexcept
    {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Args>
    void construct(U* at, Args&&... args)
    {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }

    template <class U>
    friend bool operator==(const ZeroPageAllocator&, const ZeroPageAllocator<U>&) noexcept
    {
        return true;
    }
};
