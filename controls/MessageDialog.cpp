/*
 * Builds a message box whose window is fitted to its content. The text is laid out and measured in
 * a document before the view shows it; the window's size follows from the rectangles of text and
 * icon, and the buttons are placed from the window's right edge. Each of these steps reads what
 * the one before has set, so their order is fixed. The id of the command that closes the box
 * becomes its answer.
 */
#include "controls/MessageDialog.h"

#include <algorithm>

#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QtMath>

#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/Lookup.h"
#include "ZelvoUtility/Text.h"
#include "controls/Dpi.h"
#include "controls/Skin.h"

using namespace Zelvo::Utility;

namespace {

// Has no size and no controls, as the constructor works out both.
constexpr DialogTemplate kEmptyBox = {IDC_STATIC, DialogKind::Popup, 0, 0};

// In pixels at 96 DPI.
constexpr int kMargin = 20;
constexpr int kIconSide = 30;
constexpr int kNarrowestText = 220;
constexpr int kWidestText = 620;
constexpr int kTallestText = 360;
constexpr QSize kButtonSize = {84, 26};
constexpr int kTabStop = 4;  // in average characters of the box's font

constexpr unsigned kIconBits = 0xF0;

struct Icon {
    QRgb color = 0;  // 0 is the accent
    const char* sign = "";
};
constexpr std::pair<unsigned, Icon> kIcons[] = {{MB_ICONERROR, {0xD13438, "×"}},
                                                {MB_ICONQUESTION, {0, "?"}},
                                                {MB_ICONWARNING, {0xE08A00, "!"}},
                                                {MB_ICONINFORMATION, {0, "i"}}};

constexpr std::pair<int, const wchar_t*> kButtonTexts[] = {
    {IDOK, L"确定"}, {IDCANCEL, L"取消"}, {IDYES, L"是"}, {IDNO, L"否"}};

QTextCharFormat FormatOf(const Json::Value& paragraph)
{
    LOGFONTW font = CZVTCtrlConfig2::m_hFontPopupDlg;
    const int size = JsonGetInt(paragraph, L"Size", 0);
    // A size from the paragraph is taken as it stands, so 20 stays 20 at any DPI. Only the
    // configured default is scaled.
    font.lfHeight = size != 0 ? size : ScaleYValue(font.lfHeight);
    font.lfWeight = JsonGetInt(paragraph, L"Weight", FW_NORMAL);
    // The configured face is its own fallback, so a paragraph without "Fonts" keeps it.
    CopyWideStringBounded(font.lfFaceName, JsonGetString(paragraph, L"Fonts", font.lfFaceName));

    QTextCharFormat format;
    format.setFont(ToQFont(font, 1.0));
    format.setForeground(ToQColor(JsonGetInt(paragraph, L"Color", 0)));
    return format;
}

void Fill(QTextDocument& document, const MessageBoxRequest& request)
{
    QTextCursor cursor(&document);
    QTextBlockFormat spacing;
    spacing.setLineHeight(ScaleYValue(4), QTextBlockFormat::LineDistanceHeight);
    // Set before any text, because each block inserted later takes over the format of the block
    // before it.
    cursor.setBlockFormat(spacing);

    // Plain text is used only without paragraphs, and the loop below makes no rounds over a null
    // value.
    if (request.paragraphs.isNull())
        cursor.insertText(ToQString(request.text));
    bool onNewLine = true;
    for (const Json::Value& paragraph : request.paragraphs) {
        // A text that ends with a line break has already opened the next block, and another would
        // show as an empty line. ZVUI_MsgBoxEx joins its plain text by the same rule, so the two
        // should change together.
        if (!onNewLine)
            cursor.insertBlock();
        const std::wstring text = JsonGetString(paragraph, L"text");
        cursor.insertText(ToQString(text), FormatOf(paragraph));
        onNewLine = EndsWithLineBreak(text);
    }
    // Empty lines set a text off from what follows it. At the very end they would only be a gap.
    while (!cursor.atStart() && cursor.atBlockStart())
        cursor.deletePreviousChar();
}

// Tabs that start a line take it to their tab stop, and the lines that it wraps onto start there too.
void IndentByLeadingTabs(QTextDocument& document, qreal tabStop)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const auto tabs = std::find_if(text.begin(), text.end(), [](QChar c) { return c != u'\t'; }) - text.begin();
        if (tabs == 0)
            continue;
        QTextBlockFormat hanging;
        // The tabs stay in the text. With two tabs and a stop of 28 the margin is 56 and the first
        // line's indent -56: that line starts at 0 and its tabs carry it to 56, where the wrapped
        // lines start as well.
        hanging.setLeftMargin(static_cast<qreal>(tabs) * tabStop);
        hanging.setTextIndent(-hanging.leftMargin());
        // Merging keeps the line spacing that Fill has set.
        QTextCursor(block).mergeBlockFormat(hanging);
    }
}

}  // namespace

MessageDialog::MessageDialog(const MessageBoxRequest& request)
    : CCustomCaption2Dlg(kEmptyBox, WindowFromHandle(request.parent)), m_icon(request.style & kIconBits)
{
    setObjectName("MessageBox");
    setWindowTitle(ToQString(request.caption));
    setWindowFlag(Qt::WindowStaysOnTopHint, request.style & MB_TOPMOST);

    const int margin = ScaleXValue(kMargin);
    // Without an icon the side is 0, so the text starts at the margin and the circle has no
    // extent. A side of 30 puts the text 45 to the right of the icon's left edge.
    const int side = m_icon ? ScaleXValue(kIconSide) : 0;
    m_iconRect = QRect(margin, CaptionRect().height() + margin, side, side);
    // AddText reads m_iconRect to line the text up, so the rectangle has to be set by now.
    const QRect text = AddText(request, m_iconRect.topLeft() + QPoint(side * 3 / 2, 0));
    // Beside a single line of text the icon may reach lower, so the lower of the two counts.
    const int buttonTop = std::max(text.bottom(), m_iconRect.bottom()) + margin;
    // Has to come before AddButtons, which reckons from the window's width.
    resize(text.right() + margin, buttonTop + ScaleYValue(kButtonSize.height()) + margin * 3 / 4);
    AddButtons(request, buttonTop);
}

void MessageDialog::OnCommand(int id)
{
    // The close box sends IDCLOSE, which callers get as IDCANCEL. Other ids are the answer as they
    // are.
    EndDialog(id == IDCLOSE ? IDCANCEL : id);
}

void MessageDialog::paintEvent(QPaintEvent* event)
{
    CCustomCaption2Dlg::paintEvent(event);
    const Icon icon = Lookup(kIcons, m_icon);
    QFont sign = font();
    sign.setBold(true);
    sign.setPixelSize(ScaleYValue(kIconSide * 2 / 3));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // QColor ignores the alpha part of a QRgb, so the table's colours are opaque although they
    // name none.
    painter.setBrush(icon.color ? QColor(icon.color) : palette().color(QPalette::Link));
    painter.drawEllipse(m_iconRect);
    painter.setPen(Qt::white);
    painter.setFont(sign);
    painter.drawText(m_iconRect, Qt::AlignCenter, icon.sign);
}

QRect MessageDialog::AddText(const MessageBoxRequest& request, const QPoint& corner)
{
    auto* view = new QTextEdit(this);
    ApplySkin(*view);
    view->setReadOnly(true);
    view->setFrameShape(QFrame::NoFrame);
    view->setContextMenuPolicy(Qt::NoContextMenu);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Lets the dialog's own background show behind the text.
    view->viewport()->setAutoFillBackground(false);

    // Measured before the view has it, as the view would lay it out to its own size.
    QTextDocument& document = *new QTextDocument(view);
    document.setDefaultFont(font());
    // The default margin would add to the measured size.
    document.setDocumentMargin(0);
    QTextOption layout;
    layout.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTabStopDistance(kTabStop * fontMetrics().averageCharWidth());
    document.setDefaultTextOption(layout);
    Fill(document, request);
    IndentByLeadingTabs(document, layout.tabStopDistance());

    const QSize room = screen()->availableSize() * 2 / 3;
    // A first layout at the greatest width finds out how much the lines really take up.
    document.setTextWidth(std::min(ScaleXValue(kWidestText), room.width()));
    document.size();  // which lays it out
    // At 96 DPI a text whose longest line takes 300 gets 302, and one that takes 100 gets the
    // minimum of 220.
    const int width = std::max(qCeil(document.idealWidth()) + 2, ScaleXValue(kNarrowestText));
    // The height depends on where the lines wrap, so it is read only after this second layout at
    // the final width.
    document.setTextWidth(width);
    const int needed = qCeil(document.size().height());
    // On a screen with 1080 rows available, two thirds are 720, so a text that needs 500 is held
    // to 360 at 96 DPI and scrolls.
    const int height = std::min({needed, ScaleYValue(kTallestText), room.height()});

    const bool scrolls = height < needed;
    view->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Text that scrolls can take the focus, so that the keyboard can move it; otherwise the focus
    // stays with the buttons.
    view->setFocusPolicy(scrolls ? Qt::StrongFocus : Qt::NoFocus);
    view->setDocument(&document);
    // A single line stands level with the icon.
    const int drop = std::max(0, (m_iconRect.height() - height + ScaleYValue(4)) / 2);
    // The scroll bar gets width of its own, so the measured lines do not wrap again. At 96 DPI an
    // icon of 30 and a line of 16 give a drop of (30 - 16 + 4) / 2 = 9, while a text of 34 or more
    // has none.
    view->setGeometry(corner.x(), corner.y() + drop,
                      width + (scrolls ? view->verticalScrollBar()->sizeHint().width() : 0), height);
    return view->geometry();
}

void MessageDialog::AddButtons(const MessageBoxRequest& request, int top)
{
    const std::vector<int> ids = request.Buttons();
    const int step = ScaleXValue(kButtonSize.width() + 8);
    // At 96 DPI a step is 84 + 8 = 92. Two buttons start at the width minus 12 minus 184, so the
    // last one ends 20 short of the edge, which is the margin.
    int left = width() - ScaleXValue(kMargin - 8) - step * static_cast<int>(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i, left += step) {
        // The caller's texts go by position, not by id. Buttons without one get the standard text
        // for their id.
        const wchar_t* text =
            i < request.buttonTexts.size() ? request.buttonTexts[i].c_str() : Lookup(kButtonTexts, ids[i]);
        const ControlTemplate row[] = {{ids[i], ControlKind::Button, text, {}, i == 0 ? kDefault : 0U}};
        AddControls(row);
        Item(ids[i]).setGeometry(left, top, ScaleXValue(kButtonSize.width()), ScaleYValue(kButtonSize.height()));
    }
    // Needs at least one button, which Buttons() ensures.
    Item(ids.front()).setFocus();
}
