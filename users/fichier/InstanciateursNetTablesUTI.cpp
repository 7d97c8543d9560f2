/*
 * Picks and builds the persistent table that will read one section of the users database, given
 * the version of the file. A static list of rows maps a section tag to its current class, its
 * readers of older forms and its enciphering rules. InstancierNetTableUTI, handed out by
 * FabriqueNetTablesUTI, looks up the row, chooses a class for the engine's version, fills a
 * creation record from the engine, the description and the row, then calls the creator. Work that
 * old files need is registered last, once the table exists.
 */
#include "users/fichier/InstanciateursNetTablesUTI.h"

#include "database/donnees/DictionnaireConvertisseurs.h"
#include "database/netxi/PersistanceBidonPourIdentsAuto.h"
#include "users/fichier/NetTableAffectationUtilisateur.h"
#include "users/fichier/NetTableGroupeUtilisateurs.h"
#include "users/fichier/NetTableServeurs.h"
#include "users/fichier/NetTableUtilisateur.h"
#include "users/fichier/NetTablesAutres.h"

namespace vx {

namespace {

const TypeVersion kAvant4{4};
const TypeVersion kVersion8_0_3{8, 0, 3};
const TypeVersion kChiffrementDepuis{8, 0, 10};

// Adds the empty translator that reading the profiles fills and reading the old assignments
// consults. Both test for its key first, so without this registration no pair would be kept and
// old assignments would be reported as having no data server.
void ApresCreationProfilServeur(TNetBaseUTI* AMoteur, TNetXiBaseUtilisateurs*) {
    AMoteur->GetConvertisseurs()->AjouterTranslateurCardinal(
        kTranslateurProfilServeurEnServeurDonnees);
}

}  // namespace

const std::vector<TypeInstanciateurNetTableUTI>& InstanciateursNetTablesUTI() {
    // Built on the first call and constant afterwards, so the row addresses that
    // InstanciateurNetTableUTI returns stay valid. ProfilServeur has no current class: a file of
    // version 4 or later gets no table for it.
    static const std::vector<TypeInstanciateurNetTableUTI> lignes{
        {u"ProfilServeur",
         nullptr,
         {{kAvant4, &CreerNetTableUTI<TNetProfilServeurAvant_4_0_0>}},
         {},
         SD_Normale,
         &ApresCreationProfilServeur},
        {u"CompteExpediteur", &CreerNetTableUTI<TNetCompteExpediteur>, {}, {}},
        {u"FAMILLEBU", &CreerNetTableUTI<TNetFamilleBU>, {}, {}},
        {u"GroupeUtilisateurs", &CreerNetTableUTI<TNetGroupeUtilisateurs>,
         LecteursNetTableGroupeUtilisateurs(), kChiffrementDepuis, SD_Sensible,
         &ApresCreationNetTableGroupeUtilisateurs, true},
        {u"ModeleServeurDonnees", &CreerNetTableUTI<TNetModeleServeurDonnees>, {}, {}},
        {u"NOTIFICATIONAPPLICATIVE",
         &CreerNetTableUTI<TNetNotificationApplicativeUTI>,
         {{{8, 0, 6}, &CreerNetTableUTI<TNetNotificationApplicativeUTIAvant_8_0_6>}},
         {}},
        {u"PAYSBU", &CreerNetTableUTI<TNetPaysBU>, {}, {}},
        {u"REGIONBU", &CreerNetTableUTI<TNetRegionBU>, {}, {}},
        {u"ServeurDonnees",
         &CreerNetTableUTI<TNetServeurDonnees>,
         {{kVersion8_0_3, &CreerNetTableUTI<TNetServeurDonneesAvant_8_0_3>}},
         {},
         SD_Normale,
         nullptr,
         true},
        {u"ServeurSecondaire",
         &CreerNetTableUTI<TNetServeurSecondaire>,
         {{kVersion8_0_3, &CreerNetTableUTI<TNetServeurSecondaireAvant_8_0_3>}},
         {}},
        {u"SOUSFAMILLEBU", &CreerNetTableUTI<TNetSousFamilleBU>, {}, {}},
        {u"UTILISATEURSERVEURDONNEES",
         &CreerNetTableUTI<TNetUtilisateurServeurDonnees>,
         {},
         kChiffrementDepuis,
         SD_Normale},
        {u"VILLEBU", &CreerNetTableUTI<TNetVilleBU>, {}, {}},
        {u"Utilisateur", &CreerNetTableUTI<TNetUtilisateur>, LecteursNetTableUtilisateur(),
         kChiffrementDepuis, SD_Sensible, &ApresCreationNetTableUtilisateur, true},
        {u"AffectationUtilisateur",
         &CreerNetTableUTI<TNetAffectationUtilisateur>,
         {{kAvant4, &CreerNetTableUTI<TNetAffectationUtilisateurAvant_4_0_0>}},
         {},
         SD_Normale,
         nullptr,
         true},
        {u"CIBLENOTIFICATIONAPPLICATIVE",
         &CreerNetTableUTI<TNetCibleNotificationApplicative>,
         {},
         {}},
        {u"CONTEXTENOTIFICATIONAPPLICATIVE",
         &CreerNetTableUTI<TNetContexteNotificationApplicative>,
         {},
         {}},
        {u"IdSourceIdentifiant", &CreerNetTableUTI<TNetIdSourceIdentifiant>, {}, {}},
        {u"InformationsExpediteur", &CreerNetTableUTI<TNetInformationsExpediteur>, {}, {}},
        {u"ModeleAffectationUtilisateur",
         &CreerNetTableUTI<TNetModeleAffectationUtilisateur>,
         {},
         {}},
        {u"RELATIONFAMILLEBU", &CreerNetTableUTI<TNetRelationFamilleBU>, {}, {}},
        {u"SOURCECONNEXIONCONNUE", &CreerNetTableUTI<TNetSourceConnexionConnue>, {}, {}},
    };
    return lignes;
}

// Linear search by tag. Callers must expect nil, as InstancierNetTableUTI does.
const TypeInstanciateurNetTableUTI* InstanciateurNetTableUTI(const String& ATag) {
    for (const TypeInstanciateurNetTableUTI& ligne : InstanciateursNetTablesUTI())
        if (ATag == ligne.Tag) return &ligne;
    return nullptr;
}

TCreateurNetTableUTI ChoisirClasseNetTableUTI(const TypeInstanciateurNetTableUTI& ALigne,
                                              const TypeVersion& AVersion) {
    // The bounds are exclusive and the first match wins, so the readers must stay in ascending
    // order. For the groups, a 4.0.1 file passes over the 3.0.1, 3.0.2 and 4.0.0 readers and takes
    // the one for files older than 4.0.2; an 8.0.4 file matches none and takes the current class.
    for (const TypeLecteurNetTableUTI& lecteur : ALigne.Lecteurs)
        if (VersionAnterieureA(AVersion, lecteur.Avant)) return lecteur.Creer;
    return ALigne.Courant;
}

TCustomNetDonnee* InstancierNetTableUTI(TNetBaseUTI* AMoteur, TXiClientServeur_* ATable,
                                        const TypeDescriptionNetTableUTI& ADescription) {
    const TypeInstanciateurNetTableUTI* ligne = InstanciateurNetTableUTI(ADescription.Nom);
    const TypeVersion version = AMoteur->GetVersion();
    TCreateurNetTableUTI creer = ligne ? ChoisirClasseNetTableUTI(*ligne, version) : nullptr;
    if (!creer) {
        if (ATable)
            ATable->SetDelegueOperations(
                RefPtr<IPersistanceXi>(Creer<TPersistanceBidonPourIdentsAuto>(ATable)));
        return nullptr;
    }
    TypeCreationNetTableUTI creation;
    creation.Moteur = AMoteur;
    creation.Table = ATable;
    creation.Tag = ADescription.Nom;
    creation.PremiereVersion = ADescription.PremiereVersion;
    creation.TailleMoyenne = ADescription.TailleMoyenne;
    creation.CacheServeurOptimise = false;
    creation.ChiffreurBase = AMoteur->GetChiffreurBase();
    // The bound is inclusive: with 8.0.10, the records of an 8.0.9 file are read as plain and
    // those of an 8.0.10 file as enciphered. A row with an empty version is not enciphered at any
    // version.
    creation.PersistanceChiffree =
        !ligne->ChiffreDepuis.EstVide() && !VersionAnterieureA(version, ligne->ChiffreDepuis);
    creation.Sensibilite = ligne->DrapeauChiffrement;
    TNetXiBaseUtilisateurs* table = creer(creation);
    if (ligne->AvecInterventions) table->SetInterventions(AMoteur->GetInterventions());
    // The registered functions use the engine's converters without testing them, so they are
    // skipped as a whole when there are none. They also receive the finished table, to which they
    // may attach post-read actions.
    if (ligne->ApresCreation && AMoteur->GetConvertisseurs()) ligne->ApresCreation(AMoteur, table);
    return table;
}

TFabriqueNetTableUTI FabriqueNetTablesUTI() {
    return &InstancierNetTableUTI;
}

}  // namespace vx
