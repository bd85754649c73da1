#pragma once

#include "fpu.h"

#include <array>
#include <cstdint>

// The powers of ten by which texts and values are scaled.
namespace numtext::powersoften {

// A power of ten as significand × 2^(exponent − 63), the significand's top
// bit set. Each entry is 10^n rounded to the nearest 64-bit significand, ties
// to even, worked out in exact integer arithmetic; up to 10^27 it is exact.
struct Power {
    std::uint64_t significand;
    std::int16_t exponent;
};

// 10^0 to 10^31.
inline constexpr std::array<Power, 32> unit{{
    {0x8000000000000000, 0}, // 1E0
    {0xA000000000000000, 3}, // 1E1
    {0xC800000000000000, 6}, // 1E2
    {0xFA00000000000000, 9}, // 1E3
    {0x9C40000000000000, 13}, // 1E4
    {0xC350000000000000, 16}, // 1E5
    {0xF424000000000000, 19}, // 1E6
    {0x9896800000000000, 23}, // 1E7
    {0xBEBC200000000000, 26}, // 1E8
    {0xEE6B280000000000, 29}, // 1E9
    {0x9502F90000000000, 33}, // 1E10
    {0xBA43B74000000000, 36}, // 1E11
    {0xE8D4A51000000000, 39}, // 1E12
    {0x9184E72A00000000, 43}, // 1E13
    {0xB5E620F480000000, 46}, // 1E14
    {0xE35FA931A0000000, 49}, // 1E15
    {0x8E1BC9BF04000000, 53}, // 1E16
    {0xB1A2BC2EC5000000, 56}, // 1E17
    {0xDE0B6B3A76400000, 59}, // 1E18
    {0x8AC7230489E80000, 63}, // 1E19
    {0xAD78EBC5AC620000, 66}, // 1E20
    {0xD8D726B7177A8000, 69}, // 1E21
    {0x878678326EAC9000, 73}, // 1E22
    {0xA968163F0A57B400, 76}, // 1E23
    {0xD3C21BCECCEDA100, 79}, // 1E24
    {0x84595161401484A0, 83}, // 1E25
    {0xA56FA5B99019A5C8, 86}, // 1E26
    {0xCECB8F27F4200F3A, 89}, // 1E27
    {0x813F3978F8940984, 93}, // 1E28
    {0xA18F07D736B90BE5, 96}, // 1E29
    {0xC9F2C9CD04674EDF, 99}, // 1E30
    {0xFC6F7C4045812296, 102}, // 1E31
}};

// 10^(32·k) for k = 1 to 15.
inline constexpr std::array<Power, 15> middle{{
    {0x9DC5ADA82B70B59E, 106}, // 1E32
    {0xC2781F49FFCFA6D5, 212}, // 1E64
    {0xEFB3AB16C59B14A3, 318}, // 1E96
    {0x93BA47C980E98CE0, 425}, // 1E128
    {0xB616A12B7FE617AA, 531}, // 1E160
    {0xE070F78D3927556B, 637}, // 1E192
    {0x8A5296FFE33CC930, 744}, // 1E224
    {0xAA7EEBFB9DF9DE8E, 850}, // 1E256
    {0xD226FC195C6A2F8C, 956}, // 1E288
    {0x81842F29F2CCE376, 1063}, // 1E320
    {0x9FA42700DB900AD2, 1169}, // 1E352
    {0xC4C5E310AEF8AA17, 1275}, // 1E384
    {0xF28A9C07E9B09C59, 1381}, // 1E416
    {0x957A4AE1EBF7F3D4, 1488}, // 1E448
    {0xB83ED8DC0795A262, 1594}, // 1E480
}};

// 10^(512·k) for k = 1 to 9.
inline constexpr std::array<Power, 9> large{{
    {0xE319A0AEA60E91C7, 1700}, // 1E512
    {0xC976758681750C17, 3401}, // 1E1024
    {0xB2B8353B3993A7E4, 5102}, // 1E1536
    {0x9E8B3B5DC53D5DE5, 6803}, // 1E2048
    {0x8CA554C020A1F0A6, 8504}, // 1E2560
    {0xF9895D25D88B5A8B, 10204}, // 1E3072
    {0xDD5DC8A2BF27F3F8, 11905}, // 1E3584
    {0xC46052028A20979B, 13606}, // 1E4096
    {0xAE3511626ED559F0, 15307}, // 1E4608
}};

constexpr Extended value(const Power &power)
{
    return fpu::fromparts(power.significand, power.exponent);
}

template <std::size_t N>
constexpr std::array<Extended, N> values(const std::array<Power, N> &powers)
{
    std::array<Extended, N> result{};
    for (std::size_t i = 0; i < N; ++i)
        result[i] = value(powers[i]);
    return result;
}

inline constexpr std::array<Extended, 32> unitvalues = values(unit);
inline constexpr std::array<Extended, 15> middlevalues = values(middle);
inline constexpr std::array<Extended, 9> largevalues = values(large);

} // namespace numtext::powersoften
