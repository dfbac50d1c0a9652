#pragma once
// The dialogs a user sees: modal file dialogs, questions, the command prompt and message boxes,
// labelled in the window's language, and the desktop's viewer.
#include "generator/app/dialogs.h"

#include <memory>

namespace app {

class LanguageTexts;

// `texts` must outlive the dialogs.
std::unique_ptr<Dialogs> MakeWidgetDialogs(const LanguageTexts& texts);

} // namespace app
