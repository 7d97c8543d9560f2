#pragma once
// The public pages the HTTP-client configuration tests against: the
// built-in page on the maker's site, always offered first and never stored,
// and the two home pages seeded into a new configuration's test URLs.
// Process-wide settings (tests point them at loopback); each has a default.

#include "foundation/core/Types.h"

namespace vx {

// Default host of the built-in page.
inline constexpr const char16_t* kHotePageTestIntegreeParDefaut = u"www.velmont.fr";
// Path of the built-in page on that host.
inline constexpr const char16_t* kCheminPageTestIntegree = u"/trs.html";
// Defaults of the two seeded test URLs.
inline constexpr const char16_t* kSiteTest1ParDefaut = u"https://www.wikipedia.org/";
inline constexpr const char16_t* kSiteTest2ParDefaut = u"https://www.debian.org/";

namespace SitesTestConfigClientsHttp {

// "https://" + the host + "/trs.html".
String GetUrlPageTestIntegree();
String GetHotePageTestIntegree();
// An empty host puts the default back.
void SetHotePageTestIntegree(StringView AHote);

// The two URLs a new configuration starts with.
String GetSiteTest1();
String GetSiteTest2();
// Empty texts put the defaults back.
void SetSitesTest(StringView ASite1, StringView ASite2);

}  // namespace SitesTestConfigClientsHttp
}  // namespace vx
