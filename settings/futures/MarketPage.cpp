/*
 * Carries a section's title from Init to loading and saving. Init sets the title before it loads,
 * and a write goes ahead only when TitleFor gives that title for one of the markets.
 */
#include "settings/futures/MarketPage.h"

#include <algorithm>

#include "ZelvoUtility/JsonHelpers.h"
#include "service/Keys.h"

using namespace Zelvo::Utility;

void CMarketPage::Init(std::wstring_view title)
{
    m_title = title;
    LoadSettings(false);
}

bool CMarketPage::IsForAnyMarket() const
{
    using namespace Market;
    constexpr const wchar_t* kMarkets[] = {kFutures, kStockOptions, kSecurities, kGold, kForeign, kArbitrage};
    return std::ranges::any_of(kMarkets, [this](const wchar_t* market) { return IsFor(market); });
}

void CMarketPage::WriteSectionIfCurrent(const Json::Value& section)
{
    if (IsForAnyMarket())
        WriteSection(m_title, section);
}

void CMarketPage::CarryOver(Json::Value& section, std::wstring_view key) const
{
    // Reads what is stored now, so a member must be carried over before the section is replaced.
    const Json::Value stored = ReadSection(m_title);
    if (const Json::Value* member = JsonFind(stored, key))
        JsonSlot(section, key) = *member;
}
