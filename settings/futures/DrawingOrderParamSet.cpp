/*
 * Binds two lists and four switches to the drawing section through tables of fields. The
 * constructor adds the tables and puts warnings on the two switches that drop a confirmation.
 * Opening and restoring share one load, and saving logs the result of the section's update.
 */
#include "settings/futures/DrawingOrderParamSet.h"

#include "res/Ids.h"
#include "res/Templates.h"
#include "service/Keys.h"
#include "settings/page/HostCalls.h"
#include "settings/page/RiskWarning.h"

using namespace Ids::Drawing;

namespace {

// Stored documents may have it, and then keep it, but the list does not offer it.
constexpr int kCounterpartyPlusTwo = '3';

// The first price type brings its own text; the others get theirs from their code when the list is
// filled.
constexpr Choice kPriceTypes[] = {{'0', L"画线价（触发价）"}, {'1'}, {'2'}};
constexpr Choice kValidities[] = {{'3', L"当日有效"}, {'5', L"永久有效"}};

constexpr ChoiceField kLists[] = {
    {IDC_PRICE_TYPE, L"画线下单价格类别", '1', kPriceTypes},
    {IDC_VALIDITY, L"画线下单有效时长", '3', kValidities},
};

constexpr CheckField kSwitches[] = {
    {IDC_DEFAULT_VOLUME, Key::Drawing::kDefaultVolume, false},
    {IDC_AUTO_STOP, L"画线下单自动止损", false},
    {IDC_ORDER_UNCONFIRMED, L"画线下单无需确认", false},
    {IDC_DRAG_UNCONFIRMED, L"持仓线拖动止损止盈线无需确认", false},
};

// Each id here must also stand in kSwitches, which binds the same box to its key.
constexpr RiskSwitch kRisks[] = {
    {IDC_ORDER_UNCONFIRMED,
     L"启动「画线下单无需确认」后，画线下单以及通过拖动条件单线改单时将跳过二次确认，直接生成/修改条件单。",
     L"1、操作前请仔细核对合约名称、价格、数量等下单参数；",
     L"2、因参数设置错误、误拖动条件单线等失误造成的损失，由用户自行承担。"},
    {IDC_DRAG_UNCONFIRMED,
     L"启动「持仓线拖动止损止盈线无需确认」后，拖动持仓线设置止损止盈以及拖动止损止盈线改单时将跳过二次确认，直接生成/"
     L"修改止损止盈单。",
     L"1、操作前请仔细核对合约名称、止损价/止盈价、方向等止损止盈参数；",
     L"2、因选错持仓线、误拖动持仓线/止损止盈线等失误造成的损失，由用户自行承担。"},
};

}  // namespace

CDrawingOrderParamSet::CDrawingOrderParamSet(QWidget* parent, PageEnvironment& environment)
    : ParamSettingDlg(Templates::kDrawing, parent, environment)
{
    m_form.Add(kLists);
    // Without this a stored '3' would count as unlisted and show the first choice. Withheld, it
    // leaves the list without a selection, and Store then skips the key.
    m_form.Withhold(IDC_PRICE_TYPE, kCounterpartyPlusTwo);
    m_form.Add(kSwitches);
    GuardWithWarnings(*this, kRisks);
}

bool CDrawingOrderParamSet::ShowHelp()
{
    return OpenHelpLink(L"画线下单设置说明链接");
}

void CDrawingOrderParamSet::LoadSettings(bool restore)
{
    m_form.Load(SectionToShow(Section::kDrawing, restore));
}

void CDrawingOrderParamSet::SaveSettings()
{
    ChangeLogRecord(std::wstring(L"参数设置 - ") + Section::kDrawing, UpdateSection(Section::kDrawing, m_form));
}
