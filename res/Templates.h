/*
 * Declares the dialog layouts as constants that other files define; res/WindowTemplate.cpp, for
 * one, defines kWindow. The `extern` matters: without it a const at namespace scope would be
 * internal to each file that includes this.
 */
#pragma once

#include "controls/DialogTemplate.h"

namespace Templates {

extern const DialogTemplate kWindow;

extern const DialogTemplate kFutureHost;
extern const DialogTemplate kFutureOrder;
extern const DialogTemplate kStop;
extern const DialogTemplate kSplit;
extern const DialogTemplate kChase;
extern const DialogTemplate kCancel;
extern const DialogTemplate kDefaults;
extern const DialogTemplate kRowEditor;
extern const DialogTemplate kDrawing;

extern const DialogTemplate kPublicHost;
extern const DialogTemplate kPublicOrder;
extern const DialogTemplate kSafety;
extern const DialogTemplate kKeyboard;
extern const DialogTemplate kStep;
extern const DialogTemplate kAbbreviations;
extern const DialogTemplate kSound;
extern const DialogTemplate kOther;

}  // namespace Templates
