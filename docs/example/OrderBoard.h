// Another component of the trading client, which uses the trade parameters.
#pragma once

#include <string>

#include "ZelvoInterface/PlatformI.h"
#include "ZelvoInterface/ZVTConfigI.h"

class OrderBoard {
public:
    explicit OrderBoard(Zelvo::Interface::PlatformI& platform);

    // Settings of futures, as the user has them, else as the installation ships them.
    std::string DescribeDefaults() const;
    bool MaySend(const Zelvo::Interface::AccountContext& account, const Zelvo::Interface::HostOrderRecord& order,
                 HWND window) const;

private:
    Zelvo::Handle<Zelvo::Interface::ZVTConfigI> m_config;
};
