#include "foundation/registre/ObjRegistre.h"

#include "foundation/registre/DonneesRegistre.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "platform/registre/Registre.h"

namespace vx::ObjRegistre {

namespace pf = plateforme;

void TRegistre::Echec(String AMessage) {
    fWasError = true;
    fErrorMessage = std::move(AMessage);
}

String TRegistre::Lire(bool AMachine, StringView AChemin, StringView ANom) {
    fWasError = false;
    const auto racine =
        AMachine ? pf::RacineRegistre::MachineLocale : pf::RacineRegistre::UtilisateurCourant;
    const std::string chemin = Utf16VersUtf8(AChemin);
    if (pf::OuvrirClefRegistre(racine, chemin) != pf::ERROR_SUCCESS) {
        Echec(DonneesRegistre::MessageErreur(ObjRegistre_RS_OpenKeyEchec_S, {AChemin}));
        return String();
    }
    pf::ValeurRegistre valeur;
    if (pf::LireValeurRegistre(racine, chemin, Utf16VersUtf8(ANom), valeur) != pf::ERROR_SUCCESS ||
        valeur.Donnees.size() > kTailleMaxValeur) {
        Echec(DonneesRegistre::MessageErreur(ObjRegistre_RS_ClefIntrouvable_SS, {ANom, AChemin}));
        return String();
    }
    return DonneesRegistre::DonneesVersTexte(valeur.Donnees);
}

String TRegistre::LireClef(StringView AChemin, StringView ANom) {
    return Lire(true, AChemin, ANom);
}

String TRegistre::LireUserClef(StringView AChemin, StringView ANom) {
    return Lire(false, AChemin, ANom);
}

void TRegistre::EcrireUserClef(StringView AChemin, StringView ANom, StringView AValeur) {
    fWasError = false;
    const auto racine = pf::RacineRegistre::UtilisateurCourant;
    const std::string chemin = Utf16VersUtf8(AChemin);
    if (pf::CreerClefRegistre(racine, chemin) != pf::ERROR_SUCCESS) {
        Echec(DonneesRegistre::MessageErreur(ObjRegistre_RS_CreateKeyEchec_S, {AChemin}));
        return;
    }
    const pf::ValeurRegistre valeur{pf::REG_SZ, DonneesRegistre::TexteVersDonnees(AValeur)};
    if (pf::EcrireValeurRegistre(racine, chemin, Utf16VersUtf8(ANom), valeur) != pf::ERROR_SUCCESS)
        Echec(
            DonneesRegistre::MessageErreur(ObjRegistre_RS_RegSetValueExEchec_SS, {AChemin, ANom}));
}

}  // namespace vx::ObjRegistre
