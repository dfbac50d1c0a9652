/*
 * Declares sRGB as the meaning of the document's colours by registering the built-in profile as a
 * stream and hanging an intent that names it into the catalog.
 */
#include "pdf/output_intent.h"

#include "pdf/srgb_profile_data.h"

namespace pdf {

std::string_view SrgbProfile() {
    return {reinterpret_cast<const char*>(kSrgbProfileData), kSrgbProfileSize};
}

void AddSrgbOutputIntent(TPdfDictionary& catalog, TPdfObjectMgr& registry) {
    auto& profile = registry.Register(std::make_unique<TPdfStream>(&registry));
    // The number of colour components in the profile: three, for RGB.
    profile.Attributes().PutNumber("N", 3);
    profile.Data() = std::string(SrgbProfile());
    profile.AddFilter("FlateDecode");

    auto intent = std::make_unique<TPdfDictionary>(&registry);
    intent->PutName("Type", "OutputIntent");
    intent->PutName("S", "GTS_PDFA1");
    intent->PutText("OutputConditionIdentifier", "sRGB IEC61966-2.1");
    intent->PutText("RegistryName", "http://www.color.org");
    intent->PutText("Info", "sRGB IEC61966-2.1");
    // The registry holds the profile; the intent itself is handed to the array, and the array to
    // the catalog.
    intent->Put("DestOutputProfile", profile);
    auto intents = std::make_unique<TPdfArray>(&registry);
    intents->Add(std::move(intent));
    catalog.Put("OutputIntents", std::move(intents));
}

} // namespace pdf
