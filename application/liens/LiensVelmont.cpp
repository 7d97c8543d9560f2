/*
 * Builds the links to the maker's site and support services from two base addresses that can be
 * changed at run time. Both settings share one mutex and are returned by copy; an empty setting
 * stands for the built-in default. The helpers for particular pages go through
 * GetLienRedirectionApplication, which takes product, version and country from the application's
 * identity, and end in GetLienRedirection, where the query is put together.
 */
#include "application/liens/LiensVelmont.h"

#include <mutex>

#include "foundation/paths/CheminsPosix.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"

namespace vx {

namespace {

std::mutex gVerrou;
String gSite;
String gServiceIntervention;

// AValeur refers to one of the globals, so it is tested and copied under the lock; the caller gets
// a string that later changes do not affect.
String Reglage(const String& AValeur, const char16_t* ADefaut) {
    std::lock_guard garde(gVerrou);
    return AValeur.empty() ? String(ADefaut) : AValeur;
}

// An empty address is stored as an empty string, which makes Reglage return the default again. Any
// other gets its final separator here, which lets the link builders append a path directly.
void Regler(String& AValeur, StringView ANouvelle) {
    std::lock_guard garde(gVerrou);
    AValeur = ANouvelle.empty() ? String() : AvecSeparateurFinal(ANouvelle);
}

// Percent-encoding of a query value: every byte of its UTF-8 form other
// than the unreserved characters.
String EncoderValeur(StringView ATexte) {
    static constexpr char16_t kChiffres[] = u"0123456789ABCDEF";
    String r;
    for (const char c : Utf16VersUtf8(ATexte)) {
        // The conversion to unsigned matters for bytes from 0x80 up: where char is signed they
        // would be negative and o >> 4 would index outside the digits.
        const auto o = static_cast<unsigned char>(c);
        if ((o >= 'a' && o <= 'z') || (o >= 'A' && o <= 'Z') || (o >= '0' && o <= '9') ||
            o == '-' || o == '.' || o == '_' || o == '~') {
            r.push_back(static_cast<char16_t>(o));
        } else {
            r.push_back(u'%');
            // High half first, then low half: "é" is C3 A9 in UTF-8 and becomes "%C3%A9", a space
            // becomes "%20".
            r.push_back(kChiffres[o >> 4]);
            r.push_back(kChiffres[o & 15]);
        }
    }
    return r;
}

}  // namespace

String SiteVelmont() {
    return Reglage(gSite, kSiteVelmontParDefaut);
}

void DefinirSiteVelmont(StringView AAdresse) {
    Regler(gSite, AAdresse);
}

String ServiceInterventionVelmont() {
    return Reglage(gServiceIntervention, kServiceInterventionParDefaut);
}

void DefinirServiceInterventionVelmont(StringView AAdresse) {
    Regler(gServiceIntervention, AAdresse);
}

// These codes end up in the query without encoding, so a new one must keep to characters a URL
// accepts as they are.
String GetCodeProduitLien(TypeProduitVelmont AProduit) {
    switch (static_cast<int>(AProduit)) {
        case 2:
            return u"klx";
        case 3:
            return u"qz";
        case 4:
            return u"ov";
        case 9:
            return u"varevozev";
        case 10:
            return u"rezezezov";
        case 11:
            return u"qntprim";
        case 16:
            return u"zedoredovo";
        default:
            return u"inconnu";
    }
}

String GetLienRedirection(TypeProduitVelmont AProduit, const TypeVersion& AVersion,
                          TypePaysDistribution APays, StringView APage, StringView ALangue,
                          StringView AFlag) {
    const String produit = GetCodeProduitLien(AProduit);
    const String page = EncoderValeur(APage);
    const String version = AVersion.EnChaine(u".");
    const String distrib(Type_PaysDistribution::CodePays(APays));
    const String langue = EncoderValeur(ALangue);
    // Two formats, so that a link without a flag carries no empty "&flag=" parameter.
    if (AFlag.empty())
        return SiteVelmont() +
               Format(u"redirect.php?produit=%0:s&page=%1:s&version=%2:s&distrib=%3:s&lg=%4:s",
                      {produit, page, version, distrib, langue});
    return SiteVelmont() +
           Format(
               u"redirect.php?produit=%0:s&page=%1:s&version=%2:s&distrib=%3:s&lg=%4:s"
               u"&flag=%5:s",
               {produit, page, version, distrib, langue, EncoderValeur(AFlag)});
}

String GetLienRedirectionApplication(IInformationApplication* AInformation, StringView APage,
                                     StringView ALangue, StringView AFlag) {
    // AInformation must not be null: it is dereferenced here without a test.
    return GetLienRedirection(AInformation->GetProduit(),
                              TypeVersion(AInformation->GetVersion(), 4),
                              AInformation->GetPaysDistribution(), APage, ALangue, AFlag);
}

String GetLienTelechargementMaj(IInformationApplication* AInformation, StringView AFlag) {
    // The language comes from a resource string, so it follows the text loaded for the interface
    // rather than a parameter.
    return GetLienRedirectionApplication(AInformation, u"TelechMAJ",
                                         ChargerChaineRessource(LiensVelmont_RS_CodeLangue), AFlag);
}

String GetLienAideFaqMotDePasse(IInformationApplication* AInformation, StringView ALangue,
                                StringView AFlag) {
    return GetLienRedirectionApplication(AInformation, u"FaqMotDePasse", ALangue, AFlag);
}

String GetUrlServiceInterventionSav(TypePaysDistribution APays) {
    switch (APays) {
        case FRANCE:
        case SUISSE:
        case ALLEMAGNE:
        case ANGLETERRE:
        case MAROC:
        case USA:
            return ServiceInterventionVelmont() + u"FR/InterventionSAVClient.asmx";
        case ITALIE:
            return ServiceInterventionVelmont() + u"IT/InterventionSAVClient.asmx";
        // Countries without a case, such as BELGIQUE or CANADA, get an empty address, not the base
        // address alone.
        default:
            return {};
    }
}

}  // namespace vx
