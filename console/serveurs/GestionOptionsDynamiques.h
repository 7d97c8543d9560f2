#pragma once
// TGestionOptionsDynamiques: one edit of an administered server's dynamic
// options, the groups of typed options (TOptionsWrapper) the server keeps.
// The server's text (IServiceASOptionsDynamiquesServeur.GetFluxXML) fills
// the groups the product knows, each from the first element "optionsdyn"
// of its name; the administrator edits them all in the options editor; on
// OK the groups go back as one text with the names to save and the option
// files to delete. Cancel sends nothing.
//
//   auto gestion = serveur->CreerGestionOptionsDynamiques();
//   if (gestion) gestion->ChargerOptionsServeur();
//
// The failures of the remote calls and of the reading are not caught:
// they reach the application's handler. UI thread only.

#include <functional>
#include <memory>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "serialisation/options/OptionsWrapper.h"

namespace vx {

class TGestionServeurAdministre;

VX_RESOURCESTRING(GestionOptionsDynamiques_RS_Titre, u"Options dynamique du serveur");

// The editor: modal over the groups, titled ATitre; True on OK with the
// names of the groups to save and of the files to delete.
using TEditeurOptionsDynamiques =
    std::function<bool(const std::vector<TOptionsWrapper*>& AGroupes, const String& ATitre,
                       std::vector<String>& ANomsASauver, std::vector<String>& ANomsASupprimer)>;

class TGestionOptionsDynamiques {
public:
    // AServeur outlives the object; the groups become its own. Without an
    // editor, the console's options editor.
    TGestionOptionsDynamiques(TGestionServeurAdministre& AServeur,
                              std::vector<std::unique_ptr<TOptionsWrapper>> AGroupes,
                              TEditeurOptionsDynamiques AEditeur = {});

    // The whole edit; True when the edited options were sent.
    bool ChargerOptionsServeur();

    const std::vector<std::unique_ptr<TOptionsWrapper>>& Groupes() const { return FGroupes; }

private:
    // Each element of the text, in order, fills the first group of its name.
    void LireFlux(const String& AFlux);

    std::vector<std::unique_ptr<TOptionsWrapper>> FGroupes;
    TGestionServeurAdministre& FServeur;
    TEditeurOptionsDynamiques FEditeur;
};

}  // namespace vx
