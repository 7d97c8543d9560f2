#include "users/fichier/NetTableAffectationUtilisateur.h"

#include "database/donnees/DictionnaireConvertisseurs.h"
#include "foundation/paths/VXFactoryGUID.h"
#include "foundation/text/Format.h"
#include "invocation/erreurs/AccumulationErreurs.h"
#include "invocation/erreurs/Erreur.h"
#include "users/publication/Type_ParametresPublication.h"

namespace vx {

namespace {

bool GUIDPris(TXiServeurDonnees* ATable, const String& AGUID) {
    for (std::uint32_t numero : ATable->GetNumerosArticles())
        if (ATable->Contenu(numero)->GUID == AGUID) return true;
    return false;
}

}  // namespace

// --- Assignments ------------------------------------------------------------------------

void TNetAffectationUtilisateur::ConvertirDepuisFichier(
    RefPtr<IResultat>& AErreur, const TypeNetAffectationUtilisateur& AFichier,
    TypeAffectationUtilisateur& AArticle) {
    TBaseXiUTI* base = GetBaseUTI();
    CopierChamps(AFichier, AArticle);
    AArticle.NumeroServeurDonnees =
        IdentEnNumero(base->ServeurDonnees, AFichier.IdentServeurDonnees, AErreur);
    AArticle.NumeroUtilisateur =
        IdentEnNumero(base->Utilisateur, AFichier.IdentUtilisateur, AErreur);
    AArticle.NumeroGroupeUtilisateurs =
        IdentEnNumero(base->GroupeUtilisateurs, AFichier.IdentGroupeUtilisateurs, AErreur);
    AArticle.Synchronise = true;
}

void TNetAffectationUtilisateur::ConvertirVersFichier(RefPtr<IResultat>& AErreur,
                                                      const TypeAffectationUtilisateur& AArticle,
                                                      TypeNetAffectationUtilisateur& AFichier) {
    TBaseXiUTI* base = GetBaseUTI();
    CopierChamps(AArticle, AFichier);
    AFichier.IdentServeurDonnees =
        NumeroEnIdent(base->ServeurDonnees, AArticle.NumeroServeurDonnees, AErreur);
    AFichier.IdentGroupeUtilisateurs =
        NumeroEnIdent(base->GroupeUtilisateurs, AArticle.NumeroGroupeUtilisateurs, AErreur);
    AFichier.IdentUtilisateur =
        NumeroEnIdent(base->Utilisateur, AArticle.NumeroUtilisateur, AErreur);
}

void TNetAffectationUtilisateurAvant_4_0_0::ConvertirDepuisFichier(
    RefPtr<IResultat>& AErreur, const TypeNetAffectationUtilisateurAvant_4_0_0& AFichier,
    TypeAffectationUtilisateur& AArticle) {
    TBaseXiUTI* base = GetBaseUTI();
    TDictionnaireConvertisseurs* convertisseurs = GetConvertisseurs();
    std::uint32_t identServeur = 0;
    if (convertisseurs && convertisseurs->ContainsKey(kTranslateurProfilServeurEnServeurDonnees))
        identServeur = convertisseurs->Translater(kTranslateurProfilServeurEnServeurDonnees,
                                                  AFichier.IdentServeurDonnees);
    CopierChamps(AFichier, AArticle);
    if (identServeur != 0) {
        AArticle.NumeroServeurDonnees = IdentEnNumero(base->ServeurDonnees, identServeur, AErreur);
    } else {
        // Dropping the assignment here would lose it without a word.
        AArticle.NumeroServeurDonnees = 0;
        RefPtr<IResultat> cause(vx::Creer<TErreur>(
            Format(ChargerChaineRessource(NetTableAffectationUtilisateur_RS_ProfilNonConverti_D),
                   {static_cast<std::int64_t>(AFichier.IdentServeurDonnees)})));
        AccumulerErreurResultat(
            cause.get(), AErreur,
            Format(
                ChargerChaineRessource(ConversionReferences_RS_ErreurConversionDeserialisation_S),
                {GetTable() ? GetTable()->ClassName() : String()}));
    }
    AArticle.NumeroUtilisateur =
        IdentEnNumero(base->Utilisateur, AFichier.IdentUtilisateur, AErreur);
    AArticle.NumeroGroupeUtilisateurs =
        IdentEnNumero(base->GroupeUtilisateurs, AFichier.IdentGroupeUtilisateurs, AErreur);
    AArticle.Synchronise = true;
}

// --- Server profiles --------------------------------------------------------------------

std::uint32_t TNetProfilServeurAvant_4_0_0::CreerServeurDonnees(
    const TypeNetProfilServeurAvant_4_0_0& AFichier) {
    TXiServeurDonnees* serveurs = GetBaseUTI()->ServeurDonnees;
    try {
        TypeServeurDonnees serveur;
        serveurs->RemplirValeursParDefaut(serveur);
        serveur.NomSysteme = AFichier.Nom;
        serveur.NomPublie = AFichier.Nom;
        do {
            serveur.GUID = TVXFactoryGUID::CreateGUID();
        } while (GUIDPris(serveurs, serveur.GUID));
        serveur.ParametresPublication.PortTcpEcoute = PortDepuisTexteV1(AFichier.PortTcpEcoute);
        serveur.ParametresPublication.NomMachineLocal = AFichier.PosteHote;
        return serveurs->CreerArticleCS(serveur);
    } catch (const std::exception&) {
        // A profile that cannot become a data server leaves its
        // assignments without one; they report it.
        return 0;
    }
}

void TNetProfilServeurAvant_4_0_0::ConvertirDepuisFichier(
    RefPtr<IResultat>& AErreur, const TypeNetProfilServeurAvant_4_0_0& AFichier,
    TypeProfilServeur& AArticle) {
    CopierChamps(AFichier, AArticle);
    TDictionnaireConvertisseurs* convertisseurs = GetConvertisseurs();
    TXiServeurDonnees* serveurs = GetBaseUTI()->ServeurDonnees;
    std::uint32_t numero = 0;
    if (!serveurs->GetMonoServeur()) {
        numero = CreerServeurDonnees(AFichier);
    } else if (serveurs->GetNombreArticles() > 0) {
        // A base of one data server takes one profile only.
        AErreur = RefPtr<IResultat>(vx::Creer<TErreurAbandonLectureArticle>(String()));
        if (convertisseurs) convertisseurs->Supprimer(kTranslateurProfilServeurEnServeurDonnees);
        return;
    } else {
        GetBaseUTI()->GererArticlesInitiaux(serveurs->ClasseTable(), false);
        numero = serveurs->GetNumeroServeurDonneesProtege();
    }
    if (numero == 0 || !convertisseurs ||
        !convertisseurs->ContainsKey(kTranslateurProfilServeurEnServeurDonnees))
        return;
    try {
        convertisseurs->AjouterTranslation(kTranslateurProfilServeurEnServeurDonnees,
                                           AFichier.Ident, serveurs->GetIdentDeNumero(numero));
    } catch (const std::exception&) {
        // Two profiles of one Ident: the first keeps it.
    }
}

}  // namespace vx
