#pragma once
// The additions to the designed document, one row each: everything that shows or keeps an
// addition (the command line's parser and --help, the window's check boxes, "Velm\Optionen.ini",
// DocumentOptions) is made from this table, so a new addition is one field and one row.
#include "generator/core/run/document_options.h"

#include <span>
#include <string>

namespace core {

struct Addition {
    // Whether the options ask for the addition, and asking for it or not: the one field of the
    // options it stands for, a flag or, for --vector, the form of the bus pictures.
    bool (*On)(const DocumentOptions& options);
    void (*Set)(DocumentOptions& options, bool on);
    const char* Option;  // on the command line ("--vector"); "--extended" sets every row
    const char* Help;    // beside the option in --help, one line (UTF-8)
    const char* Key;     // in "Velm\Optionen.ini"; the window's check box is "Zusatz" + Key
    const char* Caption; // the window's check box on its "Optionen" tab (UTF-8)
};

// In the order --help and the window show them.
std::span<const Addition> Additions();

// Whether any row is on: the document then differs from the designed one.
bool AnyAddition(const DocumentOptions& options);

// "Zusatz" + Key: the object name of the window's check box, stable for tests and style sheets.
std::string CheckBoxName(const Addition& addition);

} // namespace core
