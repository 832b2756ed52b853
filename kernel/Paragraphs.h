// The paragraphs that rich message boxes are made of.
#pragma once

#include <string>

#include <json/value.h>

#include "platform/Types.h"

namespace Zelvo::Kernel {

// {"text", "Size", "Weight", "Fonts", "Color"}
using RichTextParagraph = Json::Value;

struct ParagraphStyle {
    // Both are scaled to the screen: 宋体 of 14 pixels, and the theme's font for running text.
    static ParagraphStyle Standard();
    static ParagraphStyle FromTheme();

    RichTextParagraph Make(const std::wstring& text, COLORREF color = 0) const;

    int size = 0;
    std::wstring face;
};

}  // namespace Zelvo::Kernel
