#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Zelvo::Utility {

// AES in CBC mode with PKCS#7 padding and an initialisation vector of zeros.
class AesCbcCipher {
public:
    // 16, 24 or 32 bytes; with any other key both operations fail.
    explicit AesCbcCipher(std::vector<std::uint8_t> key) : m_key(std::move(key)) {}

    // With a null `output` it only reports the room that is needed. Throws AESEncryptException.
    void AesCbcEncrypt(const void* input, void* output, std::size_t length, std::size_t* outputLength = nullptr) const;

    // `output` has room for `length` bytes. Throws AESDecryptException.
    void AesCbcDecrypt(const void* input, void* output, std::size_t length, std::size_t* outputLength = nullptr) const;

private:
    std::vector<std::uint8_t> m_key;
};

}  // namespace Zelvo::Utility
