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

// The data server an old secondary server belongs to.
constexpr std::tuple kReferencesServeurSecondaireAvant_8_0_3{
    ReferenceNetUTI{&TBaseXiUTI::ServeurDonnees, &TypeServeurSecondaire::NumeroServeurDonnees,
                    &TypeNetServeurSecondaireAvant_8_0_3::IdentServeurDonnees}};

}  // namespace

// --- Data servers -----------------------------------------------------------------------

void TNetServeurDonnees::ConvertirDepuisFichier(RefPtr<IResultat>&,
                                                const TypeNetServeurDonnees& AFichier,
                                                TypeServeurDonnees& AArticle) {
    CopierChamps(AFichier, AArticle);
}

void TNetServeurDonnees::ConvertirVersFichier(RefPtr<IResultat>&,
                                              const TypeServeurDonnees& AArticle,
                                              TypeNetServeurDonnees& AFichier) {
    // The reserved block stays zero: nothing in memory stands for it.
    CopierChamps(AArticle, AFichier);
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
    CopierChamps(AFichier, AArticle);
    AArticle.ParametresPublication =
        ConvertirParametresPublication(AFichier.ParametresPublicationV1);
}

// --- Secondary servers ------------------------------------------------------------------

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
    CopierChamps(AFichier, AArticle);
    AArticle.ParametresPublication =
        ConvertirParametresPublication(AFichier.ParametresPublicationV1);
    LireReferences(AErreur, AFichier, AArticle, kReferencesServeurSecondaireAvant_8_0_3);
}

}  // namespace vx
