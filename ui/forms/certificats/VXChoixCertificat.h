#pragma once
// TVXChoixCertificat: the choice of one certificate of a store, in a list
// with four columns (issued to, issued by, valid until, friendly name)
// under a header row. "&Valider" or a double click on a row answers the
// current row's certificate; "&Annuler", Escape, or "&Valider" with no row
// (an empty store) answer nil. The first row is current when the list opens.
//
//   auto* choix = CreerVXForm<TVXChoixCertificat>(proprietaire, magasin);
//   choix->ShowModal();
//   RefPtr<ICertificat> certificat = choix->CertificatChoisi();
//   delete choix;
//
// The store is read once, when the box is made.

#include <array>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "transport/certificats/Certificat.h"
#include "ui/forms/dialogues/VXBoiteDeDialogue.h"
#include "ui/window/controles/DessinLignes.h"

namespace vx {

class TVXListBox;
class TPanel;

VX_RESOURCESTRING(VXChoixCertificat_RS_Titre, u"Choix d'un certificat");
VX_RESOURCESTRING(VXChoixCertificat_RS_DelivreA, u"Délivré à");
VX_RESOURCESTRING(VXChoixCertificat_RS_DelivrePar, u"Délivré par");
VX_RESOURCESTRING(VXChoixCertificat_RS_ValideJusquau, u"Valide jusqu'au");
VX_RESOURCESTRING(VXChoixCertificat_RS_NomConvivial, u"Nom convivial");

inline constexpr int kNombreColonnesChoixCertificat = 4;

class TVXChoixCertificat : public TVXBoiteDeDialogueGenerale {
public:
    TVXChoixCertificat(TComponent* AOwner, const RefPtr<IMagasinCertificats>& AMagasin);

    // The store's certificates, in the order of the rows.
    const std::vector<RefPtr<ICertificat>>& Certificats() const { return FCertificats; }
    // The texts of a row's columns.
    const std::array<String, kNombreColonnesChoixCertificat>& Colonnes(int ALigne) const;
    TVXListBox* Liste() const { return FListe; }
    // Once closed: the certificate validated, nil otherwise.
    RefPtr<ICertificat> CertificatChoisi() const { return FChoisi; }

private:
    void Valider(TControl* ASender);
    void DessinerLigne(int AIndex, const TRect& ARect, TOwnerDrawState AEtat);
    void DessinerEntete(TControl* ASender);

    std::vector<RefPtr<ICertificat>> FCertificats;
    std::vector<std::array<String, kNombreColonnesChoixCertificat>> FTextes;
    TPanel* FEntete = nullptr;
    TVXListBox* FListe = nullptr;
    RefPtr<ICertificat> FChoisi;
};

}  // namespace vx
