// The tables whose records hold no enciphered value and a reference or a
// kind stored as a byte: relations of families and contexts of
// notifications. The families, places and data-server models hold nothing
// else than their copies, the sub-families, assignment models and targets
// of notifications their copies and references (VX_NET_TABLE_UTI_COPIE).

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

// The references held in fields of their own, read and written in this
// order.
constexpr std::tuple kReferencesRelationFamille{
    ReferenceNetUTI{&TBaseXiUTI::FamilleBU, &TypeRelationFamilleBU::NumeroFamille,
                    &TypeNetRelationFamilleBU::IdentFamille},
    ReferenceNetUTI{&TBaseXiUTI::SousFamilleBU, &TypeRelationFamilleBU::NumeroSousFamille,
                    &TypeNetRelationFamilleBU::IdentSousFamille}};
// The object of a context is chosen by its kind, converted apart.
constexpr std::tuple kReferencesContexteNotification{
    ReferenceNetUTI{&TBaseXiUTI::NotificationApplicative,
                    &TypeContexteNotificationApplicative::NumeroNotificationApplicative,
                    &TypeNetContexteNotificationApplicative::IdentNotificationApplicative}};

}  // namespace

// --- Families -----------------------------------------------------------------------------

void TNetRelationFamilleBU::ConvertirDepuisFichier(RefPtr<IResultat>& AErreur,
                                                   const TypeNetRelationFamilleBU& AFichier,
                                                   TypeRelationFamilleBU& AArticle) {
    CopierChamps(AFichier, AArticle);
    AArticle.GenreElement = static_cast<TypeGenreFamilleBU>(AFichier.GenreElement);
    if (GenreFamilleConnu(AFichier.GenreElement)) {
        AArticle.NumeroElement = IdentEnNumero(
            TableDuGenre(GetBaseUTI(), TypeInfoDe<TypeGenreFamilleBU>(), AFichier.GenreElement),
            AFichier.IdentElement, AErreur);
    } else {
        AArticle.NumeroElement = 0;
        AjouterErreurConversionLecture(AErreur, TexteGenreInconnu());
    }
    LireReferences(AErreur, AFichier, AArticle, kReferencesRelationFamille);
}

void TNetRelationFamilleBU::ConvertirVersFichier(RefPtr<IResultat>& AErreur,
                                                 const TypeRelationFamilleBU& AArticle,
                                                 TypeNetRelationFamilleBU& AFichier) {
    const auto genre = static_cast<std::uint8_t>(AArticle.GenreElement);
    CopierChamps(AArticle, AFichier);
    AFichier.GenreElement = genre;
    if (GenreFamilleConnu(genre)) {
        AFichier.IdentElement =
            NumeroEnIdent(TableDuGenre(GetBaseUTI(), TypeInfoDe<TypeGenreFamilleBU>(), genre),
                          AArticle.NumeroElement, AErreur);
    } else {
        AFichier.IdentElement = 0;
        AjouterErreurConversionEcriture(AErreur, TexteGenreInconnu());
    }
    EcrireReferences(AErreur, AArticle, AFichier, kReferencesRelationFamille);
}

// --- Targets and contexts of notifications ------------------------------------------------

void TNetContexteNotificationApplicative::ConvertirDepuisFichier(
    RefPtr<IResultat>& AErreur, const TypeNetContexteNotificationApplicative& AFichier,
    TypeContexteNotificationApplicative& AArticle) {
    CopierChamps(AFichier, AArticle);
    AArticle.GenreContexte = static_cast<TypeGenreContexteNotifApp>(AFichier.GenreContexte);
    LireReferences(AErreur, AFichier, AArticle, kReferencesContexteNotification);
    AArticle.NumeroContexte = IdentEnNumero(
        TableDuGenre(GetBaseUTI(), TypeInfoDe<TypeGenreContexteNotifApp>(), AFichier.GenreContexte),
        AFichier.IdentContexte, AErreur);
}

void TNetContexteNotificationApplicative::ConvertirVersFichier(
    RefPtr<IResultat>& AErreur, const TypeContexteNotificationApplicative& AArticle,
    TypeNetContexteNotificationApplicative& AFichier) {
    const auto genre = static_cast<std::uint8_t>(AArticle.GenreContexte);
    CopierChamps(AArticle, AFichier);
    AFichier.GenreContexte = genre;
    EcrireReferences(AErreur, AArticle, AFichier, kReferencesContexteNotification);
    AFichier.IdentContexte =
        NumeroEnIdent(TableDuGenre(GetBaseUTI(), TypeInfoDe<TypeGenreContexteNotifApp>(), genre),
                      AArticle.NumeroContexte, AErreur);
}

}  // namespace vx
