#pragma once
// Search of a byte pattern in a buffer.

namespace vx {

// The 0-based offset of the first occurrence of the pattern in the buffer;
// -1 when absent or when the buffer is shorter than the pattern. An empty
// pattern is found at offset 0. A negative size counts as 0.
int ChercherOctets(const void* AMotif, int ATailleMotif, const void* ATampon, int ATailleTampon);

}  // namespace vx
