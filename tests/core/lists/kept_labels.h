#pragma once
// Labels for points a test makes itself, kept as long as the test runs, as a list's are.
#include "generator/core/lists/label_store.h"

#include <string_view>

inline core::Vorratstext Beschriftung(std::string_view text) {
    static core::Zeichenvorrat vorrat;
    return vorrat.Text(text);
}
