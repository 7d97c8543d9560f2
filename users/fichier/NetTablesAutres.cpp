// The tables whose records hold no enciphered value: families and places,
// models, targets and contexts of notifications.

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

void TNetFamilleBU::ConvertirDepuisFichier(RefPtr<IResultat>&, const TypeNetFamilleBU& AFichier,
                                           TypeFamilleBU& AArticle) {
    AArticle.Ident = AFichier.Ident;
    AArticle.GUID = AFichier.GUID;
    AArticle.Nom = AFichier.Nom;
    AArticle.GenresFamilles = AFichier.GenresFamilles;
}

void TNetFamilleBU::ConvertirVersFichier(RefPtr<IResultat>&, const TypeFamilleBU& AArticle,
                                         TypeNetFamilleBU& AFichier) {
    AFichier.Ident = AArticle.Ident;
    AFichier.GUID = AArticle.GUID;
    AFichier.Nom = AArticle.Nom;
    AFichier.GenresFamilles = AArticle.GenresFamilles;
}

void TNetSousFamilleBU::ConvertirDepuisFichier(RefPtr<IResultat>& AErreur,
                                               const TypeNetSousFamilleBU& AFichier,
                                               TypeSousFamilleBU& AArticle) {
    AArticle.Ident = AFichier.Ident;
    AArticle.GUID = AFichier.GUID;
    AArticle.Nom = AFichier.Nom;
    AArticle.NumeroFamille = IdentEnNumero(GetBaseUTI()->FamilleBU, AFichier.IdentFamille, AErreur);
}

void TNetSousFamilleBU::ConvertirVersFichier(RefPtr<IResultat>& AErreur,
                                             const TypeSousFamilleBU& AArticle,
                                             TypeNetSousFamilleBU& AFichier) {
    AFichier.Ident = AArticle.Ident;
    AFichier.GUID = AArticle.GUID;
    AFichier.Nom = AArticle.Nom;
    AFichier.IdentFamille = NumeroEnIdent(GetBaseUTI()->FamilleBU, AArticle.NumeroFamille, AErreur);
}

void TNetRelationFamilleBU::ConvertirDepuisFichier(RefPtr<IResultat>& AErreur,
                                                   const TypeNetRelationFamilleBU& AFichier,
                                                   TypeRelationFamilleBU& AArticle) {
    TBaseXiUTI* base = GetBaseUTI();
    AArticle.Ident = AFichier.Ident;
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
    AFichier.Ident = AArticle.Ident;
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

// --- Places -------------------------------------------------------------------------------

void TNetPaysBU::ConvertirDepuisFichier(RefPtr<IResultat>&, const TypeNetPaysBU& AFichier,
                                        TypePaysBU& AArticle) {
    AArticle.Ident = AFichier.Ident;
    AArticle.Code = AFichier.Code;
    AArticle.Nom = AFichier.Nom;
    AArticle.Nationalite = AFichier.Nationalite;
}

void TNetPaysBU::ConvertirVersFichier(RefPtr<IResultat>&, const TypePaysBU& AArticle,
                                      TypeNetPaysBU& AFichier) {
    AFichier.Ident = AArticle.Ident;
    AFichier.Code = AArticle.Code;
    AFichier.Nom = AArticle.Nom;
    AFichier.Nationalite = AArticle.Nationalite;
}

void TNetRegionBU::ConvertirDepuisFichier(RefPtr<IResultat>&, const TypeNetRegionBU& AFichier,
                                          TypeRegionBU& AArticle) {
    AArticle.Ident = AFichier.Ident;
    AArticle.Nom = AFichier.Nom;
}

void TNetRegionBU::ConvertirVersFichier(RefPtr<IResultat>&, const TypeRegionBU& AArticle,
                                        TypeNetRegionBU& AFichier) {
    AFichier.Ident = AArticle.Ident;
    AFichier.Nom = AArticle.Nom;
}

void TNetVilleBU::ConvertirDepuisFichier(RefPtr<IResultat>&, const TypeNetVilleBU& AFichier,
                                         TypeVilleBU& AArticle) {
    AArticle.Ident = AFichier.Ident;
    AArticle.Nom = AFichier.Nom;
}

void TNetVilleBU::ConvertirVersFichier(RefPtr<IResultat>&, const TypeVilleBU& AArticle,
                                       TypeNetVilleBU& AFichier) {
    AFichier.Ident = AArticle.Ident;
    AFichier.Nom = AArticle.Nom;
}

// --- Models -------------------------------------------------------------------------------

void TNetModeleServeurDonnees::ConvertirDepuisFichier(RefPtr<IResultat>&,
                                                      const TypeNetModeleServeurDonnees& AFichier,
                                                      TypeModeleServeurDonnees& AArticle) {
    AArticle.Ident = AFichier.Ident;
    AArticle.NomModeleServeurDonnees = AFichier.NomModeleServeurDonnees;
}

void TNetModeleServeurDonnees::ConvertirVersFichier(RefPtr<IResultat>&,
                                                    const TypeModeleServeurDonnees& AArticle,
                                                    TypeNetModeleServeurDonnees& AFichier) {
    AFichier.Ident = AArticle.Ident;
    AFichier.NomModeleServeurDonnees = AArticle.NomModeleServeurDonnees;
}

void TNetModeleAffectationUtilisateur::ConvertirDepuisFichier(
    RefPtr<IResultat>& AErreur, const TypeNetModeleAffectationUtilisateur& AFichier,
    TypeModeleAffectationUtilisateur& AArticle) {
    TBaseXiUTI* base = GetBaseUTI();
    AArticle.Ident = AFichier.Ident;
    AArticle.Synchronise = AFichier.Synchronise;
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
    AFichier.Ident = AArticle.Ident;
    AFichier.Synchronise = AArticle.Synchronise;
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
    AArticle.Ident = AFichier.Ident;
    AArticle.Lu = AFichier.Lu;
    AArticle.NumeroNotificationApplicative = IdentEnNumero(
        base->NotificationApplicative, AFichier.IdentNotificationApplicative, AErreur);
    AArticle.NumeroUtilisateur =
        IdentEnNumero(base->Utilisateur, AFichier.IdentUtilisateur, AErreur);
}

void TNetCibleNotificationApplicative::ConvertirVersFichier(
    RefPtr<IResultat>& AErreur, const TypeCibleNotificationApplicative& AArticle,
    TypeNetCibleNotificationApplicative& AFichier) {
    TBaseXiUTI* base = GetBaseUTI();
    AFichier.Ident = AArticle.Ident;
    AFichier.Lu = AArticle.Lu;
    AFichier.IdentNotificationApplicative = NumeroEnIdent(
        base->NotificationApplicative, AArticle.NumeroNotificationApplicative, AErreur);
    AFichier.IdentUtilisateur =
        NumeroEnIdent(base->Utilisateur, AArticle.NumeroUtilisateur, AErreur);
}

void TNetContexteNotificationApplicative::ConvertirDepuisFichier(
    RefPtr<IResultat>& AErreur, const TypeNetContexteNotificationApplicative& AFichier,
    TypeContexteNotificationApplicative& AArticle) {
    TBaseXiUTI* base = GetBaseUTI();
    AArticle.Ident = AFichier.Ident;
    AArticle.GenreContexte = static_cast<TypeGenreContexteNotifApp>(AFichier.GenreContexte);
    AArticle.Info = AFichier.Info;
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
    AFichier.Ident = AArticle.Ident;
    AFichier.GenreContexte = genre;
    AFichier.Info = AArticle.Info;
    AFichier.IdentNotificationApplicative = NumeroEnIdent(
        base->NotificationApplicative, AArticle.NumeroNotificationApplicative, AErreur);
    AFichier.IdentContexte =
        NumeroEnIdent(TableDuGenre(base, TypeInfoDe<TypeGenreContexteNotifApp>(), genre),
                      AArticle.NumeroContexte, AErreur);
}

}  // namespace vx
