#include "foundation/registre/CalculDossierSpecial.h"

#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/paths/CheminsPosix.h"
#include "foundation/paths/DossiersConnus.h"
#include "foundation/registre/DonneesRegistre.h"
#include "foundation/text/Utf.h"
#include "platform/registre/Registre.h"
#include "platform/systemefichiers/SystemeFichiers.h"

namespace vx::CalculDossierSpecial {

namespace pf = plateforme;

namespace {

const std::string& CheminClef() {
    static const std::string chemin = Utf16VersUtf8(kClefSurchargesRepertoires);
    return chemin;
}

// The text of a string value; false when the value is missing or is not a text.
bool LireTexte(const String& ANom, String& ATexte) {
    pf::ValeurRegistre valeur;
    if (pf::LireValeurRegistre(pf::RacineRegistre::MachineLocale, CheminClef(), Utf16VersUtf8(ANom),
                               valeur) != pf::ERROR_SUCCESS)
        return false;
    if (valeur.Type != pf::REG_SZ && valeur.Type != pf::REG_EXPAND_SZ) return false;
    ATexte = DonneesRegistre::DonneesVersTexte(valeur.Donnees);
    return true;
}

}  // namespace

void EnregistrerSurchargesRepertoires(ISurchargeRepertoiresWindows* ASurcharges) {
    if (!ASurcharges) return;
    try {
        const auto racine = pf::RacineRegistre::MachineLocale;
        if (pf::CreerClefRegistre(racine, CheminClef()) != pf::ERROR_SUCCESS) return;
        for (const String& nom : ASurcharges->NomsSurcharges()) {
            const pf::ValeurRegistre valeur{
                pf::REG_SZ, DonneesRegistre::TexteVersDonnees(ASurcharges->Surcharge(nom))};
            // A value that cannot be written is left out; the others still go.
            pf::EcrireValeurRegistre(racine, CheminClef(), Utf16VersUtf8(nom), valeur);
        }
    } catch (...) {
        // The overrides are a convenience: writing them never stops the caller.
        AbandonnerErreur(u"EnregistrerSurchargesRepertoires");
    }
}

void LireSurchargesRepertoires(String& ADonneesApplications, String& ADocuments) {
    ADonneesApplications.clear();
    ADocuments.clear();
    try {
        if (pf::OuvrirClefRegistre(pf::RacineRegistre::MachineLocale, CheminClef()) !=
            pf::ERROR_SUCCESS)
            return;
        String texte;
        if (LireTexte(DossierModuleCourant(), texte)) ADonneesApplications = texte;
        if (ADonneesApplications.empty() && LireTexte(kSurchargeDonneesCommunes, texte))
            ADonneesApplications = texte;
        if (LireTexte(kSurchargeDocuments, texte)) ADocuments = texte;
    } catch (...) {
        // An override that cannot be read is no override.
        AbandonnerErreur(u"LireSurchargesRepertoires");
    }
}

String DossierDonneesCommunes() {
    String donnees, documents;
    LireSurchargesRepertoires(donnees, documents);
    if (donnees.empty()) return DossiersConnus::DossierDonneesMachine();
    return AvecSeparateurFinal(donnees);
}

String NomInterneModule(StringView AModule) {
    String module(AModule);
    // The extension: from the last dot of the last name.
    const auto point = module.rfind(u'.');
    const auto separateur = module.find_last_of(u"/\\");
    if (point != String::npos && (separateur == String::npos || point > separateur))
        module.resize(point);
    String r;
    for (std::size_t i = 0; i < module.size(); ++i) {
        const Char c = module[i];
        if (c == u':') continue;
        if (c == u'/' && i == 0) continue;  // the root has no name
        r += (c == u'/' || c == u'\\') ? u'#' : c;
    }
    return r;
}

String DossierInterneApplication(StringView AModule) {
    const String module = AModule.empty() ? CheminModuleCourant() : String(AModule);
    return DossierDonneesCommunes() + u"Velmont/_Interne/Applications/" + NomInterneModule(module) +
           u"/";
}

String CheminModuleCourant() {
    std::string chemin;
    if (!pf::CheminExecutable(chemin)) return String();
    return CheminDepuisSysteme(chemin);
}

String DossierModuleCourant() {
    const String chemin = CheminModuleCourant();
    const auto p = chemin.rfind(u'/');
    return p == String::npos ? String() : chemin.substr(0, p + 1);
}

}  // namespace vx::CalculDossierSpecial
