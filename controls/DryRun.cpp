/*
 * Links the scopes of each thread into a stack, whose top records refusals; scopes must therefore
 * end in reverse order of their creation.
 */
#include "controls/DryRun.h"

namespace {

thread_local DryRun* innermost = nullptr;

}  // namespace

DryRun::DryRun() : m_outer(innermost)
{
    innermost = this;
}

DryRun::~DryRun()
{
    innermost = m_outer;
}

bool DryRun::Refuses(std::wstring_view what, std::wstring_view about)
{
    if (!innermost)
        return false;
    std::wstring note(what);
    note.append(L": ").append(about);
    innermost->m_refused.push_back(std::move(note));
    return true;
}
