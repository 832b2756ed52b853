/*
 * Checks the digest, the CBC cipher and encrypted JSON files against published vectors and against
 * a second decryption made with OpenSSL directly. Small helpers turn hex digits into bytes, a
 * thrown exception into its text, and encrypted bytes into plain ones with their padding. The file
 * test works in a sandbox folder, sets secret settings for one write and empties them right after
 * it.
 */
#include <functional>

#include <openssl/evp.h>

#include "ZelvoUtility/Aes.h"
#include "ZelvoUtility/Exception.h"
#include "ZelvoUtility/JsonFile.h"
#include "ZelvoUtility/Md5.h"
#include "support/HostTest.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Each step removes two digits, so their number must be even: "2b7e" gives 0x2b and 0x7e.
Bytes Hex(std::string_view digits)
{
    Bytes bytes;
    for (; !digits.empty(); digits.remove_prefix(2))
        bytes.push_back(std::stoi(std::string(digits.substr(0, 2)), nullptr, 16));
    return bytes;
}

// "none" means that the operation returned, so a failure that did not happen shows up as a
// different text. An exception of another type passes through to the test.
std::string FailureOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const Exception& error) {
        return error.what();
    }
    return "none";
}

// With OpenSSL alone. The padding stays on.
std::string DecryptIndependently(const std::string& encrypted, std::u16string_view keyString)
{
    unsigned char key[16];
    const unsigned char vector[16] = {};
    // The digest runs over the UTF-16 code units without a terminator, so two characters of one
    // unit each give 4 bytes. Its 16 bytes are just the key length of AES-128.
    EVP_Digest(keyString.data(), keyString.size() * 2, key, nullptr, EVP_md5(), nullptr);
    Bytes plain(encrypted.begin(), encrypted.end());
    int size = static_cast<int>(plain.size());
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_DecryptInit_ex(context, EVP_aes_128_cbc(), nullptr, key, vector);
    // With padding on, OpenSSL would hold back the last block for a final step, which is not
    // called here.
    EVP_CIPHER_CTX_set_padding(context, 0);
    // Decrypts in place. `size` goes in as the input length and comes back as the number of bytes
    // written.
    EVP_DecryptUpdate(context, plain.data(), &size, plain.data(), size);
    EVP_CIPHER_CTX_free(context);
    return {plain.begin(), plain.begin() + size};
}

}  // namespace

TEST(CipherTest, Md5AgreesWithRfc1321)
{
    const std::pair<std::string, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : vectors)
        EXPECT_EQ(Md5Digest(text.data(), text.size()), Hex(digest)) << text;
}

// NIST SP 800-38A, F.2. Its vector 00 01 .. 0f is folded into the first block, as ours is zero.
TEST(CipherTest, AesCbcAgreesWithNist)
{
    // CBC mixes the vector into the first block alone, so the second block stays as published.
    Bytes plain = Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    for (int i = 0; i < 16; ++i)
        plain[i] ^= i;
    const std::pair<const char*, const char*> vectors[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c", "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"},
        {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
         "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"},
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"},
    };
    for (const auto& [key, expected] : vectors) {
        const AesCbcCipher cipher(Hex(key));
        std::size_t size = 0;
        // Without an output buffer the call just tells the size: 32 bytes fill two blocks, and the
        // padding takes a third, which makes 48.
        cipher.AesCbcEncrypt(plain.data(), nullptr, plain.size(), &size);
        ASSERT_EQ(size, 48U);
        Bytes encrypted(size);
        cipher.AesCbcEncrypt(plain.data(), encrypted.data(), plain.size());
        // The last 16 bytes are encrypted padding, which the published vectors do not have.
        EXPECT_EQ(Bytes(encrypted.begin(), encrypted.begin() + 32), Hex(expected));

        Bytes decrypted(size);
        // The buffer needs room for all 48 bytes. `size` then drops to 32, and the resize cuts the
        // rest off.
        cipher.AesCbcDecrypt(encrypted.data(), decrypted.data(), encrypted.size(), &size);
        decrypted.resize(size);
        EXPECT_EQ(decrypted, plain);
    }
}

TEST(CipherTest, AFailureNamesItsStep)
{
    const AesCbcCipher good{Bytes(16)};
    // No AES key has 20 bytes. The constructor accepts it, and the failure appears at the update
    // step of a call, as 127 or 180.
    const AesCbcCipher odd{Bytes(20)};
    const Bytes in(32);
    Bytes out(64);
    EXPECT_EQ(FailureOf([&] { good.AesCbcEncrypt(in.data(), out.data(), 0); }), "AES:85: Zelvo::AESEncryptException");
    EXPECT_EQ(FailureOf([&] { odd.AesCbcEncrypt(in.data(), out.data(), 16); }), "AES:127: Zelvo::AESEncryptException");
    EXPECT_EQ(FailureOf([&] { good.AesCbcDecrypt(in.data(), out.data(), 0); }), "AES:146: Zelvo::AESDecryptException");
    EXPECT_EQ(FailureOf([&] { odd.AesCbcDecrypt(in.data(), out.data(), 16); }), "AES:180: Zelvo::AESDecryptException");
    // One byte more than a block: the update passes, and the final step refuses the incomplete
    // block.
    EXPECT_EQ(FailureOf([&] { good.AesCbcDecrypt(in.data(), out.data(), 17); }), "AES:185: Zelvo::AESDecryptException");
}

TEST(CipherTest, AnEncryptedFileIsPaddedUtf16UnderTheDigestOfItsKeyString)
{
    const Sandbox sandbox;
    const Json::Value value = J(R"({"键": "😀"})");
    const std::u16string text = u"{\n\t\"键\" : \"😀\"\n}\n";
    std::string expected(reinterpret_cast<const char*>(text.data()), text.size() * 2);
    // The 16 code units make 32 bytes, a whole number of blocks, so a full block of 16 bytes with
    // the value 16 follows.
    const std::size_t padding = 16 - expected.size() % 16;
    expected.append(padding, static_cast<char>(padding));

    // The old content is longer than the new, so any remainder of it would show in the comparison.
    WriteBytes("file", std::string(500, 'x'));
    ASSERT_TRUE(WriteJsonFile(value, L"file", {{L"LocalSecret", L"密钥"}, {L"NoFileCache", L""}}));
    EXPECT_EQ(DecryptIndependently(ReadBytes("file"), u"密钥"), expected);
    EXPECT_EQ(ReadJsonFile(L"file", {{L"LocalSecret", L"密钥"}}), value);
    EXPECT_TRUE(ReadJsonFile(L"file", {{L"LocalSecret", L"another"}}).isNull());

    SetSecretSettings({L"label", L"material"});
    ASSERT_TRUE(WriteJsonFile(value, L"file", {{L"Secret", L"-"}, {L"LocalSecret", L"ignored"}}));
    SetSecretSettings({});
    // The key string came from the settings; the `LocalSecret` given beside `Secret` had no part
    // in it.
    EXPECT_EQ(DecryptIndependently(ReadBytes("file"), u"label-material"), expected);

    // The cipher throws on empty input, but reading an empty file must give null.
    WriteBytes("file", "");
    EXPECT_TRUE(ReadJsonFile(L"file", {{L"Secret", L"-"}}).isNull());
}
