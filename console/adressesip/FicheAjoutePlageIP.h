#pragma once
// TFicheAjoutePlageIP ("Saisie des adresses IP"): the entry of one block of
// allowed addresses, either as a block (a first address and a mask offered
// from those the address starts) or as a range (a first and a last address,
// shown converted into blocks as they are entered). Made, filled and freed
// by TypeEditionBlocsIp::EditerBlocIp; its result (1 validated, 2
// cancelled) decides whether AjouterDans is read.
//
//   std::unique_ptr<TFicheAjoutePlageIP> fiche(CreerVXForm<TFicheAjoutePlageIP>(this));
//   fiche->InitialiserBlocIpv4(bloc);                 // or nothing: a new entry
//   if (fiche->ShowModal() == mrOk) fiche->AjouterDans(edition);
//
// Addresses are typed in place over their field (Enter or Tab validates, at
// most 39 characters). The block's first address is read as IPv4, then
// IPv6; a range bound as IPv6, then IPv4. An unreadable text shows
// "Adresse invalide" and changes nothing. A range bound of the other family
// than the range's resets the other bound to it; otherwise a first address
// above the last (a last below the first) brings the other along.
//
// "Valider" is enabled only once the current mode holds a valid entry:
// every change of mode disables it until the block (or a range bound) is
// entered again.
//
// Families: 0 none, 1 IPv4, 2 IPv6.

#include <cstdint>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "transport/reseau/AdresseIp.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class TVXButton;
class TVXComboBox;
class TVXGroupBox;
class TVXLabel;
class TVXListBox;
class TVXPanelEdit;
class TVXRadioButton;
class TVXSkinPanel;
struct TypeEditionBlocsIp;

VX_RESOURCESTRING(FicheAjoutePlageIP_RS_Titre, u"Saisie des adresses IP");
VX_RESOURCESTRING(FicheAjoutePlageIP_RS_ParBloc, u"Par bloc");
VX_RESOURCESTRING(FicheAjoutePlageIP_RS_ParPlage, u"Par plage");
VX_RESOURCESTRING(FicheAjoutePlageIP_RS_InformationsBloc, u"Saisir un bloc d'adresses IP :");
VX_RESOURCESTRING(FicheAjoutePlageIP_RS_AdresseDebut, u"Première adresse IP du bloc");
VX_RESOURCESTRING(FicheAjoutePlageIP_RS_HintAdresseDebut, u"Saisir la première adresse du bloc");
VX_RESOURCESTRING(FicheAjoutePlageIP_RS_Masque, u"Masque");
VX_RESOURCESTRING(FicheAjoutePlageIP_RS_HintMasque, u"Saisir le masque de sous réseau");
VX_RESOURCESTRING(FicheAjoutePlageIP_RS_InformationsPlage, u"Saisir une plage d'adresses IP :");
VX_RESOURCESTRING(FicheAjoutePlageIP_RS_PlageDebut, u"Première adresse IP de la plage");
VX_RESOURCESTRING(FicheAjoutePlageIP_RS_HintPlageDebut, u"Saisir la première adresse de la plage");
VX_RESOURCESTRING(FicheAjoutePlageIP_RS_PlageFin, u"Dernière adresse IP de la plage");
VX_RESOURCESTRING(FicheAjoutePlageIP_RS_HintPlageFin, u"Saisir la dernière adresse de la plage");
VX_RESOURCESTRING(FicheAjoutePlageIP_RS_PlagesAutorisees,
                  u"Plage d'adresses IP convertie en blocs");
VX_RESOURCESTRING(FicheAjoutePlageIP_RS_Valider, u"Valider");
VX_RESOURCESTRING(FicheAjoutePlageIP_RS_Annuler, u"Annuler");
VX_RESOURCESTRING(FicheAjoutePlageIP_RS_AdresseInvalide, u"Adresse invalide");

class TFicheAjoutePlageIP : public TVXSkinForm {
public:
    // The longest address text an entry takes (a full IPv6 address).
    static constexpr int kLongueurMaxAdresse = 39;

    explicit TFicheAjoutePlageIP(TComponent* AOwner);
    ~TFicheAjoutePlageIP() override;

    // Pre-fills block and range with ABloc, its mask chosen.
    void InitialiserBlocIpv4(const TypeBlocIpv4& ABloc);
    void InitialiserBlocIpv6(const TypeBlocIpv6& ABloc);
    // Adds the entry of the current mode (the block with "Par bloc", else
    // the range) to AEdition.PlagesIp; nothing when that entry has no
    // family.
    void AjouterDans(TypeEditionBlocsIp& AEdition) const;
    // The current mode holds an entry AjouterDans would add.
    bool EntreeDonnee() const;

    // Fills the mask list from the family's longest prefix down to
    // ANombreBitsSignificatifs, chooses APrefixe, enables "Valider".
    void RemplirMasques(int APrefixe, int ANombreBitsSignificatifs);
    // The block from the entered address and the chosen mask, and its
    // indication.
    void ActualiserBloc();
    // The range converted into blocks in the list (emptied while no range
    // was entered).
    void ActualiserPlage();

    // What validating ATexte in the block's first field, or in a range
    // bound field (the first one when APremiere), does; False (after the
    // message) when the text is no address.
    bool ValiderAdresseBloc(StringView ATexte);
    bool ValiderBornePlage(StringView ATexte, bool APremiere);

    std::uint8_t FamilleBloc() const { return FFamilleBloc; }
    const TypeBlocIpv4& BlocIpv4() const { return FBlocIpv4; }
    const TypeBlocIpv6& BlocIpv6() const { return FBlocIpv6; }
    std::uint8_t FamillePlage() const { return FFamillePlage; }
    const TypePlageIpv4& PlageIpv4() const { return FPlageIpv4; }
    const TypePlageIpv6& PlageIpv6() const { return FPlageIpv6; }
    // The mask texts, at the position of their prefix length.
    const std::vector<String>& TextesMasquesIpv4() const { return FTextesMasquesIpv4; }
    const std::vector<String>& TextesMasquesIpv6() const { return FTextesMasquesIpv6; }
    // The mask list's column edges and the widths of the opened list (IPv4,
    // IPv6), worked out at the first width request; 0 before.
    int BordColonne(int AColonne) const { return FColonnes[AColonne]; }
    int LargeurListeIpv4() const { return FLargeurListeIpv4; }
    int LargeurListeIpv6() const { return FLargeurListeIpv6; }

    // The form's components.
    TVXRadioButton* irdbtnConfigMasque = nullptr;
    TVXRadioButton* irdbtnConfigPlage = nullptr;
    TVXGroupBox* grpbxConfig = nullptr;
    TVXSkinPanel* pnlConfigMasque = nullptr;
    TVXLabel* lblInformationsBloc = nullptr;
    TVXLabel* lblAdresseDebut = nullptr;
    TVXPanelEdit* VXPanelEditIPDebut = nullptr;
    TVXLabel* lblBarreMasque = nullptr;
    TVXLabel* lblMasque = nullptr;
    TVXComboBox* icmbxMasque = nullptr;
    TVXLabel* lblIndicationPlageAutorisee = nullptr;
    TVXSkinPanel* pnlConfigPlage = nullptr;
    TVXLabel* lblInformationsPlage = nullptr;
    TVXLabel* lblPlageDebut = nullptr;
    TVXPanelEdit* VXPanelEditPlageDebut = nullptr;
    TVXLabel* lblPlageFin = nullptr;
    TVXPanelEdit* VXPanelEditPlageFin = nullptr;
    TVXLabel* lblPlagesAutorisees = nullptr;
    TVXListBox* ilstbxMasquesAAjouter = nullptr;
    TVXButton* btnOk = nullptr;
    TVXButton* btnAnnuler = nullptr;

    // The form's event handlers.
    void irdbtnConfigMasqueClick(TControl* ASender);
    void irdbtnConfigPlageClick(TControl* ASender);
    // A click on one of the three address fields: the in-place entry.
    void VXPanelEditClick(TControl* ASender);
    void icmbxMasqueChange(TControl* ASender);

private:
    void CreerComposants();
    void CreerPanneauBloc();
    void CreerPanneauPlage();
    void FormCreate();
    void CalculerColonnes(TCanvas& ACanvas);
    void DessinerMasque(TCanvas& ACanvas, int AIndex, const TRect& ARect, bool AFerme);
    int LargeurMasques(TCanvas& ACanvas);
    void AfficherBornesPlage();
    // The range has no bounds any more, on screen either.
    void OublierBornesPlage();
    void AppliquerBornePlage(const Octet* AAdresse, std::uint8_t AFamille, bool APremiere);
    int BitsFamilleBloc() const;
    void DonnerFamilleParBloc(std::uint8_t AFamille);

    std::uint8_t FFamilleBloc = 0;
    TypeBlocIpv4 FBlocIpv4{};
    TypeBlocIpv6 FBlocIpv6{};
    std::uint8_t FFamillePlage = 0;
    TypePlageIpv4 FPlageIpv4{};
    TypePlageIpv6 FPlageIpv6{};
    // The range's bounds were given (entered, or pre-filled) in the range's
    // family: until then the range is no entry, whatever family a block
    // entry gave it.
    bool FPlageDonnee = false;
    std::vector<String> FTextesMasquesIpv4;
    std::vector<String> FTextesMasquesIpv6;
    int FColonnes[3] = {0, 0, 0};
    int FLargeurListeIpv4 = 0;
    int FLargeurListeIpv6 = 0;
};

}  // namespace vx
