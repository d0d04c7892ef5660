#!/usr/bin/python3
"""The semi-integral's convolution as scipy computes it: the Grunwald weights 1, 1/2, 3/8, ...
convolved with the data by scipy.signal.fftconvolve in double precision, the first n values kept;
the peer of the program's CDataEngine::SemiIntegral.

Prints the median and the range of the repetitions in milliseconds for each point count given
on the command line (default 262144 and 16777216).
"""
import statistics
import sys
import time

import numpy as np
import scipy.signal

REPETITIONS = 5


def time_convolution(points):
    rng = np.random.default_rng(1)
    data = rng.standard_normal(points).astype(np.float32)
    i = np.arange(1, points, dtype=np.float64)
    weights = np.concatenate(([1.0], np.cumprod((2 * i - 1) / (2 * i)))).astype(np.float32)
    repetitions = REPETITIONS if points <= 1 << 20 else 3
    times = []
    for _ in range(repetitions):
        start = time.perf_counter()
        result = scipy.signal.fftconvolve(data.astype(np.float64), weights.astype(np.float64))[:points]
        out = (0.1 * result).astype(np.float32)
        times.append((time.perf_counter() - start) * 1000.0)
    assert out.shape == (points,)
    return times


def main():
    counts = [int(a) for a in sys.argv[1:]] or [262144, 16777216]
    for points in counts:
        times = time_convolution(points)
        print(f"scipy.signal.fftconvolve semi-integral {points}: median {statistics.median(times):.1f} ms "
              f"(range {min(times):.1f}-{max(times):.1f} ms, {len(times)} repetitions)")


if __name__ == "__main__":
    main()
