#include "ZelvoUtility/Md5.h"

#include <bit>
#include <span>

namespace Zelvo::Utility {
namespace {

constexpr std::size_t kBlockSize = 64;
constexpr std::size_t kCountOffset = 56;

// floor(2^32 * |sin(i + 1)|)
constexpr std::uint32_t kSines[64] = {
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391,
};

constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

void DigestBlock(Md5Context& context)
{
    std::uint32_t words[16] = {};
    for (std::size_t i = 0; i < kBlockSize; ++i)
        words[i / 4] |= std::uint32_t{context.buffer[i]} << (8 * (i % 4));

    auto [a, b, c, d] = context.state;
    for (unsigned step = 0; step < 64; ++step) {
        const unsigned round = step / 16;
        const std::uint32_t mixes[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        const unsigned wordIndexes[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
        const std::uint32_t sum = a + mixes[round] + kSines[step] + words[wordIndexes[round] % 16];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kShifts[round][step % 4]);
    }
    context.state = {context.state[0] + a, context.state[1] + b, context.state[2] + c, context.state[3] + d};
}

std::size_t BufferedBytes(const Md5Context& context)
{
    return context.bitCount / 8 % kBlockSize;
}

void Feed(Md5Context& context, std::uint8_t byte)
{
    context.buffer[BufferedBytes(context)] = byte;
    context.bitCount += 8;
    if (BufferedBytes(context) == 0)
        DigestBlock(context);
}

}  // namespace

void Md5Update(Md5Context& context, const void* bytes, std::size_t length)
{
    for (const std::uint8_t byte : std::span(static_cast<const std::uint8_t*>(bytes), length))
        Feed(context, byte);
}

std::vector<std::uint8_t> Md5Final(Md5Context& context)
{
    const std::uint64_t bitCount = context.bitCount;
    Feed(context, 0x80);
    while (BufferedBytes(context) != kCountOffset)
        Feed(context, 0);
    for (unsigned shift = 0; shift < 64; shift += 8)
        Feed(context, static_cast<std::uint8_t>(bitCount >> shift));

    std::vector<std::uint8_t> digest(16);
    for (std::size_t i = 0; i < digest.size(); ++i)
        digest[i] = static_cast<std::uint8_t>(context.state[i / 4] >> (8 * (i % 4)));
    return digest;
}

std::vector<std::uint8_t> Md5Digest(const void* bytes, std::size_t length)
{
    Md5Context context;
    Md5Update(context, bytes, length);
    return Md5Final(context);
}

}  // namespace Zelvo::Utility
