/*
 * Encrypts and decrypts buffers with AES in CBC mode through OpenSSL, with a zero start vector and
 * the library's default padding. Both methods refuse empty input and then run one shared routine,
 * which picks the cipher by the key length. A failure is thrown as the exception type of its
 * direction, with a number that names the step.
 */
#include "ZelvoUtility/Aes.h"

#include <climits>
#include <cstring>
#include <memory>

#include <openssl/evp.h>

#include "ZelvoUtility/Exception.h"

namespace Zelvo::Utility {
namespace {

constexpr std::size_t kBlockSize = 16;
constexpr unsigned char kZeroVector[kBlockSize] = {};

constexpr struct {
    std::size_t keySize;
    const EVP_CIPHER* (*cipher)();
} kCiphers[] = {{16, EVP_aes_128_cbc}, {24, EVP_aes_192_cbc}, {32, EVP_aes_256_cbc}};

// The "lines" by which an exception names the step that failed. They are fixed codes.
struct Direction {
    int encrypting;
    int emptyInput;
    int noContext;
    // One code for each entry of kCiphers, in the same order; a new cipher needs a code here in
    // both directions.
    int notInitialised[std::size(kCiphers)];
    int update;
    int finalBlock;
};
constexpr Direction kEncrypt = {1, 85, 102, {109, 114, 119}, 127, 132};
constexpr Direction kDecrypt = {0, 146, 155, {162, 167, 172}, 180, 185};
constexpr int kOutputTooLong = 193;

// Returns the number of bytes written.
template <class Failure>
std::size_t RunCipher(const Direction& direction, const std::vector<std::uint8_t>& key, const void* input, void* output,
                      std::size_t length)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    if (!context)
        throw Failure(direction.noContext);

    // Stays false when no cipher has the key's length, as with 20 bytes. That case is then
    // reported with the code of the update step.
    bool initialised = false;
    for (std::size_t i = 0; i < std::size(kCiphers); ++i) {
        if (kCiphers[i].keySize != key.size())
            continue;
        initialised = EVP_CipherInit_ex(context.get(), kCiphers[i].cipher(), nullptr, key.data(), kZeroVector,
                                        direction.encrypting) == 1;
        if (!initialised)
            throw Failure(direction.notInitialised[i]);
    }

    auto* const out = static_cast<unsigned char*>(output);
    int updated = 0;
    // OpenSSL counts in int, and the output can be up to one block longer than the input.
    if (!initialised || length > INT_MAX - kBlockSize ||
        EVP_CipherUpdate(context.get(), out, &updated, static_cast<const unsigned char*>(input),
                         static_cast<int>(length)) != 1)
        throw Failure(direction.update);
    int last = 0;
    // Encryption writes the padded last block here; decryption checks the padding and removes it.
    // The output continues after the bytes already written.
    if (EVP_CipherFinal_ex(context.get(), out + updated, &last) != 1)
        throw Failure(direction.finalBlock);
    return static_cast<std::size_t>(updated) + last;
}

}  // namespace

void AesCbcCipher::AesCbcEncrypt(const void* input, void* output, std::size_t length, std::size_t* outputLength) const
{
    if (length == 0)
        throw AESEncryptException(kEncrypt.emptyInput);
    // Padding adds 1 to 16 bytes: 31 become 32, and 32 become 48.
    const std::size_t size = (length / kBlockSize + 1) * kBlockSize;
    if (outputLength)
        *outputLength = size;
    // A call without a buffer ends here, having told the size to allocate.
    if (!output)
        return;
    if (outputLength)
        std::memset(output, 0, size);
    RunCipher<AESEncryptException>(kEncrypt, m_key, input, output, length);
}

void AesCbcCipher::AesCbcDecrypt(const void* input, void* output, std::size_t length, std::size_t* outputLength) const
{
    if (length == 0)
        throw AESDecryptException(kDecrypt.emptyInput);
    // The output needs room for `length` bytes and must not overlap the input, which this would
    // erase before it is read.
    std::memset(output, 0, length);
    const std::size_t written = RunCipher<AESDecryptException>(kDecrypt, m_key, input, output, length);
    if (written > length)
        throw AESDecryptException(kOutputTooLong);
    if (outputLength)
        *outputLength = written;
}

}  // namespace Zelvo::Utility
