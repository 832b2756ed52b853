#pragma once

#include "ZelvoInterface/TradeRecords.h"

// "Deci", "EnableSplitOrderTip" and "EnableStopProfitLossTip", as ZVTConfigI::ConfirmWithTips describes them.
using TipOptions = Json::Value;

// A red RichTextParagraph with a "Type".
using AutoFunctionTip = Json::Value;

// Spelled as those who receive the lines know it.
inline constexpr char kStopTipType[] = "AuoPositionStop";

// An array with a tip for each automatic function that will act on the order; null when none will.
Json::Value BuildAutoFunctionTips(const Zelvo::Interface::OrderAutoParams& orderParams, const TipOptions& options);
