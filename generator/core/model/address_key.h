#pragma once
// Groups and numbers of the export are numbers, which an installer may write with a leading zero:
// compared as numbers, "1" and "01" are one group and "1/1" and "1/01" one address. What is no
// number ("A7") is compared by its text, after every number.
#include <compare>
#include <string>
#include <string_view>

namespace core {

// Numbers before texts, texts before nothing; `leerZuerst` puts the empty text first instead.
// Holds a view of the text it was made from.
struct AdressTeil {
    int Klasse = 0;
    long long Zahl = 0;
    std::string_view Text;
    auto operator<=>(const AdressTeil&) const = default;
};

AdressTeil AdressTeilVon(std::string_view text, bool leerZuerst);

// Group before number; an address without a number first in its group.
struct AdressSchluessel {
    AdressTeil Gruppe, Nummer;
    auto operator<=>(const AdressSchluessel&) const = default;
};

AdressSchluessel AdressSchluesselVon(std::string_view gruppe, std::string_view nummer);
// An address as the pages print it: the group, with "/" and the number when there is one.
AdressSchluessel AdressSchluesselVon(std::string_view adresse);

// One spelling of a group for maps keyed by it: a number as written without leading zeros ("01"
// and "1" give "1"), anything else as it stands.
std::string GruppenText(std::string_view gruppe);

} // namespace core
