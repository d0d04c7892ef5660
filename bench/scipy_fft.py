#!/usr/bin/python3
"""scipy.fft of single-precision complex data (complex64, one worker, in place), the peer of the
program's FFT.

Prints the median and the range of the repetitions in milliseconds per transform, for each size
given as a power of two on the command line (default 20 and 24).
"""
import statistics
import sys
import time

import numpy as np
import scipy.fft

REPETITIONS = 7


def time_transform(points):
    rng = np.random.default_rng(1)
    data = (rng.standard_normal(points) + 1j * rng.standard_normal(points)).astype(np.complex64)
    work = data.copy()
    times = []
    for _ in range(REPETITIONS + 1):
        np.copyto(work, data)
        start = time.perf_counter()
        # In place, as the program's transform is, so that no fresh output is first touched.
        result = scipy.fft.fft(work, workers=1, overwrite_x=True)
        times.append((time.perf_counter() - start) * 1000.0)
    assert result.dtype == np.complex64
    return times[1:]  # the first plans the transform


def main():
    powers = [int(a) for a in sys.argv[1:]] or [20, 24]
    for power in powers:
        times = time_transform(1 << power)
        print(f"scipy.fft complex64 2^{power}: median {statistics.median(times):.1f} ms "
              f"(range {min(times):.1f}-{max(times):.1f} ms, {REPETITIONS} repetitions)")


if __name__ == "__main__":
    main()
