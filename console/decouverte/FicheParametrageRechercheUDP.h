#pragma once
// The small dialog "Paramétrage avancé recherche UDP": the UDP port and the
// multicast group of the search, with a button back to the defaults.
//
//   TypeParametresRechercheUDP parametres = service->GetParametres();
//   if (TFicheParametrageRechercheUDP::Saisir(parametres, service->GetParametresParDefaut()))
//       Relancer(parametres);
//
// Each field is checked when the focus leaves it, except towards the
// buttons that throw its text away: the port towards "&Annuler", the group
// towards "&Annuler" and "Réinitialiser". A refusal is told as an
// information and the focus goes back to the field. "&Valider" reads both
// strictly, raising on either (the dialog then stays open).

#include "application/recherche/ParametresRechercheUDP.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class TVXButton;
class TVXEdit;
class TVXLabel;

VX_RESOURCESTRING(FicheParametrageRechercheUDP_RS_Titre, u"Paramétrage avancé recherche UDP");
VX_RESOURCESTRING(FicheParametrageRechercheUDP_RS_Port, u"Port :");
VX_RESOURCESTRING(FicheParametrageRechercheUDP_RS_Groupe, u"Adresse groupe multicast :");
VX_RESOURCESTRING(FicheParametrageRechercheUDP_RS_Reinitialiser, u"Réinitialiser");
VX_RESOURCESTRING(FicheParametrageRechercheUDP_RS_AdresseInvalide_S,
                  u"Adresse de type IPV4 invalide : %s");

class TFicheParametrageRechercheUDP : public TVXSkinForm {
public:
    // The form's name, by which its opener's tests find it.
    static constexpr const char16_t* kNom = u"FicheParametrageRechercheUDP";

    // True and the new values in AParametres when the user chose "&Valider";
    // otherwise AParametres is left as it was.
    static bool Saisir(TypeParametresRechercheUDP& AParametres,
                       const TypeParametresRechercheUDP& ADefauts);

    explicit TFicheParametrageRechercheUDP(TComponent* AOwner);

    // Shows AParametres (an empty port field for port 0, an empty group
    // field for no group); ADefauts are what "Réinitialiser" shows.
    void Initialiser(const TypeParametresRechercheUDP& AParametres,
                     const TypeParametresRechercheUDP& ADefauts);
    // What "&Valider" read (the values shown at first until then).
    const TypeParametresRechercheUDP& Parametres() const { return FParametres; }

    TVXLabel* LabelPort = nullptr;
    TVXEdit* EditPort = nullptr;
    TVXLabel* LabelGroupe = nullptr;
    TVXEdit* EditGroupe = nullptr;
    TVXButton* BtnAnnuler = nullptr;
    TVXButton* BtnReinitialiser = nullptr;
    TVXButton* BtnValider = nullptr;

protected:
    void Dispatch(TMessage& AMessage) override;

private:
    // Says why AChamp's text is refused and gives it the focus back once
    // the focus has stopped moving.
    void Refuser(TVXEdit* AChamp, const String& AMessage);
    // The focus is going back to another, refused field: AChamp, left on
    // the way, is not checked.
    bool EnPassage(const TVXEdit* AChamp) const;
    void Afficher(const TypeParametresRechercheUDP& AParametres);
    void EditPortExit();
    void EditGroupeExit();
    void BtnReinitialiserClick();
    void BtnValiderClick();

    TypeParametresRechercheUDP FParametres;
    TypeParametresRechercheUDP FDefauts;
    TVXEdit* FChampRefuse = nullptr;
};

}  // namespace vx
