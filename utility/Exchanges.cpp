#include "ZelvoUtility/Exchanges.h"

#include "ZelvoUtility/Lookup.h"

namespace Zelvo::Utility {
namespace {

constexpr std::pair<std::wstring_view, std::wstring_view> kExchangeNames[] = {
    {L"SHFE", L"上期所"},
    {L"DCE", L"大商所"},
    {L"CZCE", L"郑商所"},
    {L"CFFEX", L"中金所"},
    {L"INE", L"INE"},
    {L"SHSE-A", L"沪A"},
    {L"SHSE-B", L"沪B"},
    {L"SZSE-A", L"深A"},
    {L"SZSE-B", L"深B"},
    {L"SZQQ-A", L"深圳个股期权"},
    {L"SHQQ-A", L"上海个股期权"},
    {L"CBOT", L"芝加哥期货交易所"},
    {L"CME", L"芝加哥商品交易所"},
    {L"COMEX", L"纽约商品交易所"},
    {L"NYMEX", L"纽约商业交易所"},
    {L"LME", L"伦敦金属交易所"},
    {L"LIFFE", L"伦敦国际金融交易所"},
    {L"EUREX", L"欧洲期货交易所"},
    {L"SGXQ", L"新加坡交易所"},
    {L"TOCOM", L"东京工业交易所"},
    {L"OSE", L"大阪证券交易所"},
    {L"HKEX", L"香港联合交易所"},
    {L"IPE", L"伦敦国际石油交易所"},
    {L"BMD", L"马来西亚交易所"},
    {L"NYBOT", L"纽约期货交易所"},
    {L"ICUS", L"美国洲际交易所"},
    {L"ICEU", L"欧洲洲际交易所"},
    {L"GFEX", L"广期所"},
};

}  // namespace

std::wstring GetExchangeDisplayName(std::wstring_view code)
{
    return std::wstring(Lookup(kExchangeNames, code, L"未知"));
}

}  // namespace Zelvo::Utility
