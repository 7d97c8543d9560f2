#pragma once
// The rows of the list of a web server's displays for information panels:
// each display's name, connection identifier and the address of its page,
// or "Non publié" for a display the server does not publish. Sorted by
// name, then identifier, case ignored. Two title rows: the first two
// columns share one upper cell, the address's title fills both rows.
//
//   RefPtr<TContenuAdressesPanneauxLumineux> c = Creer<...>(entite);
//   c->Configurer(AdresseBaseServeurHttp(publication->Parametres()));
//   liste->SetContenu(c.get(), {});
//
// UI thread only.

#include <cstdint>
#include <vector>

#include "application/administration/ServiceASPanneauxLumineux.vxd.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "ui/listviews/listeselec/ContenuSelec.h"

namespace vx {

class TGestionServeurAdministre;

VX_RESOURCESTRING(SupContenuPanneauxLumineux_RS_NonPublie, u"Non publié");
VX_RESOURCESTRING(ContenuAdressesPanneauxLumineux_RS_Affichages,
                  u"Affichages pour panneaux lumineux");
VX_RESOURCESTRING(ContenuAdressesPanneauxLumineux_RS_Nom, u"Nom");
VX_RESOURCESTRING(ContenuAdressesPanneauxLumineux_RS_Identifiant, u"Identifiant de connexion");
VX_RESOURCESTRING(ContenuAdressesPanneauxLumineux_RS_Adresse, u"Adresse de connexion");

// One display as a row.
struct TypeAffPanneauxLumineux {
    String Nom;
    String Identifiant;
    String URL;
    bool EstPublie = false;
};

// The rows of AInfos, each with its page's address under ABase, sorted by
// name, then identifier, case ignored in the user's locale.
std::vector<TypeAffPanneauxLumineux> LignesPanneauxLumineux(
    const TypeTableauInfosPanneauxLumineux& AInfos, const String& ABase);

class TContenuAdressesPanneauxLumineux : public TContenuSelec {
    VX_CLASSE(TContenuAdressesPanneauxLumineux, TContenuSelec)

public:
    // AEntite outlives the content.
    explicit TContenuAdressesPanneauxLumineux(TGestionServeurAdministre* AEntite);

    // The rows asked of the server again, under the base address ABase.
    // Without the displays' extension there are none; without the service
    // the lookup's exception reaches the caller.
    void Configurer(const String& ABase);
    const std::vector<TypeAffPanneauxLumineux>& Lignes() const { return FLignes; }

    // Whether one of the list's chosen rows is a published display; the
    // address of the first such row in the order of the chosen rows
    // (empty for none).
    bool EstUnPanneauPublieSelectionne(TListeSelec* AListe);
    String GetUrlPanneauSelectionne(TListeSelec* AListe);

    // Nothing to validate: the list only shows.
    bool Valider(TListeSelec* AListe, const TLignesSelec& ACoches,
                 const TLignesSelec& ADecoches) override;
    bool Remplir(TListeSelec* AListe, TLignesSelec& ACoches, TLignesSelec& ADecoches,
                 std::int32_t& ANbLignes, bool AGarderSelection) override;
    String GetTexteCellule(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ALigne) override;
    String GetTitreColonne(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ATitre) override;
    bool GetOptionsAffichageTitre(TListeSelec* AListe, std::int32_t ATitre, std::int32_t AColonne,
                                  TypeOptionsAffichageTitre& AOptions) override;

private:
    TGestionServeurAdministre* FEntite;
    std::vector<TypeAffPanneauxLumineux> FLignes;
};

}  // namespace vx
