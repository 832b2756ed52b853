#include "settings/futures/DlgAutoChaseOrder.h"

#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/Text.h"
#include "controls/Edit.h"
#include "res/Templates.h"
#include "service/Keys.h"
#include "settings/futures/Scenes.h"
#include "settings/page/HostCalls.h"

using namespace Ids::Chase;
using namespace Key::Chase;
using namespace Zelvo::Utility;

namespace {

constexpr wchar_t kGap[] = L"重新下单与首次下单价格之差值";
constexpr wchar_t kQuotedPricesOnly[] = L"仅当用对手价,挂单价,最新价下单时进行自动追单";

constexpr int kPriceLimitCode = 'i';
constexpr Choice kPriceTypes[] = {{'1'}, {'5'}, {'4'}, {kPriceLimitCode}};

constexpr SpinField kNumbers[] = {
    {IDC_TICKS, IDC_TICKS_SPIN, kTicks, 1, {-100, 100}, kSpinSigned, L"自动追单调整价位", L"个价位"},
    {IDC_SECONDS, IDC_SECONDS_SPIN, kSeconds, 1, {1, 100}, kSpinUnsigned, L"追单触发时间", L"秒"},
    {IDC_REPEATS, IDC_REPEATS_SPIN, kRepeats, 3, {1, 100}, kSpinUnsigned, L"重复追加次数", L"次"},
    {IDC_GAP, IDC_GAP_SPIN, kGap, 10, {0, 100}, kSpinUnsigned, L"重新下单与首次下单价格之差", L"个价位"},
};

constexpr struct {
    int id;
    const wchar_t* whenEmpty;
    const wchar_t* whenBelowOne;
} kRequired[] = {
    {IDC_SECONDS, L"请输入追单触发时间（>=1秒）！", L"追单触发时间应（>=1秒）！"},
    {IDC_REPEATS, L"请输入重复追加次数（>=1次）！", L"重复追加次数应>=1次！"},
};

}  // namespace

CDlgAutoChaseOrder::CDlgAutoChaseOrder(QWidget* parent, PageEnvironment& environment)
    : CMarketPage(Templates::kChase, parent, environment)
{
    m_form.Add(kScenes);
    m_form.Add(ChoiceField{IDC_PRICE_TYPE, kPriceType, '1', kPriceTypes});
    m_form.Withhold(IDC_PRICE_TYPE, kPriceLimitCode, IsRestrictedVariant());
    m_form.Add(kNumbers);
    m_form.Add(CheckField{IDC_CHECK_GAP, L"是否检查重新下单与首次下单价格之差值", true});
    OnSceneClicked(*this, kScenes, [this] { UpdateControlState(); });
    SetChecked(IDC_QUOTED_PRICES_ONLY, true);
}

bool CDlgAutoChaseOrder::CheckParam()
{
    for (const auto& field : kRequired) {
        if (const CZvEdit2& edit = Edit(field.id); edit.isEnabled() && edit.GetInt() < 1)
            return Refuse(edit.GetText().empty() ? field.whenEmpty : field.whenBelowOne, field.id);
    }
    return ParamSettingDlg::CheckParam();
}

// The price adjustment follows the scenes alone: it applies to a limit price as well.
void CDlgAutoChaseOrder::UpdateControlState()
{
    EnableItems({IDC_PRICE_TYPE, IDC_TICKS, IDC_TICKS_SPIN, IDC_SECONDS, IDC_SECONDS_SPIN, IDC_REPEATS,
                 IDC_REPEATS_SPIN, IDC_CHECK_GAP, IDC_GAP, IDC_GAP_SPIN},
                IsAnySceneTicked(*this));
}

void CDlgAutoChaseOrder::SaveSettings()
{
    Json::Value section;
    m_form.Store(section);
    JsonSlot(section, kQuotedPricesOnly) = true;
    CarryOver(section, kEnabled);

    const auto saved = [&](const wchar_t* key) { return JsonGetInt(section, key, 0); };
    const std::wstring scenes = ListTickedScenes(*this);
    const std::wstring details =
        FormatString(L"%d|%d|%d|%d|%d|%d|%d", saved(kPriceType), saved(kTicks), saved(kSeconds), saved(kRepeats),
                     IsChecked(IDC_CHECK_GAP), saved(kGap), IsChecked(IDC_QUOTED_PRICES_ONLY));
    ReportUsage({{L"jysz20", scenes}, {L"jysz21", scenes.empty() ? L"" : details}});
    WriteSectionIfCurrent(section);
    ChangeLogRecord(L"自动追单参数设置 - " + m_title, section);
}

std::wstring CDlgAutoChaseOrder::TitleFor(std::wstring_view market) const
{
    return std::wstring(market) + L"交易自动追单设置";
}
