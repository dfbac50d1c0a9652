#pragma once
// The house frame of every page: a page is 937 by 609 template pixels, framed at 16,24 with a
// footer band along its bottom that holds the title, the export's name and the page number.
#include "pdf/report_item.h"

namespace core {

inline constexpr int kSeitenBreite = 937;
inline constexpr int kSeitenHoehe = 609;
inline constexpr pdf::TRect kSeitenRahmen{16, 24, 16 + 905, 24 + 569};
inline constexpr float kSeitenRahmenLinie = 2;
inline constexpr pdf::TRect kFussRahmen{16, 560, 16 + 905, 560 + 33};
inline constexpr float kFussRahmenLinie = 1;
inline constexpr int kFussTextOben = 568;
inline constexpr int kFussTextHoehe = 21;

} // namespace core
