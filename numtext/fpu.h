#pragma once

#include "numtext/numtext.h"

#include <cstdint>

// The x87 unit, reached directly: its control word holds the mode, its status
// word the fault flags. Faults are never trapped; every operation that can
// fail clears the flags, runs, and tests them.
namespace numtext::fpu {

// Fault flags of the status word. The control word masks each fault with
// the bit at the same place.
inline constexpr std::uint16_t invalid = 0x01;
inline constexpr std::uint16_t zerodivide = 0x04;
inline constexpr std::uint16_t overflow = 0x08;
inline constexpr std::uint16_t inexact = 0x20;
inline constexpr std::uint16_t allflags = 0x3F;

// Control word 0x133F: all six faults masked (bits 0-5), precision 64 bits
// (bits 8-9 = 11), rounding to nearest (bits 10-11 = 00); bit 12 is ignored
// by every x87 since the 387.
inline constexpr std::uint16_t calculationmode = 0x133F;

inline std::uint16_t controlword()
{
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

inline void setcontrolword(std::uint16_t word)
{
    asm volatile("fldcw %0" : : "m"(word) : "memory");
}

// The memory clobbers keep loads of the operands, and so everything computed
// from them, on the right side of the flag accesses.
inline void clearflags()
{
    asm volatile("fnclex" : : : "memory");
}

inline std::uint16_t flags()
{
    std::uint16_t word;
    asm volatile("fnstsw %0" : "=a"(word) : : "memory");
    return word & allflags;
}

// Makes the compiler believe that x changes here, on top of the x87 stack: an
// operation on x cannot be computed before this point, and an operation that
// produced x must be complete by it.
inline void pin(Extended &x)
{
    asm volatile("" : "+t"(x));
}

} // namespace numtext::fpu
