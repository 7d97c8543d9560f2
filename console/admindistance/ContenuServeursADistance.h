#pragma once
// TContenuServeursADistance: the content of the remote-servers grid. It
// shows the rows of its TTableAffServeurADistance, lets the administrator
// type a new server on the creation line (name, domain, then port, the row
// being committed after the port) and edit the cells of existing rows in
// place, and passes every change to the list of remotely administered
// servers at once: the list saves its file and tells the registry of
// servers, which makes, renames or drops the administered server.
//
// UI thread only.

#include <cstdint>
#include <vector>

#include "console/admindistance/TableAffServeursADistance.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/selection/contenu/ContenuSelecAff.h"

namespace vx {

class TEntiteAdministrableListeServeursADistance;

VX_RESOURCESTRING(ContenuServeursADistance_RS_Nom, u"Nom");
VX_RESOURCESTRING(ContenuServeursADistance_RS_NomDomaine, u"Nom domaine");
VX_RESOURCESTRING(ContenuServeursADistance_RS_Port, u"Port");
VX_RESOURCESTRING(ContenuServeursADistance_RS_Description, u"Description");
VX_RESOURCESTRING(ContenuServeursADistance_RS_NomDejaUtilise,
                  u"Ce nom est déjà utilisé dans la liste !");
VX_RESOURCESTRING(ContenuServeursADistance_RS_CreationImpossible, u"Création impossible !");
VX_RESOURCESTRING(ContenuServeursADistance_RS_ConfirmerSuppression,
                  u"Confirmez-vous la suppression de l'administration à distance de ce serveur ?");

// The longest texts the cells take.
inline constexpr int kLongueurMaxNomServeurADistance = 100;
inline constexpr int kLongueurMaxTexteServeurADistance = 255;

// Takes the text typed in column AColonne into AContenu when it may be
// kept: trimmed; name, domain and port required (a port of 0 counts as
// empty); the name at most 100 characters, the domain and the description
// at most 255; the port a decimal number from 1 to 65535 that is not one
// of APortsInterdits. False leaves AContenu as it was.
bool PrendreSaisieServeurADistance(std::int32_t AColonne, const String& ATexte,
                                   const std::vector<std::uint16_t>& APortsInterdits,
                                   TypeAffServeurADistance& AContenu);

class TContenuServeursADistance : public TContenuSelecAff<TypeAffServeurADistance> {
public:
    // AEntite outlives the content; its list and default port are used.
    explicit TContenuServeursADistance(TEntiteAdministrableListeServeursADistance* AEntite);

    TTableAffServeurADistance* Table() const {
        return static_cast<TTableAffServeurADistance*>(GetTableAff());
    }
    // The table filled again from the list.
    void Configurer();
    // The identifier of the row's entry; empty for no row.
    String IdentifiantDeLigne(std::int32_t ALigne) const;
    // Asks the main window to switch to the server of the row.
    void Administrer(std::int32_t ALigne);

    String GetTitreColonne(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ATitre) override;
    bool Valider(TListeSelec*, const TLignesSelec&, const TLignesSelec&) override { return true; }
    void InitialiserNouvelArticle(TypeAffServeurADistance& AContenu) override;
    bool EditerArticle(TListeSelec* AListe, TypeModeEditionSelec AMode, std::int32_t AColonne,
                       std::int32_t& ALigne, TypeAffServeurADistance& AContenu) override;
    void AjouterArticle(const TypeAffServeurADistance& AContenu, std::uint32_t& ANumero) override;
    void ApresEditionArticle(std::uint32_t ANumero, const TypeAffServeurADistance& AContenu,
                             std::int32_t AColonne) override;
    bool GererException(std::int32_t AContexte, const std::exception& AException) override;
    bool AutoriserSuppression(TListeSelec* AListe, const TLignesSelec& ALignes,
                              String& AMessage) override;
    // Asks first; on Yes the entry leaves the list and the grid is filled
    // again. The grid itself never removes a row: False.
    bool Supprimer(TListeSelec* AListe, const TLignesSelec& ALignes) override;

protected:
    ~TContenuServeursADistance() override = default;

    // The in-place entry of one cell, over the grid; True once a value was
    // validated, ATexte then holding it (the port in decimal).
    virtual bool SaisirCellule(TListeSelec* AListe, std::int32_t AColonne, std::int32_t ALigne,
                               String& ATexte);

private:
    TEntiteAdministrableListeServeursADistance* FEntite;
};

}  // namespace vx
