#pragma once

// The radix-2 decimation-in-time transform of re/im[0, n) in place, n a power of two: bit-reversed
// order, then the butterflies of every span from 2 to n with twiddles from the trigonometric
// recurrence in double precision, restarted at each block; the butterflies run in float. The
// result is the e^(+i...) transform (the caller mirrors the bins for e^(-i...)).
//
// The butterflies are visited in an order that keeps memory traffic low (spans up to a block that
// fits the cache are done block by block; the longer ones a few spans per sweep through a tile of
// columns), but each element goes through the same butterflies with the same twiddles in the same
// order as a span-by-span sweep, so the results are identical to it bit for bit.
void RadixTwoFft(float* re, float* im, int n);
