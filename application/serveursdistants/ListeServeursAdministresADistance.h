#pragma once
// TListeServeursAdministresADistance: the list of remotely administered
// servers on the console's settings file (StockageListeServeursADistance.h
// gives the section). Made, it reads the section; it saves the whole
// section after every change, then tells its subscribers, synchronously.
//
// Entries the file holds but that cannot be read are left out of the list
// and described (GetEntreesIllisibles); the file is not rewritten for them.
// The next save, whatever it changes, first keeps a dated copy of the file
// as it was (TPersistanceParametresApplicatif::ConserverCopieDatee), so
// that what the administrator typed is never lost. With a deferred-
// treatments manager the descriptions are also shown once, in a message
// box, from the idle queue: over the console's window once its loop runs.
//
// Without a manager (a program that only switches ACTIVE on) the list
// cannot change an entry's address or port, which needs the main loop:
// ModifierServeur then raises.
//
// A failed save raises (an exception of the settings file, or
// ListeServeursAdministresADistance_RS_EcritureImpossible when the file
// refused the write) and leaves the list as it was, nothing announced; its
// section of the settings document is put back to match, so that another
// store writing the same file object does not write the undone change.
//
// A port 0 is refused (ListeServeursAdministresADistance_RS_PortNul): the
// file could not give such an entry back.
//
// UI thread only. Frees itself on its last release.

#include <functional>
#include <memory>
#include <vector>

#include "application/parametres/I_PersistanceParametresApplicatif.h"
#include "application/serveursdistants/I_ListeServeursAdministresADistance.h"
#include "application/serveursdistants/TraitementsDifferesServeursADistance.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

VX_RESOURCESTRING(ListeServeursAdministresADistance_RS_EcritureImpossible,
                  u"La liste des serveurs administrés à distance n'a pas pu être enregistrée dans "
                  u"le fichier de paramètres.");
VX_RESOURCESTRING(ListeServeursAdministresADistance_RS_TitreEntreesIllisibles,
                  u"Liste des serveurs administrés à distance");
VX_RESOURCESTRING(ListeServeursAdministresADistance_RS_SansGestionnaire,
                  u"Erreur interne : la liste des serveurs administrés à distance n'a pas de "
                  u"gestionnaire de traitements différés pour changer l'adresse ou le port d'un "
                  u"serveur.");

VX_RESOURCESTRING(ListeServeursAdministresADistance_RS_PortNul,
                  u"Le port TCP d'un serveur administré à distance doit être compris entre 1 et "
                  u"65535.");

class TListeServeursAdministresADistance
    : public Implements<TObjetInterfacable, IListeServeursAdministresADistance> {
public:
    // AGestionTraitementDiffere may be nil (see above). APortsInterdits is
    // only handed out.
    TListeServeursAdministresADistance(RefPtr<IPersistanceParametresApplicatif> APersistance,
                                       RefPtr<IGestionTraitementDiffere> AGestionTraitementDiffere,
                                       std::vector<std::uint16_t> APortsInterdits);

    std::vector<TypeServeurAdministreADistance> GetServeurs() override { return FServeurs; }
    TypeServeurAdministreADistance GetServeur(const String& AIdentifiant) override;
    void AjouterServeur(String& AIdentifiant,
                        const TypeServeurAdministreADistance& AServeur) override;
    void ModifierServeur(const String& AIdentifiant,
                         const TypeServeurAdministreADistance& AServeur) override;
    void SupprimerServeur(const String& AIdentifiant) override;
    bool GetActive() override { return FActive; }
    void SetActive(bool AActive) override;
    std::vector<std::uint16_t> GetPortsInterdits() override { return FPortsInterdits; }
    TInvocateurMultiple<IAbonneListeServeursAdministresADistance> GetAbonnes() override {
        return FAbonnes;
    }
    std::vector<String> GetEntreesIllisibles() override { return FEntreesIllisibles; }
    // The dated copy the last save made of the file (empty when none was
    // needed): where the unreadable entries it dropped are still found.
    const String& GetCopieDatee() const { return FCopieDatee; }

private:
    void Lire();
    // Makes the change, then saves; a save that fails undoes the change.
    void Changer(const std::function<void()>& AChangement);
    // ASectionRemplacee: set once the document's section is replaced.
    void Sauver(bool& ASectionRemplacee);
    std::vector<TypeServeurAdministreADistance>::iterator Trouver(const String& AIdentifiant);
    // The move of that entry still queued, whose addition has not run.
    std::shared_ptr<TypeDeplacementServeur> DeplacementEnAttente(const String& AIdentifiant);
    // Raises ListeServeursAdministresADistance_RS_PortNul for port 0.
    static void VerifierPort(const TypeServeurAdministreADistance& AServeur);
    RefPtr<IAbonneListeServeursAdministresADistance> Diffuseur() const {
        return FAbonnes.GetDiffuseur();
    }

    RefPtr<IPersistanceParametresApplicatif> FPersistance;
    RefPtr<IGestionTraitementDiffere> FGestionTraitementDiffere;
    std::vector<std::uint16_t> FPortsInterdits;
    TInvocateurMultiple<IAbonneListeServeursAdministresADistance> FAbonnes;
    std::vector<TypeServeurAdministreADistance> FServeurs;
    bool FActive = false;
    std::vector<String> FEntreesIllisibles;
    // The file still holds entries left out: copy it before the next save.
    bool FCopieAvantSauvegarde = false;
    String FCopieDatee;
    // The moves queued by ModifierServeur, held by their treatments.
    std::vector<std::weak_ptr<TypeDeplacementServeur>> FDeplacements;
};

}  // namespace vx
