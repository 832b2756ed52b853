// Faults of the environment or of the program. What a user does wrong is never an exception.
#pragma once

#include <exception>
#include <iosfwd>
#include <memory>
#include <string>

namespace Zelvo::Utility {

class Exception : public virtual std::exception {
public:
    // `file` is a literal or null; a line of 0 or less is none.
    Exception(const wchar_t* file, int line) : m_file(file), m_line(line) {}

    virtual std::wstring Name() const;
    // "<file>:<line>: <name>", or the name alone.
    virtual void Print(std::wostream& out) const;
    virtual std::unique_ptr<Exception> Clone() const;
    [[noreturn]] virtual void Throw() const;

    // The printed text, built once; empty when that fails. Any thread may call.
    const char* what() const noexcept override;

private:
    const wchar_t* m_file;
    int m_line;
    mutable std::string m_text;
};

// Gives a subclass the Clone and Throw of its own type.
template <class Derived>
class ExceptionOf : public Exception {
public:
    using Exception::Exception;

    std::unique_ptr<Exception> Clone() const override { return std::make_unique<Derived>(Self()); }
    [[noreturn]] void Throw() const override { throw Derived(Self()); }

private:
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

class NullHandleException : public ExceptionOf<NullHandleException> {
public:
    NullHandleException();
    std::wstring Name() const override;
};

// For these two the line tells which step of the cipher failed.
class AESEncryptException : public ExceptionOf<AESEncryptException> {
public:
    explicit AESEncryptException(int line);
    std::wstring Name() const override;
};

class AESDecryptException : public ExceptionOf<AESDecryptException> {
public:
    explicit AESDecryptException(int line);
    std::wstring Name() const override;
};

}  // namespace Zelvo::Utility
