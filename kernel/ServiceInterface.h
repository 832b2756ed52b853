#pragma once

#include "ZelvoInterface/ServiceInterfaceI.h"

namespace Zelvo::Kernel {

// The base of a service. Whoever holds a Platform::NamedEvent named by the service's key learns from it
// that the object is gone.
class ServiceInterface : public virtual Interface::ServiceInterfaceI {
public:
    ServiceInterface(std::wstring name, int id) : m_name(std::move(name)), m_id(id) {}
    ~ServiceInterface() override;

    std::wstring GetName() const override { return m_name; }
    std::wstring GetKey() const final;
    int GetId() const override { return m_id; }
    Interface::StringMap GetProperties() const override { return MakeProperties(); }
    void Start() override {}
    void Stop() override {}

protected:
    virtual Interface::StringMap MakeProperties() const { return {}; }

private:
    std::wstring m_name;
    int m_id;
};

}  // namespace Zelvo::Kernel
