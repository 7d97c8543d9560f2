#pragma once
// The conversions between the groups table's file forms
// (NetTableGroupeUtilisateurs.vxd) and the in-memory group record.
//
// Forms older than 8.0.4 hold no creation origin: it is derived from the
// authorisation and, for the school-management product, from the name the
// built-in groups had in its French or Italian distribution. Forms older
// than 4.0.0 hold one rights array where the current form holds one per
// kind of business client: the base's product says which kind it was.
// Nothing here raises for bad data and no group is dropped.

#include <cstdint>

#include "application/identite/I_InformationApplication.h"
#include "database/netbase/NetBase.h"
#include "users/fichier/NetTableGroupeUtilisateurs.vxd.h"
#include "users/tables/InterventionsBaseUtilisateurs.h"
#include "users/tables/TableUTI_GroupeUtilisateurs.h"

namespace vx {

class TActionModificationOrigineCreationGroupeAdministration;

// What the readers need of the persistent table that reads.
struct TContexteConversionGroupes {
    // The engine reading: its header's product and its versions. Nil: the
    // host's interventions are not called.
    TNetBase* Moteur = nullptr;
    IInterventionsBaseUtilisateurs* Interventions = nullptr;
    // The program that reads; nil: no name gives an origin.
    IInformationApplication* InformationApplication = nullptr;
    // Nil when the reading registered none.
    TActionModificationOrigineCreationGroupeAdministration* ActionOrigine = nullptr;
};

// The program reading with AMoteur: the identity behind the engine's
// application information; nil when it has none.
RefPtr<IInformationApplication> InformationApplicationMoteur(TNetBase* AMoteur);

// OCGU_Admin for GA_Admin, else OCGU_Utilisateur; for a GA_Modif group of
// the school-management product (3), the built-in group of the
// distribution's country whose name equals the group's, ignoring the case
// of A to Z only, gives its origin.
TypeOrigineCreationGroupeUtilisateur OrigineCreationDepuisNom(
    IInformationApplication* AInformationApplication, const TypeGroupeUtilisateurs& AGroupe);

// Rights of a form with a single array: an administration group keeps none
// and may connect with both kinds; another gets them, and the connection,
// for KLX (products 2 and 4) or for the other kind. Then
// AppliquerMiseAJourDroits.
void PlacerAnciensDroits(TNetBase* AMoteur, IInterventionsBaseUtilisateurs* AInterventions,
                         const Octets& ADroits, TypeGroupeUtilisateurs& AGroupe);
// Hands the group to the host: every administration group, and the others
// when the file is older than the version the engine writes. Nothing
// without an engine or a host.
void AppliquerMiseAJourDroits(TNetBase* AMoteur, IInterventionsBaseUtilisateurs* AInterventions,
                              TypeGroupeUtilisateurs& AGroupe);

void ConvertirDepuisFichier(const TContexteConversionGroupes& AContexte,
                            const TypeNetGroupeUtilisateurs& AFichier,
                            TypeGroupeUtilisateurs& AGroupe);
void ConvertirDepuisFichier(const TContexteConversionGroupes& AContexte,
                            const TypeNetGroupeUtilisateursAvant_8_0_4& AFichier,
                            TypeGroupeUtilisateurs& AGroupe);
void ConvertirDepuisFichier(const TContexteConversionGroupes& AContexte,
                            const TypeNetGroupeUtilisateursAvant_4_0_2& AFichier,
                            TypeGroupeUtilisateurs& AGroupe);
void ConvertirDepuisFichier(const TContexteConversionGroupes& AContexte,
                            const TypeNetGroupeUtilisateursAvant_4_0_0& AFichier,
                            TypeGroupeUtilisateurs& AGroupe);
void ConvertirDepuisFichier(const TContexteConversionGroupes& AContexte,
                            const TypeNetGroupeUtilisateursAvant_3_0_2& AFichier,
                            TypeGroupeUtilisateurs& AGroupe);
void ConvertirDepuisFichier(const TContexteConversionGroupes& AContexte,
                            const TypeNetGroupeUtilisateursAvant_3_0_1& AFichier,
                            TypeGroupeUtilisateurs& AGroupe);

void ConvertirVersFichier(const TypeGroupeUtilisateurs& AGroupe,
                          TypeNetGroupeUtilisateurs& AFichier);

}  // namespace vx
