/*
 * Sets how a large order is split, at random between two sizes or into fixed parts, and stores
 * that under m_title. Tables name the controls, keys, fallbacks and checks, and the methods walk
 * them. The constructor binds the controls, LoadSettings fills them and enables them by the ticked
 * scenes, CheckParam refuses bad numbers, and SaveSettings builds the section anew. The intervals
 * and the type bypass m_form, so loading and saving handle them by hand and must stay in step.
 */
#include "settings/futures/DlgAutoSplitOrder.h"

#include <algorithm>

#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/Numbers.h"
#include "controls/Edit.h"
#include "controls/Labels.h"
#include "res/Templates.h"
#include "service/Keys.h"
#include "settings/futures/Scenes.h"
#include "settings/page/HostCalls.h"

using namespace Ids::Split;
using namespace Key::Split;
using namespace Zelvo::Utility;

namespace {

constexpr wchar_t kShortestInterval[] = L"拆单间隔时间频率最小值";

constexpr CheckField kSplitScenes[] = {kBoardScene, kQuickScene, {IDC_CONDITION_ORDERS, L"条件单下单", false}};

// The position is the stored type.
constexpr int kTypeRadios[] = {IDC_RANDOM, IDC_FIXED, IDC_RATIO};

constexpr Range kLots = {0, 9999};
// All five fall back to 300, which passes each comparison in kRequirements, as 300 <= 300 and 300
// >= 300.
constexpr SpinField kCounts[] = {
    {IDC_RANDOM_THRESHOLD, IDC_RANDOM_THRESHOLD_SPIN, kRandomThreshold, 300, kLots, kSpinSigned,
     L"触发随机拆单的下单手数"},
    {IDC_RANDOM_LEAST, IDC_RANDOM_LEAST_SPIN, kRandomLeast, 300, kLots, kSpinSigned, L"随机拆单的最小下单手数"},
    {IDC_RANDOM_MOST, IDC_RANDOM_MOST_SPIN, kRandomMost, 300, kLots, kSpinSigned, L"随机拆单的最大下单手数"},
    {IDC_FIXED_THRESHOLD, IDC_FIXED_THRESHOLD_SPIN, kFixedThreshold, 300, kLots, kSpinSigned,
     L"触发固定拆单的下单手数"},
    {IDC_FIXED_VOLUME, IDC_FIXED_VOLUME_SPIN, kFixedVolume, 300, kLots, kSpinSigned, L"固定拆单手数"},
};

// The proportional form is hidden, so its counts are never loaded or entered.
constexpr const wchar_t* kRatioCounts[] = {L"比例拆单大于", L"比例拆单每次的手数"};

constexpr double kIntervalStep = 0.1;
// `decimals` sets how the edit shows the number, both on loading and after an arrow. Saving reads
// the edit back, so a stored value with more digits is saved as it was shown.
constexpr struct Interval {
    int editId;
    int spinId;
    const wchar_t* key;
    double fallback;
    int decimals;
} kIntervals[] = {
    {IDC_RANDOM_INTERVAL, IDC_RANDOM_INTERVAL_SPIN, kRandomInterval, 3.0, 1},
    {IDC_FIXED_INTERVAL, IDC_FIXED_INTERVAL_SPIN, kFixedInterval, 3.0, 1},
    {IDC_RATIO_INTERVAL, IDC_RATIO_INTERVAL_SPIN, L"比例拆分发出指令分间隔频率", 0.5, 2},
};

// The pieces read as one sentence around the edits, for shares: 如果下单股数大于 300 股时,以最少 300 股,最多 300
// 股.
constexpr struct {
    int id;
    const wchar_t* ofShares;
    const wchar_t* ofContracts;
} kWording[] = {
    {IDC_RANDOM_IF, L"如果下单股数大于", L"如果下单张数大于"},
    {IDC_FIXED_IF, L"如果下单股数大于", L"如果下单张数大于"},
    {IDC_RANDOM_THRESHOLD_UNIT, L"股时,以最少", L"张时,以最少"},
    {IDC_RANDOM_LEAST_UNIT, L"股,最多", L"张,最多"},
    {IDC_RANDOM_MOST_UNIT, L"股", L"张"},
    {IDC_FIXED_THRESHOLD_UNIT, L"股时,以每次", L"张时,以每次"},
    {IDC_FIXED_VOLUME_UNIT, L"股,间隔", L"张,间隔"},
};

enum class Rule { Filled, AtMost, AtLeast, LongEnough };

// In the order in which they are checked: both forms, whichever is chosen.
constexpr struct Requirement {
    // `otherId` matters for AtMost and AtLeast, and is 0 where a row leaves it out. The Filled
    // rows come before the comparisons that use their edits, so a blank is reported as missing and
    // not as a wrong size. With a threshold of 300, a least of 100 and a most of 80, the first row
    // to fail is AtLeast, since 80 < 100.
    int id;
    Rule rule;
    const wchar_t* complaint;
    int otherId;
} kRequirements[] = {
    {IDC_FIXED_THRESHOLD, Rule::Filled, L"请输入触发固定拆单的下单手数！"},
    {IDC_FIXED_VOLUME, Rule::Filled, L"请输入固定拆单手数！"},
    {IDC_FIXED_VOLUME, Rule::AtMost, L"固定拆单手数应<=下单手数！", IDC_FIXED_THRESHOLD},
    {IDC_FIXED_INTERVAL, Rule::Filled, L"请输入固定拆单间隔时间（>=0.1秒）！"},
    {IDC_FIXED_INTERVAL, Rule::LongEnough, L"固定拆单间隔时间应（>=0.1秒）！"},
    {IDC_RANDOM_THRESHOLD, Rule::Filled, L"请输入触发随机拆单的下单手数！"},
    {IDC_RANDOM_LEAST, Rule::Filled, L"请输入触发随机拆单的最小下单手数！"},
    {IDC_RANDOM_LEAST, Rule::AtMost, L"随机拆单的最小下单手数应<=触发随机拆单的下单手数！", IDC_RANDOM_THRESHOLD},
    {IDC_RANDOM_MOST, Rule::Filled, L"请输入触发随机拆单的最大下单手数！"},
    {IDC_RANDOM_MOST, Rule::AtMost, L"随机拆单的最大下单手数应<=触发随机拆单的下单手数！", IDC_RANDOM_THRESHOLD},
    {IDC_RANDOM_MOST, Rule::AtLeast, L"最大拆单手数应介于【最小拆单手数】与【下单手数】之间！", IDC_RANDOM_LEAST},
    {IDC_RANDOM_INTERVAL, Rule::Filled, L"请输入随机拆单间隔时间（>=0.1秒）！"},
    {IDC_RANDOM_INTERVAL, Rule::LongEnough, L"随机拆单间隔时间应（>=0.1秒）！"},
};

bool IsMet(const CUnifyFontDlg2& page, const Requirement& requirement)
{
    const auto& edit = page.Item<CZvEdit2>(requirement.id);
    switch (requirement.rule) {
    case Rule::AtMost: return edit.GetInt() <= page.Item<CZvEdit2>(requirement.otherId).GetInt();
    case Rule::AtLeast: return edit.GetInt() >= page.Item<CZvEdit2>(requirement.otherId).GetInt();
    case Rule::LongEnough: return GetEditDouble(edit) >= 0.1;
    case Rule::Filled: break;
    }
    return !edit.GetText().empty();
}

}  // namespace

CDlgAutoSplitOrder::CDlgAutoSplitOrder(QWidget* parent, PageEnvironment& environment)
    : CMarketPage(Templates::kSplit, parent, environment)
{
    m_form.Add(kSplitScenes);
    m_form.Add(kCounts);

    for (const Interval& interval : kIntervals) {
        CZvEdit2& edit = Edit(interval.editId);
        edit.SetStyle(kEditBesideSpin | kEditDecimal);
        // `interval` refers to an entry of the static table, so the handler can use it after the
        // loop has ended. m_shortestInterval is read at each click, as it is not loaded yet here.
        // With a shortest of 0.5, a step down from 3.0 gives 2.9, while one from 0.5 gives 0.4 and
        // is held at 0.5.
        On(Item<CZvSpin2>(interval.spinId), &CZvSpin2::deltaPos, [this, &edit, &interval](int steps) {
            const double stepped = GetEditDouble(edit) + steps * kIntervalStep;
            edit.SetText(DoubleToString(std::max(m_shortestInterval, stepped), interval.decimals));
        });
    }
    OnSceneClicked(*this, kSplitScenes, [this] { UpdateControlState(); });
}

bool CDlgAutoSplitOrder::CheckParam()
{
    for (const Requirement& requirement : kRequirements) {
        // The edits are disabled while no scene is ticked, so numbers that are not in use, even
        // blank ones, do not block the page.
        if (Item(requirement.id).isEnabled() && !IsMet(*this, requirement))
            return Refuse(requirement.complaint, requirement.id);
    }
    return ParamSettingDlg::CheckParam();
}

void CDlgAutoSplitOrder::LoadSettings(bool restore)
{
    const Json::Value section = SectionToShow(m_title, restore);
    ApplyMarketWording();
    m_form.Load(section);
    const int type = JsonGetInt(section, kType, 0);
    // 0 is random and 1 is fixed. Any other number falls to IDC_RATIO, so an unknown type cannot
    // index past kTypeRadios.
    SetChecked(type == 0 || type == 1 ? kTypeRadios[type] : IDC_RATIO, true);
    m_shortestInterval = JsonGetDouble(section, kShortestInterval, 0.0);
    for (const Interval& interval : kIntervals)
        Edit(interval.editId)
            .SetText(DoubleToString(JsonGetDouble(section, interval.key, interval.fallback), interval.decimals));
    UpdateControlState();
}

// Both forms, the hidden one included, with every number and arrow.
void CDlgAutoSplitOrder::UpdateControlState()
{
    const bool enabled = IsAnySceneTicked(*this, kSplitScenes);
    EnableItems({IDC_RANDOM, IDC_FIXED}, enabled);
    // Walks the template and not a list of ids, so an edit or arrow added there follows the scenes
    // without a change here.
    for (const ControlTemplate& row : Templates::kSplit.controls) {
        if (row.kind == ControlKind::Edit || row.kind == ControlKind::Spin)
            Item(row.id).setEnabled(enabled);
    }
}

void CDlgAutoSplitOrder::SaveSettings()
{
    // Starts empty, so a key that is not put in below is missing from what is written.
    Json::Value section;
    m_form.Store(section);
    for (const Interval& interval : kIntervals)
        JsonSlot(section, interval.key) = GetEditDouble(Edit(interval.editId));
    for (const wchar_t* key : kRatioCounts)
        JsonSlot(section, key) = 0;
    for (int type = 0; type < std::ssize(kTypeRadios); ++type) {
        if (IsChecked(kTypeRadios[type]))
            JsonSlot(section, kType) = type;
    }
    // The quick scene is hidden for securities, but m_form stores it all the same, so its key is
    // taken out again.
    if (IsFor(Market::kSecurities))
        section.removeMember(Zelvo::Platform::ToUtf8(kQuickScene.key));
    CarryOver(section, kShortestInterval);

    WriteSectionIfCurrent(section);
    ChangeLogRecord(L"自动拆单参数设置 - " + m_title, section);
}

std::wstring CDlgAutoSplitOrder::TitleFor(std::wstring_view market) const
{
    return std::wstring(market) + L"交易自动拆单设置";
}

void CDlgAutoSplitOrder::ApplyMarketWording()
{
    const bool shares = IsFor(Market::kSecurities);
    // Other markets keep the wording of the template.
    if (!shares && !IsFor(Market::kStockOptions))
        return;
    ShowItems({IDC_QUICK_ORDERS}, !shares);
    for (const auto& label : kWording)
        Item<CZvStatic2>(label.id).SetText(shares ? label.ofShares : label.ofContracts);
}
