/*
 * Shared screen helpers that pick among fallbacks. A result is shown by its own dialog if it has
 * one, else by a box with options, else by a plain box. The initial path of an opening dialog
 * starts from the most recent database and gives way to a "*" pattern when the file or its folder
 * is missing. The minimum window sizes go through one DPI scaling. Nothing is kept between calls.
 */
#include "application/routines/RoutinesCommunes.h"

#include <algorithm>

#include "foundation/assertions/AfficheurBoitesMessages.h"
#include "foundation/paths/DossiersConnus.h"
#include "foundation/paths/VXDirectory.h"
#include "foundation/paths/VXPath.h"
#include "foundation/text/ChainesBase.h"
#include "invocation/erreurs/FormatageResultat.h"
#include "invocation/gestionnaire/RechercheInterlocuteursPublics.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"

namespace vx {

namespace {

// The folder of a path, with its final "/" ("" when it has none).
String Dossier(const String& AChemin) {
    const auto p = AChemin.rfind(u'/');
    return p == String::npos ? String() : AChemin.substr(0, p + 1);
}

// The extension of a path's last name, with its "." ("" when none).
String Extension(const String& AChemin) {
    const auto nom = AChemin.rfind(u'/') == String::npos ? 0 : AChemin.rfind(u'/') + 1;
    const auto p = AChemin.rfind(u'.');
    // A dot before the last "/" belongs to a folder name: "a.b/c" has no extension, "a.b/c.d" has
    // ".d".
    return p == String::npos || p < nom ? String() : AChemin.substr(p);
}

// Adding 48, half of 96, rounds to the nearest pixel for positive sizes: 750 at 120 DPI gives
// 90048 / 96 = 938, not 937. The product is taken in 64 bits so that it cannot overflow before the
// division.
std::int32_t Echelle(std::int32_t AValeur, std::int32_t APixelsParPouce) {
    return static_cast<std::int32_t>((static_cast<std::int64_t>(AValeur) * APixelsParPouce + 48) /
                                     96);
}

}  // namespace

std::int32_t AfficherResultat(IResultat* AResultat, const String& ATitre, bool ALaisserAfficher,
                              bool AOptionCase, std::int32_t AOptionLargeur, bool* ACaseCochee) {
    RefPtr<IResultatAffichable> affichable;
    // A result that declines to show itself falls through to the box. The 1 equals IDOK, so
    // callers see the same answer as from the box's button.
    if (ALaisserAfficher && Supports(AResultat, affichable) &&
        affichable->Afficher(ATitre, AOptionCase))
        return 1;
    const std::uint32_t style = MB_OK | (AResultat->EstErreur() ? MB_ICONSTOP : MB_ICONINFORMATION);
    const String texte = FormaterResultat(AResultat);
    const RefPtr<IAfficheurBoitesMessages> afficheur = AfficheurBoitesMessages();
    RefPtr<IAfficheurBoitesMessagesOptions> avecOptions;
    if ((AOptionCase || AOptionLargeur > 0) && Supports(afficheur.get(), avecOptions)) {
        TypeOptionsBoiteMessage options;
        options.LargeurContenu = std::max<std::int32_t>(0, AOptionLargeur);
        if (AOptionCase) {
            options.TexteCaseACocher = ChargerChaineRessource(RoutinesCommunes_RS_NePlusAfficher);
            options.CaseCochee = ACaseCochee && *ACaseCochee;
        }
        const std::int32_t reponse =
            avecOptions->AfficherAvecOptions(ATitre, texte, style, {}, options);
        // Written back on this path only: after the result's own dialog or a plain box, the
        // caller's variable keeps its value.
        if (AOptionCase && ACaseCochee) *ACaseCochee = options.CaseCochee;
        return reponse;
    }
    return afficheur->Afficher(ATitre, texte, style, {});
}

bool VerifierControleurActif() {
    if (TrouverInterlocuteurViaRelais(kFonctionControleur, kFonctionRelaisControleur)) return true;
    AfficheurBoitesMessages()->Afficher(
        ChargerChaineRessource(RoutinesCommunes_RS_ModificationImpossible),
        ChargerChaineRessource(RoutinesCommunes_RS_ControleurDesactive), MB_OK | MB_ICONINFORMATION,
        {});
    return false;
}

String CheminParDefautOuvertureBase(const String& AExtension, const String& ASousDossier,
                                    bool AVideSiGenerique) {
    String chemin;
    bool generique = false;
    RefPtr<IGestionDernieresBasesOuvertes> dernieres;
    std::vector<String> bases;
    if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(dernieres))
        bases = dernieres->GetDernieresBases();
    if (!bases.empty()) {
        chemin = bases.front();
        if (!SameText(Extension(chemin), AExtension) && !TPath::Exists(chemin)) {
            chemin = Dossier(chemin) + u"*" + AExtension;
            generique = true;
        }
    } else {
        chemin =
            DossiersConnus::DossierPersonnel() + u"Documents/" + ASousDossier + u"*" + AExtension;
        generique = true;
    }
    // Checks the folder whichever branch built the path, so a recent database whose folder has
    // gone also ends as a bare pattern.
    if (!TDirectory::Exists(Dossier(chemin))) {
        chemin = u"*" + AExtension;
        generique = true;
    }
    return AVideSiGenerique && generique ? String() : chemin;
}

std::int32_t HauteurMinimaleFenetrePrincipale(std::int32_t APixelsParPouce) {
    return Echelle(750, APixelsParPouce);
}

std::int32_t LargeurMinimaleFenetrePrincipale(std::int32_t APixelsParPouce) {
    return Echelle(1110, APixelsParPouce);
}

}  // namespace vx
