// The tables whose records hold enciphered values: their file records'
// descriptions and their conversions.

#include <cstddef>

#include "foundation/types/DescriptionEnregistrement.h"
#include "users/fichier/NetTablesAutres.h"

namespace vx {

namespace {

template <class N>
TTypeInfo DescriptionNotification(const char16_t* ANom) {
    return DescriptionEnregistrement<N>(
        ANom, {
                  {u"Ident", offsetof(N, Ident), TypeInfoCardinal(), {}},
                  {u"GenreNotifApp",
                   offsetof(N, GenreNotifApp),
                   TypeInfo_TypeGenreNotificationApplicative(),
                   {}},
                  {u"Titre", offsetof(N, Titre), TypeInfo_TypeNetChaineChiffree(), {}},
                  {u"Message", offsetof(N, Message), TypeInfo_TypeNetChaineChiffree(), {}},
                  {u"DateExpiration", offsetof(N, DateExpiration), TypeInfoTDateTime(), {}},
                  {u"DateCreation", offsetof(N, DateCreation), TypeInfoTDateTime(), {}},
              });
}

// The table of the sender's kind; nil for a kind of no table.
TXiClientServeur_* TableDuGenreUtilisateur(TBaseXiUTI* ABase, std::uint8_t AGenre) {
    switch (AGenre) {
        case GU_BaseUti:
            return ABase->Utilisateur;
        case GU_ServeurDonnees:
            return ABase->UtilisateurServeurDonnees;
        default:
            return nullptr;
    }
}

template <class N>
void LireNotification(TNetXiBaseUtilisateurs& ATable, const N& AFichier,
                      TypeNotificationApplicativeCP& AArticle) {
    CopierChamps(AFichier, AArticle);
    AArticle.Titre = ATable.ConvertirChaineChiffreeLue(AFichier.Titre);
    AArticle.Message = ATable.ConvertirChaineChiffreeLue(AFichier.Message);
}

// The required references held in fields of their own, read and written
// in this order (a sender information's user, chosen by its kind and not
// required, is converted apart, before them).
constexpr std::tuple kReferencesInformationsExpediteur{
    ReferenceNetUTI{&TBaseXiUTI::CompteExpediteur,
                    &TypeInformationsExpediteur::NumeroCompteExpediteur,
                    &TypeNetInformationsExpediteur::IdentCompteExpediteur},
    ReferenceNetUTI{&TBaseXiUTI::ServeurDonnees, &TypeInformationsExpediteur::NumeroServeurDonnees,
                    &TypeNetInformationsExpediteur::IdentServeurDonnees}};
constexpr std::tuple kReferencesIdSourceIdentifiant{
    ReferenceNetUTI{&TBaseXiUTI::Utilisateur, &TypeIdSourceIdentifiant::NumeroUtilisateur,
                    &TypeNetIdSourceIdentifiant::IdentUtilisateur}};
constexpr std::tuple kReferencesSourceConnexionConnue{
    ReferenceNetUTI{&TBaseXiUTI::Utilisateur, &TypeSourceConnexionConnue::NumeroUtilisateur,
                    &TypeNetSourceConnexionConnue::IdentUtilisateur}};

}  // namespace

PTypeInfo TypeInfo_TypeNetCompteExpediteur() {
    using N = TypeNetCompteExpediteur;
    static const TTypeInfo t = DescriptionEnregistrement<N>(
        u"TypeNetCompteExpediteur",
        {
            {u"Ident", offsetof(N, Ident), TypeInfoCardinal(), {}},
            {u"Nom", offsetof(N, Nom), TypeInfo_TypeNetLoginChiffre(), {}},
            {u"Adresse", offsetof(N, Adresse), TypeInfo_TypeNetChaineChiffree(), {}},
            {u"CleRecuperation",
             offsetof(N, CleRecuperation),
             TypeInfo_TypeNetChaineChiffree(),
             {}},
            {u"EstPartage", offsetof(N, EstPartage), TypeInfoBoolean(), {}},
        });
    return &t;
}

PTypeInfo TypeInfo_TypeNetInformationsExpediteur() {
    using N = TypeNetInformationsExpediteur;
    static const TTypeInfo t = DescriptionEnregistrement<N>(
        u"TypeNetInformationsExpediteur",
        {
            {u"Ident", offsetof(N, Ident), TypeInfoCardinal(), {}},
            {u"IdentUtilisateur", offsetof(N, IdentUtilisateur), TypeInfoCardinal(), {}},
            {u"AdresseReponse", offsetof(N, AdresseReponse), TypeInfo_TypeNetChaineChiffree(), {}},
            {u"IdentCompteExpediteur", offsetof(N, IdentCompteExpediteur), TypeInfoCardinal(), {}},
            {u"TousEnCopieCachee", offsetof(N, TousEnCopieCachee), TypeInfoBoolean(), {}},
            {u"EnvoyerSurLeServeur", offsetof(N, EnvoyerSurLeServeur), TypeInfoBoolean(), {}},
            {u"Utilise", offsetof(N, Utilise), TypeInfoBoolean(), {}},
            {u"AUneQuestionSecrete", offsetof(N, AUneQuestionSecrete), TypeInfoBoolean(), {}},
            {u"IdentServeurDonnees", offsetof(N, IdentServeurDonnees), TypeInfoCardinal(), {}},
            {u"GenreUtilisateur", offsetof(N, GenreUtilisateur), TypeInfoByte(), {}},
        });
    return &t;
}

PTypeInfo TypeInfo_TypeNetIdSourceIdentifiant() {
    using N = TypeNetIdSourceIdentifiant;
    static const TTypeInfo t = DescriptionEnregistrement<N>(
        u"TypeNetIdSourceIdentifiant",
        {
            {u"Ident", offsetof(N, Ident), TypeInfoCardinal(), {}},
            {u"IdentUtilisateur", offsetof(N, IdentUtilisateur), TypeInfoCardinal(), {}},
            {u"SourceIdentifiant",
             offsetof(N, SourceIdentifiant),
             TypeInfoDe<TypeSrcIdentifiant>(),
             {}},
            {u"Identifiant", offsetof(N, Identifiant), TypeInfo_TypeNetLoginChiffre(), {}},
        });
    return &t;
}

PTypeInfo TypeInfo_TypeNetSourceConnexionConnue() {
    using N = TypeNetSourceConnexionConnue;
    static const TTypeInfo t = DescriptionEnregistrement<N>(
        u"TypeNetSourceConnexionConnue",
        {
            {u"Ident", offsetof(N, Ident), TypeInfoCardinal(), {}},
            {u"IdentUtilisateur", offsetof(N, IdentUtilisateur), TypeInfoCardinal(), {}},
            {u"Genre", offsetof(N, Genre), TypeInfoDe<TypeGenreSourceConnexion>(), {}},
            {u"IdentifiantSysteme",
             offsetof(N, IdentifiantSysteme),
             TypeInfo_TypeNetChaineChiffree(),
             {}},
            {u"LibelleSysteme", offsetof(N, LibelleSysteme), TypeInfo_TypeNetChaineChiffree(), {}},
            {u"LibelleSaisi", offsetof(N, LibelleSaisi), TypeInfo_TypeNetChaineChiffree(), {}},
            {u"DatePremiereConnexion", offsetof(N, DatePremiereConnexion), TypeInfoTDateTime(), {}},
            {u"DateDerniereConnexion", offsetof(N, DateDerniereConnexion), TypeInfoTDateTime(), {}},
        });
    return &t;
}

PTypeInfo TypeInfo_TypeNetNotificationApplicative() {
    static const TTypeInfo t =
        DescriptionNotification<TypeNetNotificationApplicative>(u"TypeNetNotificationApplicative");
    return &t;
}

PTypeInfo TypeInfo_TypeNetNotificationApplicativeAvant_8_0_6() {
    static const TTypeInfo t = DescriptionNotification<TypeNetNotificationApplicativeAvant_8_0_6>(
        u"TypeNetNotificationApplicativeAvant_8_0_6");
    return &t;
}

// --- Sender accounts ----------------------------------------------------------------------

void TNetCompteExpediteur::ConvertirDepuisFichier(RefPtr<IResultat>&,
                                                  const TypeNetCompteExpediteur& AFichier,
                                                  TypeCompteExpediteur& AArticle) {
    CopierChamps(AFichier, AArticle);
    AArticle.Nom = AFichier.Nom.EnLogin();
    AArticle.Adresse = ConvertirChaineChiffreeLue(AFichier.Adresse);
    AArticle.CleRecuperation = ConvertirChaineChiffreeLue(AFichier.CleRecuperation);
}

void TNetCompteExpediteur::ConvertirVersFichier(RefPtr<IResultat>&,
                                                const TypeCompteExpediteur& AArticle,
                                                TypeNetCompteExpediteur& AFichier) {
    CopierChamps(AArticle, AFichier);
    AFichier.Nom = TypeNetLoginChiffre::DepuisLogin(AArticle.Nom);
    AFichier.Adresse = TypeNetChaineChiffree::DepuisChaineChiffree(AArticle.Adresse);
    AFichier.CleRecuperation =
        TypeNetChaineChiffree::DepuisChaineChiffree(AArticle.CleRecuperation);
}

// --- Sender information -------------------------------------------------------------------

void TNetInformationsExpediteur::ConvertirDepuisFichier(
    RefPtr<IResultat>& AErreur, const TypeNetInformationsExpediteur& AFichier,
    TypeInformationsExpediteur& AArticle) {
    TBaseXiUTI* base = GetBaseUTI();
    CopierChamps(AFichier, AArticle);
    AArticle.GenreUtilisateur = static_cast<TypeGenreUtilisateur>(AFichier.GenreUtilisateur);
    AArticle.AdresseReponse = ConvertirChaineChiffreeLue(AFichier.AdresseReponse);
    // The table accepts a sender information of no user: not an error.
    if (TXiClientServeur_* utilisateurs = TableDuGenreUtilisateur(base, AFichier.GenreUtilisateur))
        AArticle.NumeroUtilisateur = ConvertirIdentEnNumeroArticle(
            utilisateurs, AFichier.IdentUtilisateur, false, GetTable(), AErreur);
    LireReferences(AErreur, AFichier, AArticle, kReferencesInformationsExpediteur);
}

void TNetInformationsExpediteur::ConvertirVersFichier(RefPtr<IResultat>& AErreur,
                                                      const TypeInformationsExpediteur& AArticle,
                                                      TypeNetInformationsExpediteur& AFichier) {
    TBaseXiUTI* base = GetBaseUTI();
    const auto genre = static_cast<std::uint8_t>(AArticle.GenreUtilisateur);
    CopierChamps(AArticle, AFichier);
    AFichier.GenreUtilisateur = genre;
    AFichier.AdresseReponse = TypeNetChaineChiffree::DepuisChaineChiffree(AArticle.AdresseReponse);
    if (TXiClientServeur_* utilisateurs = TableDuGenreUtilisateur(base, genre))
        AFichier.IdentUtilisateur = ConvertirNumeroArticleEnIdent(
            utilisateurs, AArticle.NumeroUtilisateur, false, GetTable(), AErreur);
    EcrireReferences(AErreur, AArticle, AFichier, kReferencesInformationsExpediteur);
}

// --- Identifier sources and known connection sources --------------------------------------

void TNetIdSourceIdentifiant::ConvertirDepuisFichier(RefPtr<IResultat>& AErreur,
                                                     const TypeNetIdSourceIdentifiant& AFichier,
                                                     TypeIdSourceIdentifiant& AArticle) {
    CopierChamps(AFichier, AArticle);
    AArticle.Identifiant = AFichier.Identifiant.EnLogin();
    LireReferences(AErreur, AFichier, AArticle, kReferencesIdSourceIdentifiant);
}

void TNetIdSourceIdentifiant::ConvertirVersFichier(RefPtr<IResultat>& AErreur,
                                                   const TypeIdSourceIdentifiant& AArticle,
                                                   TypeNetIdSourceIdentifiant& AFichier) {
    CopierChamps(AArticle, AFichier);
    AFichier.Identifiant = TypeNetLoginChiffre::DepuisLogin(AArticle.Identifiant);
    EcrireReferences(AErreur, AArticle, AFichier, kReferencesIdSourceIdentifiant);
}

void TNetSourceConnexionConnue::ConvertirDepuisFichier(RefPtr<IResultat>& AErreur,
                                                       const TypeNetSourceConnexionConnue& AFichier,
                                                       TypeSourceConnexionConnue& AArticle) {
    CopierChamps(AFichier, AArticle);
    AArticle.IdentifiantSysteme = ConvertirChaineChiffreeLue(AFichier.IdentifiantSysteme);
    AArticle.LibelleSysteme = ConvertirChaineChiffreeLue(AFichier.LibelleSysteme);
    AArticle.LibelleSaisi = ConvertirChaineChiffreeLue(AFichier.LibelleSaisi);
    LireReferences(AErreur, AFichier, AArticle, kReferencesSourceConnexionConnue);
}

void TNetSourceConnexionConnue::ConvertirVersFichier(RefPtr<IResultat>& AErreur,
                                                     const TypeSourceConnexionConnue& AArticle,
                                                     TypeNetSourceConnexionConnue& AFichier) {
    CopierChamps(AArticle, AFichier);
    AFichier.IdentifiantSysteme =
        TypeNetChaineChiffree::DepuisChaineChiffree(AArticle.IdentifiantSysteme);
    AFichier.LibelleSysteme = TypeNetChaineChiffree::DepuisChaineChiffree(AArticle.LibelleSysteme);
    AFichier.LibelleSaisi = TypeNetChaineChiffree::DepuisChaineChiffree(AArticle.LibelleSaisi);
    EcrireReferences(AErreur, AArticle, AFichier, kReferencesSourceConnexionConnue);
}

// --- Notifications ------------------------------------------------------------------------

void TNetNotificationApplicativeUTI::ConvertirDepuisFichier(
    RefPtr<IResultat>&, const TypeNetNotificationApplicative& AFichier,
    TypeNotificationApplicativeCP& AArticle) {
    LireNotification(*this, AFichier, AArticle);
}

void TNetNotificationApplicativeUTI::ConvertirVersFichier(
    RefPtr<IResultat>&, const TypeNotificationApplicativeCP& AArticle,
    TypeNetNotificationApplicative& AFichier) {
    CopierChamps(AArticle, AFichier);
    AFichier.Titre = TypeNetChaineChiffree::DepuisChaineChiffree(AArticle.Titre);
    AFichier.Message = TypeNetChaineChiffree::DepuisChaineChiffree(AArticle.Message);
}

void TNetNotificationApplicativeUTIAvant_8_0_6::ConvertirDepuisFichier(
    RefPtr<IResultat>&, const TypeNetNotificationApplicativeAvant_8_0_6& AFichier,
    TypeNotificationApplicativeCP& AArticle) {
    LireNotification(*this, AFichier, AArticle);
}

}  // namespace vx
