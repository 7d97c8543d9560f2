#include "foundation/registre/ObjRegistre.h"

#include "foundation/registre/DonneesRegistre.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "platform/octets/PetitBoutiste.h"
#include "platform/registre/Registre.h"

namespace vx::ObjRegistre {

namespace pf = plateforme;

void TRegistre::Echec(String AMessage) {
    fWasError = true;
    fErrorMessage = std::move(AMessage);
}

bool TRegistre::LireValeur(bool AMachine, StringView AChemin, StringView ANom,
                           plateforme::ValeurRegistre& AValeur) {
    fWasError = false;
    const auto racine =
        AMachine ? pf::RacineRegistre::MachineLocale : pf::RacineRegistre::UtilisateurCourant;
    const std::string chemin = Utf16VersUtf8(AChemin);
    if (pf::OuvrirClefRegistre(racine, chemin) != pf::ERROR_SUCCESS) {
        Echec(DonneesRegistre::MessageErreur(ObjRegistre_RS_OpenKeyEchec_S, {AChemin}));
        return false;
    }
    if (pf::LireValeurRegistre(racine, chemin, Utf16VersUtf8(ANom), AValeur) != pf::ERROR_SUCCESS) {
        Echec(DonneesRegistre::MessageErreur(ObjRegistre_RS_ClefIntrouvable_SS, {ANom, AChemin}));
        return false;
    }
    return true;
}

String TRegistre::Lire(bool AMachine, StringView AChemin, StringView ANom) {
    pf::ValeurRegistre valeur;
    if (!LireValeur(AMachine, AChemin, ANom, valeur)) return String();
    if (valeur.Donnees.size() > kTailleMaxValeur) {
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

bool TRegistre::LireEntier(bool AMachine, StringView AChemin, StringView ANom,
                           std::uint32_t& AValeur) {
    pf::ValeurRegistre valeur;
    if (!LireValeur(AMachine, AChemin, ANom, valeur)) return false;
    if (valeur.Type != pf::REG_DWORD || valeur.Donnees.size() != 4) {
        Echec(DonneesRegistre::MessageErreur(ObjRegistre_RS_ClefIntrouvable_SS, {ANom, AChemin}));
        return false;
    }
    AValeur = PetitBoutiste::Lire32(valeur.Donnees.data());
    return true;
}

void TRegistre::EcrireEntier(bool AMachine, StringView AChemin, StringView ANom,
                             std::uint32_t AValeur) {
    std::vector<std::uint8_t> donnees(4);
    PetitBoutiste::Ecrire32(donnees.data(), AValeur);
    Ecrire(AMachine, AChemin, ANom, pf::ValeurRegistre{pf::REG_DWORD, std::move(donnees)});
}

void TRegistre::EcrireUserClef(StringView AChemin, StringView ANom, StringView AValeur) {
    Ecrire(false, AChemin, ANom,
           pf::ValeurRegistre{pf::REG_SZ, DonneesRegistre::TexteVersDonnees(AValeur)});
}

void TRegistre::Ecrire(bool AMachine, StringView AChemin, StringView ANom,
                       const plateforme::ValeurRegistre& AValeur) {
    fWasError = false;
    const auto racine =
        AMachine ? pf::RacineRegistre::MachineLocale : pf::RacineRegistre::UtilisateurCourant;
    const std::string chemin = Utf16VersUtf8(AChemin);
    if (pf::CreerClefRegistre(racine, chemin) != pf::ERROR_SUCCESS) {
        Echec(DonneesRegistre::MessageErreur(ObjRegistre_RS_CreateKeyEchec_S, {AChemin}));
        return;
    }
    if (pf::EcrireValeurRegistre(racine, chemin, Utf16VersUtf8(ANom), AValeur) != pf::ERROR_SUCCESS)
        Echec(
            DonneesRegistre::MessageErreur(ObjRegistre_RS_RegSetValueExEchec_SS, {AChemin, ANom}));
}

}  // namespace vx::ObjRegistre
