/*
 * Converts user assignments between their file and memory forms, and turns the server profiles of
 * old files into data servers. Current assignments go through lists of references that pair a
 * table, a number in memory and an Ident in the file. For old files, reading a profile creates or
 * finds a data server and records the pair of Idents in a shared translator; reading an old
 * assignment then looks its profile up there. The profiles must therefore be read before the
 * assignments that name them.
 */
#include "users/fichier/NetTableAffectationUtilisateur.h"

#include "database/donnees/DictionnaireConvertisseurs.h"
#include "foundation/paths/VXFactoryGUID.h"
#include "foundation/text/Format.h"
#include "invocation/erreurs/AccumulationErreurs.h"
#include "invocation/erreurs/Erreur.h"
#include "users/publication/Type_ParametresPublication.h"

namespace vx {

namespace {

// Scans the whole table, so the cost grows with the number of data servers for each GUID tried.
bool GUIDPris(TXiServeurDonnees* ATable, const String& AGUID) {
    for (std::uint32_t numero : ATable->GetNumerosArticles())
        if (ATable->Contenu(numero)->GUID == AGUID) return true;
    return false;
}

// The references held in fields of their own. An assignment reads its
// user before its group and writes them the other way round (the order of
// the causes of a failed conversion); an old assignment's data server,
// which names a profile, is read apart.
constexpr ReferenceNetUTI kServeurDeLAffectation{
    &TBaseXiUTI::ServeurDonnees, &TypeAffectationUtilisateur::NumeroServeurDonnees,
    &TypeNetAffectationUtilisateur::IdentServeurDonnees};
constexpr ReferenceNetUTI kUtilisateurDeLAffectation{
    &TBaseXiUTI::Utilisateur, &TypeAffectationUtilisateur::NumeroUtilisateur,
    &TypeNetAffectationUtilisateur::IdentUtilisateur};
constexpr ReferenceNetUTI kGroupeDeLAffectation{
    &TBaseXiUTI::GroupeUtilisateurs, &TypeAffectationUtilisateur::NumeroGroupeUtilisateurs,
    &TypeNetAffectationUtilisateur::IdentGroupeUtilisateurs};
constexpr std::tuple kReferencesAffectationLues{kServeurDeLAffectation, kUtilisateurDeLAffectation,
                                                kGroupeDeLAffectation};
constexpr std::tuple kReferencesAffectationEcrites{kServeurDeLAffectation, kGroupeDeLAffectation,
                                                   kUtilisateurDeLAffectation};
// There is no data server in this list because the old field holds a profile's Ident, which would
// be looked up in the wrong table.
constexpr std::tuple kReferencesAffectationAvant_4_0_0{
    ReferenceNetUTI{&TBaseXiUTI::Utilisateur, &TypeAffectationUtilisateur::NumeroUtilisateur,
                    &TypeNetAffectationUtilisateurAvant_4_0_0::IdentUtilisateur},
    ReferenceNetUTI{&TBaseXiUTI::GroupeUtilisateurs,
                    &TypeAffectationUtilisateur::NumeroGroupeUtilisateurs,
                    &TypeNetAffectationUtilisateurAvant_4_0_0::IdentGroupeUtilisateurs}};

}  // namespace

// --- Assignments ------------------------------------------------------------------------

void TNetAffectationUtilisateur::ConvertirDepuisFichier(
    RefPtr<IResultat>& AErreur, const TypeNetAffectationUtilisateur& AFichier,
    TypeAffectationUtilisateur& AArticle) {
    CopierChamps(AFichier, AArticle);
    LireReferences(AErreur, AFichier, AArticle, kReferencesAffectationLues);
    // Set after the copy, so it holds whatever the file form contains.
    AArticle.Synchronise = true;
}

void TNetAffectationUtilisateur::ConvertirVersFichier(RefPtr<IResultat>& AErreur,
                                                      const TypeAffectationUtilisateur& AArticle,
                                                      TypeNetAffectationUtilisateur& AFichier) {
    CopierChamps(AArticle, AFichier);
    EcrireReferences(AErreur, AArticle, AFichier, kReferencesAffectationEcrites);
}

void TNetAffectationUtilisateurAvant_4_0_0::ConvertirDepuisFichier(
    RefPtr<IResultat>& AErreur, const TypeNetAffectationUtilisateurAvant_4_0_0& AFichier,
    TypeAffectationUtilisateur& AArticle) {
    TBaseXiUTI* base = GetBaseUTI();
    TDictionnaireConvertisseurs* convertisseurs = GetConvertisseurs();
    // Zero stands for no data server. It stays zero when the translator is missing, which leads to
    // the same report as a profile that was not converted.
    std::uint32_t identServeur = 0;
    if (convertisseurs && convertisseurs->ContainsKey(kTranslateurProfilServeurEnServeurDonnees))
        identServeur = convertisseurs->Translater(kTranslateurProfilServeurEnServeurDonnees,
                                                  AFichier.IdentServeurDonnees);
    CopierChamps(AFichier, AArticle);
    if (identServeur != 0) {
        // Two steps are needed: the translator gives the data server's Ident, and the table turns
        // that Ident into the article number kept in memory.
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
    // Runs even when the data server was not found, so the user and the group are still resolved
    // and their errors join the one already accumulated.
    LireReferences(AErreur, AFichier, AArticle, kReferencesAffectationAvant_4_0_0);
    AArticle.Synchronise = true;
}

// --- Server profiles --------------------------------------------------------------------

std::uint32_t TNetProfilServeurAvant_4_0_0::CreerServeurDonnees(
    const TypeNetProfilServeurAvant_4_0_0& AFichier) {
    TXiServeurDonnees* serveurs = GetBaseUTI()->ServeurDonnees;
    try {
        TypeServeurDonnees serveur;
        // The defaults go in first because the lines below overwrite some of them with the
        // profile's values.
        serveurs->RemplirValeursParDefaut(serveur);
        serveur.NomSysteme = AFichier.Nom;
        serveur.NomPublie = AFichier.Nom;
        // Draws again until no data server of the table has the GUID, since the new article is
        // added to a table that may already hold others.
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
    // There are three cases. A base of several data servers gets a new one for this profile, a
    // base of one that already has its article refuses the profile, and a base of one that is
    // still empty receives its initial article and uses the protected data server.
    if (!serveurs->GetMonoServeur()) {
        numero = CreerServeurDonnees(AFichier);
    } else if (serveurs->GetNombreArticles() > 0) {
        // A base of one data server takes one profile only.
        AErreur = RefPtr<IResultat>(vx::Creer<TErreurAbandonLectureArticle>(String()));
        // With the translator gone, profiles read later add no pair and old assignments read later
        // find no translation.
        if (convertisseurs) convertisseurs->Supprimer(kTranslateurProfilServeurEnServeurDonnees);
        return;
    } else {
        GetBaseUTI()->GererArticlesInitiaux(serveurs->ClasseTable(), false);
        numero = serveurs->GetNumeroServeurDonneesProtege();
    }
    // Without a data server or a translator there is nothing to record; no error is raised here,
    // as the assignments that name this profile report it.
    if (numero == 0 || !convertisseurs ||
        !convertisseurs->ContainsKey(kTranslateurProfilServeurEnServeurDonnees))
        return;
    try {
        // The pair holds Idents, not article numbers. If profile 7 became article 3 with Ident 41,
        // the pair is (7, 41); an old assignment naming 7 gets 41 from the translator, then 3 from
        // the data-server table.
        convertisseurs->AjouterTranslation(kTranslateurProfilServeurEnServeurDonnees,
                                           AFichier.Ident, serveurs->GetIdentDeNumero(numero));
    } catch (const std::exception&) {
        // Two profiles of one Ident: the first keeps it.
    }
}

}  // namespace vx
