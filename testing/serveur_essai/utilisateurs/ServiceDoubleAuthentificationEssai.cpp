#include "testing/serveur_essai/utilisateurs/ServiceDoubleAuthentificationEssai.h"

#include <random>

#include "database/resultats/ResultatsBase.h"
#include "foundation/traces/HorodatageTraces.h"
#include "users/droits/Droits.h"
#include "users/sessions/Type_SecretAuthentification.h"
#include "users/sessionutilisateur/GestionSessionCourante.h"

namespace vx::essai {

namespace {

// Six digits drawn from the system's random source.
String CodePINAuHasard() {
    std::random_device source;
    std::uniform_int_distribution<int> chiffre(0, 9);
    String code;
    for (int i = 0; i < 6; ++i) code.push_back(static_cast<Char>(u'0' + chiffre(source)));
    return code;
}

}  // namespace

void TServiceDoubleAuthentificationEssai::ModifierMode(
    std::uint32_t ANumeroUtilisateur, TypeModeGestionDoubleAuthentification AMode) {
    Executer([&] {
        ModifierArticle(B().Utilisateur, ANumeroUtilisateur,
                        [&](TypeUtilisateur& u) { u.GestionDoubleAuthentification.Mode = AMode; });
    });
}

void TServiceDoubleAuthentificationEssai::AffecterCodePIN(
    std::uint32_t ANumeroUtilisateur, const TypeChaineChiffreeSensibleEnEchange& ACodePIN) {
    Executer([&] {
        ModifierArticle(B().Utilisateur, ANumeroUtilisateur, [&](TypeUtilisateur& u) {
            u.GestionDoubleAuthentification.EmpreinteCodePIN =
                ChaineChiffreeSensibleDepuisEchange(ACodePIN);
            u.GestionDoubleAuthentification.DateModif_ = HorodatageTraces::Maintenant();
        });
    });
}

void TServiceDoubleAuthentificationEssai::ReInitialiserCodePIN(std::uint32_t ANumeroUtilisateur,
                                                               bool, String& ANouveauCodePIN) {
    if (Sessions()) {
        RefPtr<ISessionUtilisateurComplete> session = SessionCouranteComplete(Sessions());
        RefPtr<IDroitGestionSecuriteUTI> droit;
        if (!session || !session->TryGetExtension(droit) || !droit ||
            !droit->EstSuperAdministrateur())
            throw EErreurModificationImpossible(
                ChargerChaineRessource(ServiceDoubleAuthentificationEssai_RS_PINRefuse), String());
    }
    const String code = CodePINAuHasard();
    Executer([&] {
        ModifierArticle(B().Utilisateur, ANumeroUtilisateur, [&](TypeUtilisateur& u) {
            if (u.GestionDoubleAuthentification.Mode != MGDA_SaisieCodePIN)
                throw EErreurModificationImpossible(
                    ChargerChaineRessource(ServiceDoubleAuthentificationEssai_RS_PasDeStrategiePIN),
                    String());
            // Only a salted digest is kept, enciphered: the PIN itself goes
            // back to the caller alone.
            const TypeMotDePasseChiffre alea = TypeMotDePasseChiffre::Create(NouveauGuidTexte());
            const TypeMotDePasseChiffre empreinte =
                HacherMotDePasseChiffre(TypeMotDePasseChiffre::Create(code), alea, false);
            u.GestionDoubleAuthentification.EmpreinteCodePIN =
                TypeChaineChiffreeSensible::CreateValChiffree(empreinte.FValeurChiffree);
            u.GestionDoubleAuthentification.Alea_ =
                TypeChaineChiffreeSensible::CreateValChiffree(alea.FValeurChiffree);
            u.GestionDoubleAuthentification.Temporaire_ = true;
            u.GestionDoubleAuthentification.DateModif_ = HorodatageTraces::Maintenant();
        });
    });
    ANouveauCodePIN = code;
}

void TServiceDoubleAuthentificationEssai::CreerSourceConnexionConnue(
    std::uint32_t, TypeGenreSourceConnexion, const TypeChaineChiffreeEnEchange&,
    const TypeChaineChiffreeEnEchange&, const TypeChaineChiffreeEnEchange&) {
    throw Exception(
        ChargerChaineRessource(ServiceDoubleAuthentificationEssai_RS_SourcesNonServies));
}

void TServiceDoubleAuthentificationEssai::RenommerSourceConnexionConnue(
    std::uint32_t, TypeGenreSourceConnexion, const TypeChaineChiffreeEnEchange&,
    const TypeChaineChiffreeEnEchange&) {
    throw Exception(
        ChargerChaineRessource(ServiceDoubleAuthentificationEssai_RS_SourcesNonServies));
}

void TServiceDoubleAuthentificationEssai::ModifierSourceConnexionConnue(
    std::uint32_t, TypeGenreSourceConnexion, const TypeChaineChiffreeEnEchange&,
    const TypeChaineChiffreeEnEchange&, const TypeChaineChiffreeEnEchange&) {
    throw Exception(
        ChargerChaineRessource(ServiceDoubleAuthentificationEssai_RS_SourcesNonServies));
}

void TServiceDoubleAuthentificationEssai::SupprimerSourceConnexionConnue(std::uint32_t) {
    throw Exception(
        ChargerChaineRessource(ServiceDoubleAuthentificationEssai_RS_SourcesNonServies));
}

}  // namespace vx::essai
