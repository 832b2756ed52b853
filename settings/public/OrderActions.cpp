#include "settings/public/OrderActions.h"

#include "ZelvoUtility/Lookup.h"

namespace {

constexpr std::pair<int, const wchar_t*> kActionNames[] = {
    {1, L"激活合约"},
    {2, L"激活价格"},
    {3, L"激活数量"},
    {4, L"设置对手价"},
    {5, L"设置挂单价"},
    {6, L"设置超价（超1、超2、超3循环）"},
    {7, L"增加下单数量"},
    {8, L"减少下单数量"},
    {9, L"期权认购沽切换"},
    {10, L"期权月份切换"},
    {11, L"期权行权价回平值"},
    {12, L"期权行权价变大切换"},
    {13, L"期权行权价变小切换"},
    {14, L"查询可开"},
    {15, L"发出报单(需确认)"},
    {16, L"发出报单(无需确认)"},
    {17, L"撤所有可撤委托"},
    {18, L"撤最近一条可撤委托"},
    {19, L"撤买单委托"},
    {20, L"撤卖单委托"},
    {21, L"一键平仓"},
    {22, L"一键锁仓(需确认)"},
    {23, L"一键反手(需确认)"},
    {24, L"设置最新价"},
    {25, L"一键锁仓(无需确认)"},
    {26, L"一键反手(无需确认)"},
};

}  // namespace

std::wstring GetQuickOrderActionName(int action)
{
    return Zelvo::Utility::Lookup(kActionNames, action, L"无");
}
