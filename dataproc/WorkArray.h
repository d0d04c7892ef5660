#pragma once

#include <cstddef>

// A fixed-length float array that reads as zero until written (dataproc/ZeroPages.h), so that
// building and dropping an engine with 16 M-point arrays stays cheap.
class CWorkArray {
public:
    // Where the memory of an array comes from. Kept arrays give their large blocks back to a few
    // kept for the next array of the same size, cleared where written: an engine built for every
    // command then does not fault in fresh pages every time. Fresh arrays suit memory written once.
    enum class Reuse { Fresh, Kept };

    explicit CWorkArray(Reuse reuse = Reuse::Fresh) : m_reuse(reuse) {}
    CWorkArray(const CWorkArray&) = delete;
    CWorkArray& operator=(const CWorkArray&) = delete;
    ~CWorkArray() { Free(); }

    // Replaces the contents with `count` zeros; false when the memory cannot be had.
    bool Allocate(std::size_t count);
    void Free();

    float* data() { return m_values; }
    const float* data() const { return m_values; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    float& operator[](std::size_t index) { return m_values[index]; }
    const float& operator[](std::size_t index) const { return m_values[index]; }

    float* begin() { return m_values; }
    float* end() { return m_values + m_size; }
    const float* begin() const { return m_values; }
    const float* end() const { return m_values + m_size; }

private:
    Reuse m_reuse;
    float* m_values = nullptr;
    std::size_t m_size = 0;
};
