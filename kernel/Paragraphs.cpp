/*
 * Builds the JSON paragraphs of rich messages from a font size and face scaled for the screen.
 */
#include "kernel/Paragraphs.h"

#include "ZelvoUtility/JsonHelpers.h"
#include "controls/Dpi.h"
#include "kernel/Theme.h"

namespace Zelvo::Kernel {

ParagraphStyle ParagraphStyle::Standard()
{
    return {ScaleXRounded(14), L"宋体"};
}

ParagraphStyle ParagraphStyle::FromTheme()
{
    // The theme's height is for 96 DPI, hence the scaling.
    const LOGFONTW font = GetCommonTextFont();
    return {ScaleXRounded(font.lfHeight), font.lfFaceName};
}

RichTextParagraph ParagraphStyle::Make(const std::wstring& text, COLORREF color) const
{
    RichTextParagraph paragraph;
    paragraph["text"] = Utility::JsonString(text);
    paragraph["Size"] = size;
    paragraph["Weight"] = FW_NORMAL;
    paragraph["Fonts"] = Utility::JsonString(face);
    // Red is the low byte, so RGB(255, 0, 0) is stored as 255.
    paragraph["Color"] = static_cast<int>(color);
    return paragraph;
}

}  // namespace Zelvo::Kernel
