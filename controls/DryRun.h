// A scope in which a thread may look but change nothing that lasts. Free of Qt, for the service too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// While one lives on a thread, what it guards refuses there: the service's setters answer false and change
// nothing, and a message box answers IDCANCEL without being shown. Each tells the innermost scope what it
// refused, so that its owner can report a caller that should not have gone so far. Scopes nest.
class DryRun {
public:
    DryRun();
    DryRun(const DryRun&) = delete;
    DryRun& operator=(const DryRun&) = delete;
    ~DryRun();

    // For what is guarded: true, noting `what` and `about`, while a scope lives on this thread.
    static bool Refuses(std::wstring_view what, std::wstring_view about);

    // What was refused while this scope was the innermost one, in order: "what: about".
    const std::vector<std::wstring>& Refused() const { return m_refused; }

private:
    DryRun* m_outer;
    std::vector<std::wstring> m_refused;
};
