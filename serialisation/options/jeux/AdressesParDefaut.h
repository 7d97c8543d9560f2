#pragma once
// The addresses of the maker's services that options give by default,
// defined once. Test and development addresses default to empty texts:
// the switches that select them are off, and a file (or the console)
// gives them where they are needed.

namespace vx::AdressesParDefaut {

// The hosted-statistics site's login page.
inline constexpr const char16_t* kUrlStatistiquesHebergees =
    u"https://statistiques.velmont.example/login.aspx";
// The gateway through which the native application obtains OAuth tokens
// from the web browser.
inline constexpr const char16_t* kUrlPasserelleNavigateur =
    u"https://passerelle.velmont.example/oauth";
// The pre-configured client download, simulation path.
inline constexpr const char16_t* kUrlTelechargementClientPreconfigure =
    u"https://telechargement.velmont.example/simulation";
// The test SMS server and the support mailbox.
inline constexpr const char16_t* kNomServeurSMSTest = u"sms-test.velmont.example";
inline constexpr const char16_t* kEmailAssistance = u"assistance@velmont.example";

}  // namespace vx::AdressesParDefaut
