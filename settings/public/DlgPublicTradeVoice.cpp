#include "settings/public/DlgPublicTradeVoice.h"

#include <algorithm>

#include <QPainter>
#include <QScrollBar>
#include <QTimeEdit>

#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/Numbers.h"
#include "ZelvoUtility/Text.h"
#include "controls/Dpi.h"
#include "controls/Edit.h"
#include "controls/ListBoxes.h"
#include "controls/Shell.h"
#include "controls/Skin.h"
#include "kernel/Getters.h"
#include "kernel/Theme.h"
#include "platform/Files.h"
#include "platform/Sound.h"
#include "res/Ids.h"
#include "res/Templates.h"

using namespace Ids::Sound;
using namespace Zelvo;
using namespace Zelvo::Kernel;
using namespace Zelvo::Utility;

namespace {

constexpr wchar_t kSection[] = L"公共参数交易声音设置";
constexpr wchar_t kEnabled[] = L"用声音提示";
constexpr wchar_t kEventList[] = L"声音事件";
constexpr wchar_t kEventName[] = L"事件";
constexpr wchar_t kEventFile[] = L"声音对应文件";
constexpr wchar_t kEventTime[] = L"触发时间";
constexpr wchar_t kEventSounds[] = L"启用声音";

constexpr int kFirstTimedEvent = 10;
constexpr wchar_t kTimedText[] = L"指定时间";
constexpr wchar_t kTimedDescription[] = L"在指定的时间发出提示，可用来提示即将开盘、即将收盘等事件";

constexpr struct {
    const wchar_t* name;
    const wchar_t* description = kTimedDescription;
} kEvents[CDlgPublicTradeVoice::kEventCount] = {
    {L"下单成功", L"下单成功时发出提示"},
    {L"下单失败", L"下单失败时发出提示"},
    {L"撤单成功", L"撤单成功时发出提示"},
    {L"撤单失败", L"撤单失败时发出提示"},
    {L"成交", L"有成交时发出提示"},
    {L"开始交易", L"市场开始交易时发出提示"},
    {L"停止交易", L"市场停止交易时发出提示"},
    {L"止损触发", L"止损触发时发出提示"},
    {L"止盈触发", L"止盈触发时发出提示"},
    {L"条件单触发", L"条件单触发时发出提示"},
    {L"指定时间1"},
    {L"指定时间2"},
    {L"指定时间3"},
    {L"指定时间4"},
};

constexpr int kRowHeight = 24;

bool IsTimed(int event)
{
    return event >= kFirstTimedEvent;
}

// Null when the list has no element of that name.
const Json::Value* FindEvent(const Json::Value& list, std::wstring_view name)
{
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const Json::Value& event) { return JsonGetString(event, kEventName) == name; });
    return list.isArray() && found != list.end() ? &*found : nullptr;
}

QTime ParseTime(const std::wstring& text)
{
    const auto field = [&](int number, int maximum) {
        wchar_t digits[16];
        GetDelimitedField(text.c_str(), digits, number, L':');
        return std::clamp(StringToInt(digits), 0, maximum);
    };
    return {field(1, 23), field(2, 59), field(3, 59)};
}

}  // namespace

void CControlSet::SetItems(const CUnifyFontDlg2& parent, std::initializer_list<int> ids)
{
    m_items.clear();
    for (const int id : ids)
        m_items.push_back(&parent.Item(id));
}

void CControlSet::SetVisible(bool visible) const
{
    for (QWidget* item : m_items)
        item->setVisible(visible);
}

CDlgPublicTradeVoice::CDlgPublicTradeVoice(QWidget* parent, PageEnvironment& environment)
    : ParamSettingDlg(Templates::kSound, parent, environment), m_list(Item<CCheckListBoxEx>(IDC_EVENTS))
{
    for (int event = 0; event < kEventCount; ++event)
        m_list.AddRow(IsTimed(event) ? kTimedText : kEvents[event].name, ScaleXRounded(kRowHeight));
    m_fileRow.SetItems(*this, {IDC_FILE_LABEL, IDC_FILE, IDC_BROWSE, IDC_PREVIEW});
    m_timeRow.SetItems(*this, {IDC_TIME_LABEL, IDC_TIME});
    m_form.EnableWhen({IDC_ENABLED}, {IDC_EVENTS, IDC_FILE, IDC_BROWSE, IDC_PREVIEW, IDC_TIME});

    OnClicked(IDC_ENABLED, [this] { OnBnClickedUseSound(); });
    On(m_list, &QListWidget::itemSelectionChanged, [this] { OnSelChangeEventList(); });
    On(*m_list.verticalScrollBar(), &QScrollBar::valueChanged, [this] { update(); });
}

CDlgPublicTradeVoice::~CDlgPublicTradeVoice()
{
    StopPreview();
}

void CDlgPublicTradeVoice::RestoreDefaults()
{
    LoadSettings(JsonAt(Defaults(), kSection));
}

void CDlgPublicTradeVoice::OnInitDialog()
{
    ReloadSettings();
    ApplyTheme();
}

// What the service answers for the section; a restore takes the installation's alone.
void CDlgPublicTradeVoice::ReloadSettings()
{
    LoadSettings(ReadSection(kSection));
}

void CDlgPublicTradeVoice::OnCommand(int id)
{
    if (id == IDC_BROWSE)
        OnBnClickedBrowse();
    else if (id == IDC_PREVIEW)
        OnBnClickedPreview();
}

void CDlgPublicTradeVoice::LoadSettings(const Json::Value& section)
{
    m_current = -1;
    m_events = {};
    for (int event = 0; event < kEventCount; ++event) {
        if (const Json::Value* stored = FindEvent(JsonAt(section, kEventList), kEvents[event].name)) {
            m_events[event] = {.file = JsonGetString(*stored, kEventFile), .time = JsonGetString(*stored, kEventTime)};
            m_list.SetCheck(event, JsonGetBool(*stored, kEventSounds, false));
        }
    }
    SetChecked(IDC_ENABLED, JsonGetBool(section, kEnabled, false));
    OnBnClickedUseSound();
}

void CDlgPublicTradeVoice::SaveSettings()
{
    StoreCurrentEvent();
    Json::Value list;
    for (int event = 0; event < kEventCount; ++event) {
        Json::Value& stored = list.append(Json::objectValue);
        JsonSlot(stored, kEventName) = JsonString(kEvents[event].name);
        JsonSlot(stored, kEventFile) = JsonString(m_events[event].File());
        JsonSlot(stored, kEventSounds) = m_list.GetCheck(event);
        if (IsTimed(event))
            JsonSlot(stored, kEventTime) = JsonString(m_events[event].time);
    }
    // Key by key, as the section has further members that belong to other components.
    WriteKey(kSection, kEventList, list);
    WriteKey(kSection, kEnabled, IsChecked(IDC_ENABLED));
}

void CDlgPublicTradeVoice::ApplyTheme()
{
    COLORREF normal = CZVTCtrlConfig2::m_sclrPopDlgText;
    COLORREF selected = normal;
    GetThemeColor(&normal, L"树型控件根节点文字颜色");
    GetThemeColor(&selected, L"树型控件根节点选中项文字颜色");
    m_list.SetTextColors(normal, selected);
    m_descriptionFont = ToQFont(GetCommonTextFont(), GetDpiScaleX());
}

void CDlgPublicTradeVoice::OnSelChangeEventList()
{
    StoreCurrentEvent();
    m_current = m_list.GetCurSel();
    update();
    Edit(IDC_FILE).SetText(m_current < 0 ? L"" : m_events[m_current].File());
    m_fileRow.ShowAll();
    if (IsTimed(m_current)) {
        Item<QTimeEdit>(IDC_TIME).setTime(ParseTime(m_events[m_current].time));
        m_timeRow.ShowAll();
    } else {
        m_timeRow.HideAll();
    }
}

void CDlgPublicTradeVoice::OnBnClickedUseSound()
{
    m_list.SetCurSel(IsChecked(IDC_ENABLED) ? 0 : -1);
    OnSelChangeEventList();
}

void CDlgPublicTradeVoice::OnBnClickedBrowse()
{
    const auto path = ChooseFileToOpen(
        *this,
        {.title = L"选择提示声音", .filter = L"声音文件(*.wav)", .folder = L".\\", .file = Edit(IDC_FILE).GetText()});
    if (!path)
        return;
    Edit(IDC_FILE).SetText(*path);
    if (m_current >= 0)
        m_events[m_current].file = *path;
}

void CDlgPublicTradeVoice::OnBnClickedPreview()
{
    const std::wstring path = Edit(IDC_FILE).GetText();
    if (!Platform::IsFile(path))
        return ShowNotice(L"指定的声音文件不存在。  ");
    m_previewed = true;
    Json::Value request;
    request["SoundPath"] = JsonString(path);
    if (const auto frame = GetUIFrameSvc())
        frame->PlaySound(request);
}

void CDlgPublicTradeVoice::StoreCurrentEvent()
{
    if (m_current < 0)
        return;
    const std::wstring typed = Edit(IDC_FILE).GetText();
    m_events[m_current].typedFile = Platform::IsFile(typed) ? typed : L"";
    if (IsTimed(m_current)) {
        const QTime time = Item<QTimeEdit>(IDC_TIME).time();
        m_events[m_current].time = FormatString(L"%d:%02d:%02d", time.hour(), time.minute(), time.second());
    }
}

// The sound that is playing may be someone else's, unless this page has started one.
void CDlgPublicTradeVoice::StopPreview() const
{
    if (m_previewed)
        Platform::StopSound();
}

void CDlgPublicTradeVoice::hideEvent(QHideEvent*)
{
    StopPreview();
}

// The description of the selected event stands level with its row.
void CDlgPublicTradeVoice::paintEvent(QPaintEvent*)
{
    QRect frame = m_list.geometry();
    frame.setLeft(frame.right() + 1 + ScaleXRounded(9));
    frame.setRight(Item(IDC_PREVIEW).geometry().right());
    QPainter painter(this);
    DrawFrame(painter, frame, ToQColor(CZVTCtrlConfig2::m_sclrBorder2));
    if (m_current < 0)
        return;

    const QRect row = m_list.visualItemRect(m_list.item(m_current));
    const QRect band(frame.left() + ScaleXRounded(12), frame.top() + 1 + row.top(), frame.width(), row.height());
    painter.setClipRect(frame);
    painter.setFont(m_descriptionFont);
    painter.setPen(QColor(95, 95, 95));
    painter.drawText(band, Qt::AlignVCenter | Qt::TextSingleLine, ToQString(kEvents[m_current].description));
}
