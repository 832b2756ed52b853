// MD5 (RFC 1321). It turns the key string of an encrypted file into a key.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Zelvo::Utility {

struct Md5Context {
    std::uint64_t bitCount = 0;
    std::array<std::uint32_t, 4> state = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    std::array<std::uint8_t, 64> buffer = {};
};

void Md5Update(Md5Context& context, const void* bytes, std::size_t length);

// The 16-byte digest of all that was fed. The context is spent afterwards.
std::vector<std::uint8_t> Md5Final(Md5Context& context);

std::vector<std::uint8_t> Md5Digest(const void* bytes, std::size_t length);

}  // namespace Zelvo::Utility
