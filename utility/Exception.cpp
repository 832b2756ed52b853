#include "ZelvoUtility/Exception.h"

#include <sstream>

#include "ZelvoUtility/Handle"
#include "ZelvoUtility/RecursiveLock.h"
#include "ZelvoUtility/Text.h"

namespace Zelvo::Utility {
namespace {

// Hosts know a failed dereference by this place, so it does not follow the source.
constexpr wchar_t kHandleFile[] = L"include\\ZelvoUtility\\Handle";
constexpr int kHandleLine = 36;

constexpr wchar_t kCipherFile[] = L"AES";

RecursiveLock textLock;

}  // namespace

std::wstring Exception::Name() const
{
    return L"Zelvo::Exception";
}

void Exception::Print(std::wostream& out) const
{
    if (m_file && m_line > 0)
        out << m_file << L':' << std::to_wstring(m_line) << L": ";
    out << Name();
}

std::unique_ptr<Exception> Exception::Clone() const
{
    return std::make_unique<Exception>(*this);
}

void Exception::Throw() const
{
    throw Exception(*this);
}

const char* Exception::what() const noexcept
{
    const RecursiveLockGuard guard(textLock);
    try {
        if (m_text.empty()) {
            std::wostringstream out;
            Print(out);
            m_text = WStringToAnsi(out.str());
        }
    } catch (...) {
        m_text.clear();
    }
    return m_text.c_str();
}

// NOLINTBEGIN(bugprone-throw-keyword-missing): it takes the base initialisers for objects to throw
NullHandleException::NullHandleException() : ExceptionOf(kHandleFile, kHandleLine) {}

std::wstring NullHandleException::Name() const
{
    return L"Zelvo::NullHandleException";
}

AESEncryptException::AESEncryptException(int line) : ExceptionOf(kCipherFile, line) {}

std::wstring AESEncryptException::Name() const
{
    return L"Zelvo::AESEncryptException";
}

AESDecryptException::AESDecryptException(int line) : ExceptionOf(kCipherFile, line) {}

std::wstring AESDecryptException::Name() const
{
    return L"Zelvo::AESDecryptException";
}

// NOLINTEND(bugprone-throw-keyword-missing)

void ThrowNullHandle()
{
    throw NullHandleException();
}

}  // namespace Zelvo::Utility
