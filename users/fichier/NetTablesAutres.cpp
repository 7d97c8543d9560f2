// The tables whose records hold no enciphered value and a reference or a
// kind stored as a byte: sub-families and relations of families, assignment
// models, targets and contexts of notifications. The families, places and
// data-server models hold nothing else than their copies
// (VX_NET_TABLE_UTI_COPIE).

#include "users/fichier/NetTablesAutres.h"

#include "database/clientserveur/AssocParGenreValeurEtTable.h"
#include "foundation/text/Format.h"

namespace vx {

namespace {

// The table the base associates with value AOrdinal of the kind ATypeGenre;
// nil when it declares none.
TXiClientServeur_* TableDuGenre(TBaseXiUTI* ABase, PTypeInfo ATypeGenre, std::uint8_t AOrdinal) {
    const std::vector<TXiClientServeur_*> tables = ABase->Associations().Tables(ATypeGenre);
    return AOrdinal < tables.size() ? tables[AOrdinal] : nullptr;
}

bool GenreFamilleConnu(std::uint8_t AGenre) {
    return AGenre == GFBU_Utilisateur || AGenre == GFBU_GroupeUtilisateurs;
}

String TexteGenreInconnu() {
    return Format(ChargerChaineRessource(NetTablesAutres_RS_ArticleInexistantPourLeGenre_S),
                  {String(u"FamilleBU")});
}

}  // namespace

// --- Families -----------------------------------------------------------------------------

void TNetSousFamilleBU::ConvertirDepuisFichier(RefPtr<IResultat>& AErreur,
                                               const TypeNetSousFamilleBU& AFichier,
                                               TypeSousFamilleBU& AArticle) {
    CopierChamps(AFichier, AArticle);
    AArticle.NumeroFamille = IdentEnNumero(GetBaseUTI()->FamilleBU, AFichier.IdentFamille, AErreur);
}

void TNetSousFamilleBU::ConvertirVersFichier(RefPtr<IResultat>& AErreur,
                                             const TypeSousFamilleBU& AArticle,
                                             TypeNetSousFamilleBU& AFichier) {
    CopierChamps(AArticle, AFichier);
    AFichier.IdentFamille = NumeroEnIdent(GetBaseUTI()->FamilleBU, AArticle.NumeroFamille, AErreur);
}

void TNetRelationFamilleBU::ConvertirDepuisFichier(RefPtr<IResultat>& AErreur,
                                                   const TypeNetRelationFamilleBU& AFichier,
                                                   TypeRelationFamilleBU& AArticle) {
    TBaseXiUTI* base = GetBaseUTI();
    CopierChamps(AFichier, AArticle);
    AArticle.GenreElement = static_cast<TypeGenreFamilleBU>(AFichier.GenreElement);
    if (GenreFamilleConnu(AFichier.GenreElement)) {
        AArticle.NumeroElement = IdentEnNumero(
            TableDuGenre(base, TypeInfoDe<TypeGenreFamilleBU>(), AFichier.GenreElement),
            AFichier.IdentElement, AErreur);
    } else {
        AArticle.NumeroElement = 0;
        AjouterErreurConversionLecture(AErreur, TexteGenreInconnu());
    }
    AArticle.NumeroFamille = IdentEnNumero(base->FamilleBU, AFichier.IdentFamille, AErreur);
    AArticle.NumeroSousFamille =
        IdentEnNumero(base->SousFamilleBU, AFichier.IdentSousFamille, AErreur);
}

void TNetRelationFamilleBU::ConvertirVersFichier(RefPtr<IResultat>& AErreur,
                                                 const TypeRelationFamilleBU& AArticle,
                                                 TypeNetRelationFamilleBU& AFichier) {
    TBaseXiUTI* base = GetBaseUTI();
    const auto genre = static_cast<std::uint8_t>(AArticle.GenreElement);
    CopierChamps(AArticle, AFichier);
    AFichier.GenreElement = genre;
    if (GenreFamilleConnu(genre)) {
        AFichier.IdentElement =
            NumeroEnIdent(TableDuGenre(base, TypeInfoDe<TypeGenreFamilleBU>(), genre),
                          AArticle.NumeroElement, AErreur);
    } else {
        AFichier.IdentElement = 0;
        AjouterErreurConversionEcriture(AErreur, TexteGenreInconnu());
    }
    AFichier.IdentFamille = NumeroEnIdent(base->FamilleBU, AArticle.NumeroFamille, AErreur);
    AFichier.IdentSousFamille =
        NumeroEnIdent(base->SousFamilleBU, AArticle.NumeroSousFamille, AErreur);
}

// --- Models -------------------------------------------------------------------------------

void TNetModeleAffectationUtilisateur::ConvertirDepuisFichier(
    RefPtr<IResultat>& AErreur, const TypeNetModeleAffectationUtilisateur& AFichier,
    TypeModeleAffectationUtilisateur& AArticle) {
    TBaseXiUTI* base = GetBaseUTI();
    CopierChamps(AFichier, AArticle);
    AArticle.NumeroModeleServeurDonnees =
        IdentEnNumero(base->ModeleServeurDonnees, AFichier.IdentModeleServeurDonnees, AErreur);
    AArticle.NumeroGroupeUtilisateurs =
        IdentEnNumero(base->GroupeUtilisateurs, AFichier.IdentGroupeUtilisateurs, AErreur);
    AArticle.NumeroUtilisateur =
        IdentEnNumero(base->Utilisateur, AFichier.IdentUtilisateur, AErreur);
}

void TNetModeleAffectationUtilisateur::ConvertirVersFichier(
    RefPtr<IResultat>& AErreur, const TypeModeleAffectationUtilisateur& AArticle,
    TypeNetModeleAffectationUtilisateur& AFichier) {
    TBaseXiUTI* base = GetBaseUTI();
    CopierChamps(AArticle, AFichier);
    AFichier.IdentModeleServeurDonnees =
        NumeroEnIdent(base->ModeleServeurDonnees, AArticle.NumeroModeleServeurDonnees, AErreur);
    AFichier.IdentGroupeUtilisateurs =
        NumeroEnIdent(base->GroupeUtilisateurs, AArticle.NumeroGroupeUtilisateurs, AErreur);
    AFichier.IdentUtilisateur =
        NumeroEnIdent(base->Utilisateur, AArticle.NumeroUtilisateur, AErreur);
}

// --- Targets and contexts of notifications ------------------------------------------------

void TNetCibleNotificationApplicative::ConvertirDepuisFichier(
    RefPtr<IResultat>& AErreur, const TypeNetCibleNotificationApplicative& AFichier,
    TypeCibleNotificationApplicative& AArticle) {
    TBaseXiUTI* base = GetBaseUTI();
    CopierChamps(AFichier, AArticle);
    AArticle.NumeroNotificationApplicative = IdentEnNumero(
        base->NotificationApplicative, AFichier.IdentNotificationApplicative, AErreur);
    AArticle.NumeroUtilisateur =
        IdentEnNumero(base->Utilisateur, AFichier.IdentUtilisateur, AErreur);
}

void TNetCibleNotificationApplicative::ConvertirVersFichier(
    RefPtr<IResultat>& AErreur, const TypeCibleNotificationApplicative& AArticle,
    TypeNetCibleNotificationApplicative& AFichier) {
    TBaseXiUTI* base = GetBaseUTI();
    CopierChamps(AArticle, AFichier);
    AFichier.IdentNotificationApplicative = NumeroEnIdent(
        base->NotificationApplicative, AArticle.NumeroNotificationApplicative, AErreur);
    AFichier.IdentUtilisateur =
        NumeroEnIdent(base->Utilisateur, AArticle.NumeroUtilisateur, AErreur);
}

void TNetContexteNotificationApplicative::ConvertirDepuisFichier(
    RefPtr<IResultat>& AErreur, const TypeNetContexteNotificationApplicative& AFichier,
    TypeContexteNotificationApplicative& AArticle) {
    TBaseXiUTI* base = GetBaseUTI();
    CopierChamps(AFichier, AArticle);
    AArticle.GenreContexte = static_cast<TypeGenreContexteNotifApp>(AFichier.GenreContexte);
    AArticle.NumeroNotificationApplicative = IdentEnNumero(
        base->NotificationApplicative, AFichier.IdentNotificationApplicative, AErreur);
    AArticle.NumeroContexte = IdentEnNumero(
        TableDuGenre(base, TypeInfoDe<TypeGenreContexteNotifApp>(), AFichier.GenreContexte),
        AFichier.IdentContexte, AErreur);
}

void TNetContexteNotificationApplicative::ConvertirVersFichier(
    RefPtr<IResultat>& AErreur, const TypeContexteNotificationApplicative& AArticle,
    TypeNetContexteNotificationApplicative& AFichier) {
    TBaseXiUTI* base = GetBaseUTI();
    const auto genre = static_cast<std::uint8_t>(AArticle.GenreContexte);
    CopierChamps(AArticle, AFichier);
    AFichier.GenreContexte = genre;
    AFichier.IdentNotificationApplicative = NumeroEnIdent(
        base->NotificationApplicative, AArticle.NumeroNotificationApplicative, AErreur);
    AFichier.IdentContexte =
        NumeroEnIdent(TableDuGenre(base, TypeInfoDe<TypeGenreContexteNotifApp>(), genre),
                      AArticle.NumeroContexte, AErreur);
}

}  // namespace vx
