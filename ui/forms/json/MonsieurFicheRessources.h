#pragma once
// TMonsieurFicheRessources: the help-sheet service over the program's
// resources: the sheet of a key is the RT_HTML resource of that name (see
// VXCadreTraductionEditeur.h), shown modally in the box it describes.
//
//   InscrireMonsieurFicheRessources();       // at start-up, main thread
//   RefPtr<IMonsieurFiche> fiches;
//   if (TryGetExtensionMonsieurFiche(this, fiches)) fiches->EditerTexteAide(u"AIDE_X");
//
// The box is owned by the form in front (ProprietairePremierPlan). No call
// raises: a missing resource, a sheet without a box or any failure while
// it is built or shown answers 0 (the failure goes to the debugger's
// output).

#include <span>

#include "foundation/core/Types.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/forms/interfaces/IMonsieurFiche.h"

namespace vx {

class TMonsieurFicheRessources : public Implements<TObjetInterfacable, IMonsieurFiche> {
public:
    int Afficher(const String& AIdentifiant) override { return EditerTexteAide(AIdentifiant); }
    String GetTitre(const String& AIdentifiant) override { return GetTitreTexteAide(AIdentifiant); }
    // The modal result of the button that closed the sheet; 0 for an
    // empty key, a sheet that builds no box, or any failure.
    int EditerTexteAide(const String& AClef) override;
    // The "titre" of the sheet (cut and with CR LF breaks as the sheet's
    // caption); '' when the sheet or its title is missing.
    String GetTitreTexteAide(const String& AClef) override;
};

// The "titre" member of a sheet's text (with CR LF breaks); '' for an
// empty text, one that is not a JSON object or one without a title.
String TitreDeFiche(StringView ATexte);
String TitreDeFiche(std::span<const Octet> AUtf8);

// Registers a new TService as the application's help-sheet service (in the
// extension dictionary), in place of any other.
template <class TService>
void InscrireServiceFiches() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
    const RefPtr<TService> service(Creer<TService>());
    TSingletonDictionnaireExtensions::AjouterExtensions(
        {IMonsieurFiche::IID}, static_cast<IMonsieurFiche*>(service.get()));
}

// Registers a TMonsieurFicheRessources as the application's help-sheet
// service, in place of any other.
void InscrireMonsieurFicheRessources();
// Removes the help-sheet service, whichever it is.
void RetirerMonsieurFicheRessources();

}  // namespace vx
