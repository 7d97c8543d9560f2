#include "users/fichier/NetTableServeurs.h"

#include "users/publication/Type_ParametresPublication.h"

namespace vx {

namespace {

// The data servers and the secondary servers share their state entries.
template <class TRec>
void EcrireEtatsServeurs(TXiClientServeur<TRec>* ATable, IFormatter* AFormateur) {
    if (!ATable) return;
    for (std::uint32_t numero : ATable->GetNumerosArticles()) {
        TRec article;
        ATable->Lire(numero, article);
        AFormateur->WriteCardinal(article.Ident);
        AFormateur->GetMethodesParametrees()->WriteValeur(&article.Etat, 0,
                                                          TypeInfoDe<TypeEtatServeur>());
        AFormateur->WriteGUID(article.UtilisePar);
    }
}

template <class TRec>
void LireEtatsServeurs(TXiClientServeur<TRec>* ATable, IFormatter* AFormateur) {
    const std::int32_t nombre = TCustomXi::GetNombreArticles(ATable);
    for (std::int32_t i = 0; i < nombre; ++i) {
        const std::uint32_t ident = AFormateur->ReadCardinal();
        TypeEtatServeur etat{};
        AFormateur->GetMethodesParametrees()->ReadValeur(&etat, 0, TypeInfoDe<TypeEtatServeur>());
        const TGUID utilisePar = AFormateur->ReadGUID();
        const std::uint32_t numero = ATable->GetNumeroDIdent(ident);
        if (numero == 0) continue;
        TRec article;
        ATable->Lire(numero, article);
        article.Etat = etat;
        article.UtilisePar = utilisePar;
        ATable->ModifierArticleCS(numero, article);
    }
}

template <class TNet>
void CopierServeurDonnees(const TNet& AFichier, TypeServeurDonnees& AArticle) {
    AArticle.Ident = AFichier.Ident;
    AArticle.GUID = AFichier.GUID;
    AArticle.NomSysteme = AFichier.NomSysteme;
    AArticle.NomPublie = AFichier.NomPublie;
    AArticle.FichierBase = AFichier.FichierBase;
}

}  // namespace

// --- Data servers -----------------------------------------------------------------------

void TNetServeurDonnees::ConvertirDepuisFichier(RefPtr<IResultat>&,
                                                const TypeNetServeurDonnees& AFichier,
                                                TypeServeurDonnees& AArticle) {
    CopierServeurDonnees(AFichier, AArticle);
    AArticle.ParametresPublication = AFichier.ParametresPublication;
}

void TNetServeurDonnees::ConvertirVersFichier(RefPtr<IResultat>&,
                                              const TypeServeurDonnees& AArticle,
                                              TypeNetServeurDonnees& AFichier) {
    // The reserved block stays zero: nothing in memory stands for it.
    AFichier.Ident = AArticle.Ident;
    AFichier.GUID = AArticle.GUID;
    AFichier.NomSysteme = AArticle.NomSysteme;
    AFichier.NomPublie = AArticle.NomPublie;
    AFichier.FichierBase = AArticle.FichierBase;
    AFichier.ParametresPublication = AArticle.ParametresPublication;
}

void TNetServeurDonnees::EcrireEtats(IFormatter* AFormateur) {
    TNetXiBaseUtilisateurs::EcrireEtats(AFormateur);
    EcrireEtatsServeurs(GetBaseUTI()->ServeurDonnees, AFormateur);
}

void TNetServeurDonnees::LireEtats(IFormatter* AFormateur) {
    TNetXiBaseUtilisateurs::LireEtats(AFormateur);
    LireEtatsServeurs(GetBaseUTI()->ServeurDonnees, AFormateur);
}

void TNetServeurDonneesAvant_8_0_3::ConvertirDepuisFichier(
    RefPtr<IResultat>&, const TypeNetServeurDonneesAvant_8_0_3& AFichier,
    TypeServeurDonnees& AArticle) {
    CopierServeurDonnees(AFichier, AArticle);
    AArticle.ParametresPublication =
        ConvertirParametresPublication(AFichier.ParametresPublicationV1);
}

// --- Secondary servers ------------------------------------------------------------------

void TNetServeurSecondaire::ConvertirDepuisFichier(RefPtr<IResultat>& AErreur,
                                                   const TypeNetServeurSecondaire& AFichier,
                                                   TypeServeurSecondaire& AArticle) {
    AArticle.Ident = AFichier.Ident;
    AArticle.GUID = AFichier.GUID;
    AArticle.NomPublie = AFichier.NomPublie;
    AArticle.Genre = AFichier.Genre;
    AArticle.ParametresPublication = AFichier.ParametresPublication;
    AArticle.NumeroServeurDonnees =
        IdentEnNumero(GetBaseUTI()->ServeurDonnees, AFichier.IdentServeurDonnees, AErreur);
}

void TNetServeurSecondaire::ConvertirVersFichier(RefPtr<IResultat>& AErreur,
                                                 const TypeServeurSecondaire& AArticle,
                                                 TypeNetServeurSecondaire& AFichier) {
    AFichier.Ident = AArticle.Ident;
    AFichier.GUID = AArticle.GUID;
    AFichier.NomPublie = AArticle.NomPublie;
    AFichier.Genre = AArticle.Genre;
    AFichier.ParametresPublication = AArticle.ParametresPublication;
    AFichier.IdentServeurDonnees =
        NumeroEnIdent(GetBaseUTI()->ServeurDonnees, AArticle.NumeroServeurDonnees, AErreur);
}

void TNetServeurSecondaire::EcrireEtats(IFormatter* AFormateur) {
    TNetXiBaseUtilisateurs::EcrireEtats(AFormateur);
    EcrireEtatsServeurs(GetBaseUTI()->ServeurSecondaire, AFormateur);
}

void TNetServeurSecondaire::LireEtats(IFormatter* AFormateur) {
    TNetXiBaseUtilisateurs::LireEtats(AFormateur);
    LireEtatsServeurs(GetBaseUTI()->ServeurSecondaire, AFormateur);
}

void TNetServeurSecondaireAvant_8_0_3::ConvertirDepuisFichier(
    RefPtr<IResultat>& AErreur, const TypeNetServeurSecondaireAvant_8_0_3& AFichier,
    TypeServeurSecondaire& AArticle) {
    AArticle.Ident = AFichier.Ident;
    AArticle.GUID = AFichier.GUID;
    AArticle.NomPublie = AFichier.NomPublie;
    AArticle.Genre = AFichier.Genre;
    AArticle.ParametresPublication =
        ConvertirParametresPublication(AFichier.ParametresPublicationV1);
    AArticle.NumeroServeurDonnees =
        IdentEnNumero(GetBaseUTI()->ServeurDonnees, AFichier.IdentServeurDonnees, AErreur);
}

// --- Users of data servers --------------------------------------------------------------

void TNetUtilisateurServeurDonnees::ConvertirDepuisFichier(
    RefPtr<IResultat>& AErreur, const TypeNetUtilisateurServeurDonnees& AFichier,
    TypeUtilisateurServeurDonnees& AArticle) {
    AArticle.Ident = AFichier.Ident;
    AArticle.Identifiant = AFichier.Identifiant;
    AArticle.Nom = AFichier.Nom;
    AArticle.NumeroServeurDonnees =
        IdentEnNumero(GetBaseUTI()->ServeurDonnees, AFichier.IdentServeurDonnees, AErreur);
}

void TNetUtilisateurServeurDonnees::ConvertirVersFichier(
    RefPtr<IResultat>& AErreur, const TypeUtilisateurServeurDonnees& AArticle,
    TypeNetUtilisateurServeurDonnees& AFichier) {
    AFichier.Ident = AArticle.Ident;
    AFichier.Identifiant = AArticle.Identifiant;
    AFichier.Nom = AArticle.Nom;
    AFichier.IdentServeurDonnees =
        NumeroEnIdent(GetBaseUTI()->ServeurDonnees, AArticle.NumeroServeurDonnees, AErreur);
}

}  // namespace vx
