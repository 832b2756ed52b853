/*
 * Keeps the login and lock state of the scenario's account, announces changes to it on a message
 * centre, and checks passwords against the stored hash. The account data itself never changes, so
 * only the two flags need to be atomic.
 */
#include "host/TradeSession.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/Text.h"

namespace Zelvo::Host {

using namespace Utility;

// The flags are read from m_account, not from the parameter, which has been moved from by then.
TradeSession::TradeSession(Json::Value account, Handle<Interface::MsgCenterI> center)
    : m_account(std::move(account)),
      m_center(std::move(center)),
      m_loggedIn(m_account.isObject()),
      m_locked(JsonGetBool(m_account, L"locked", false))
{}

Interface::AccountContext TradeSession::Context() const
{
    // Stays null once logged out.
    Interface::AccountContext context;
    if (m_loggedIn)
        context["EAccountID"] = m_account["id"];
    return context;
}

void TradeSession::SetLocked(bool locked)
{
    // Set before the message goes out, as that carries no value and a handler has to ask IsLocked.
    m_locked = locked;
    m_center->Post(Interface::kMsgLockChanged, Json::nullValue, 0);
}

void TradeSession::LogOut()
{
    m_loggedIn = false;
    m_center->Post(Interface::kMsgTradingEnded, Json::nullValue, 0);
}

bool TradeSession::VerifyPassword(const Interface::AccountContext& context, const std::wstring& password) const
{
    const Json::Value& stored = JsonAt(m_account, L"password");
    const std::string salt = ToUtf8(JsonGetString(stored, L"salt"));
    unsigned char expected[SHA256_DIGEST_LENGTH];
    std::size_t expectedSize = 0;
    // The null check matters after a logout, when a null context would equal Context(). The hash
    // must be exactly 64 hex digits without separators; the salt is used as plain text.
    if (context.isNull() || context != Context() ||
        OPENSSL_hexstr2buf_ex(expected, sizeof expected, &expectedSize, ToUtf8(JsonGetString(stored, L"hash")).c_str(),
                              '\0') != 1 ||
        expectedSize != sizeof expected)
        return false;

    std::string bytes = ToUtf8(password);
    unsigned char hash[sizeof expected];
    const int hashed = PKCS5_PBKDF2_HMAC(
        bytes.data(), static_cast<int>(bytes.size()), reinterpret_cast<const unsigned char*>(salt.data()),
        static_cast<int>(salt.size()), JsonGetInt(stored, L"iterations", 1), EVP_sha256(), sizeof hash, hash);
    OPENSSL_cleanse(bytes.data(), bytes.size());
    // CRYPTO_memcmp takes the same time wherever the first difference is.
    return hashed == 1 && CRYPTO_memcmp(hash, expected, sizeof hash) == 0;
}

}  // namespace Zelvo::Host
