#pragma once

class QDateEdit;

namespace norda::ui {

// Digits typed into a date box are taken as the user sees them: a click selects the part (day,
// month, year) under the cursor and a selection over more than one part (Ctrl+A) starts at the
// first, so the digits replace the selected part and go on to the next, as after Tab.
void takeTypedDigits(QDateEdit *edit);

} // namespace norda::ui
