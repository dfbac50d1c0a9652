/*
 * Builds sortable keys from group and number texts.
 */
#include "generator/core/model/address_key.h"

#include <charconv>

namespace core {

// "01" gives class 0 with value 1, "A7" class 1.
AdressTeil AdressTeilVon(std::string_view text, bool leerZuerst) {
    if (text.empty()) return {leerZuerst ? -1 : 2, 0, {}};
    long long zahl = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), zahl);
    // The whole text must be used up: "12a" counts as text, and so does a number too large for
    // long long.
    if (fehler == std::errc() && ende == text.data() + text.size()) return {0, zahl, {}};
    return {1, 0, text};
}

AdressSchluessel AdressSchluesselVon(std::string_view gruppe, std::string_view nummer) {
    return {AdressTeilVon(gruppe, false), AdressTeilVon(nummer, true)};
}

// "1/01" splits into group 1 and number 1; "1" has an empty number, which sorts first.
AdressSchluessel AdressSchluesselVon(std::string_view adresse) {
    const size_t strich = adresse.find('/');
    if (strich == std::string_view::npos) return AdressSchluesselVon(adresse, {});
    return AdressSchluesselVon(adresse.substr(0, strich), adresse.substr(strich + 1));
}

std::string GruppenText(std::string_view gruppe) {
    const AdressTeil teil = AdressTeilVon(gruppe, false);
    return teil.Klasse == 0 ? std::to_string(teil.Zahl) : std::string(gruppe);
}

} // namespace core
