/*
 * Builds a dialog that holds two entries side by side, a block and a range, and adds the one of
 * the checked mode to an edited list. A click on an address field opens an in-place entry, whose
 * text is parsed, stored in the block or the range, then shown again from the stored value. The
 * two entries share little: a block entry also sets the range's family and drops bounds of another
 * family, while a range entry leaves the block alone. The family has to be set before the mask
 * list or the bounds are refreshed, since both read it to choose their data.
 */
#include "console/adressesip/FicheAjoutePlageIP.h"

#include <algorithm>

#include "console/adressesip/EditionBlocsIp.h"
#include "console/adressesip/MasquesIp.h"
#include "console/adressesip/TextesBlocsIp.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/listes/VXListBox.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/saisies/Saisies.h"
#include "ui/controls/saisies/VXPanelEdit.h"
#include "ui/forms/conteneurs/GroupBox.h"
#include "ui/window/Canvas.h"

namespace vx {

namespace {

using AdresseIp::TypeFormeIpv6;

// Sizes at 96 DPI.
constexpr int kLargeurClient = 560, kHauteurClient = 288;
constexpr int kMarge = 10;
// 560 - 2 * 10 = 540. The widths inside the panels are fixed numbers that must fit in it: the two
// range fields end at 5 + 255 + 10 + 255 = 525.
constexpr int kLargeurGroupe = kLargeurClient - 2 * kMarge;
constexpr int kHauteurGroupe = 206;
constexpr int kLargeurChampBloc = 270, kLargeurMasque = 90;
constexpr int kLargeurChampPlage = 255;
constexpr int kHauteurChamp = 20;
// The left edge of every column of the opened mask list.
constexpr int kBordGauche = 5;

void Nommer(TControl* AControle, const char16_t* ANom, TWinControl* AParent) {
    AControle->SetName(ANom);
    AControle->SetParent(AParent);
}

TVXLabel* CreerLibelle(TWinControl* AParent, const char16_t* ANom, int X, int Y,
                       const ChaineRessource& ATexte, bool AItalique) {
    auto* libelle = new TVXLabel(AParent);
    Nommer(libelle, ANom, AParent);
    libelle->SetLeft(X);
    libelle->SetTop(Y);
    // The style is changed on the font object itself, so FontChanged has to follow for the label
    // to take it into account. The caption comes last, once the font is final.
    if (AItalique) {
        libelle->Font().SetStyle(TFontStyles{fsItalic});
        libelle->FontChanged();
    }
    libelle->SetCaption(ChargerChaineRessource(ATexte));
    return libelle;
}

TVXPanelEdit* CreerChamp(TWinControl* AParent, const char16_t* ANom, int X, int Y, int ALargeur,
                         const ChaineRessource& AHint) {
    auto* champ = new TVXPanelEdit(AParent);
    Nommer(champ, ANom, AParent);
    champ->SetBounds(X, Y, ALargeur, kHauteurChamp);
    champ->Hint = ChargerChaineRessource(AHint);
    return champ;
}

bool LireIpv4(StringView ATexte, TypeIpv4& AAdresse) {
    return AdresseIp::ChaineEnIpv4(ATexte, AAdresse);
}
bool LireIpv6(StringView ATexte, TypeIpv6& AAdresse) {
    return AdresseIp::ChaineEnIpv6(ATexte, AAdresse);
}

// Sets the bound the entry was for; after a change of family (ANouvelle)
// the other bound too, otherwise the other bound only when the range would
// run backwards.
template <class Plage>
void PoserBorne(Plage& APlage, const Octet* AAdresse, bool APremiere, bool ANouvelle) {
    // The length comes from the bound's own type, 4 bytes for IPv4 and 16 for IPv6, so AAdresse
    // must point to at least that many bytes of the same family as APlage.
    constexpr int n = static_cast<int>(sizeof APlage.Debut);
    auto& borne = APremiere ? APlage.Debut : APlage.Fin;
    auto& autre = APremiere ? APlage.Fin : APlage.Debut;
    std::copy(AAdresse, AAdresse + n, borne.begin());
    if (ANouvelle || AdresseIp::ComparerOctets(APlage.Fin.data(), APlage.Debut.data(), n) < 0)
        autre = borne;
}

void AfficherAdresseInvalide() {
    I_MessageSimple::AfficherInformation(
        ChargerChaineRessource(FicheAjoutePlageIP_RS_AdresseInvalide), {});
}

}  // namespace

TFicheAjoutePlageIP::TFicheAjoutePlageIP(TComponent* AOwner)
    : TVXSkinForm(AOwner, ChargerChaineRessource(FicheAjoutePlageIP_RS_Titre), 1) {
    // The order matters: FormCreate uses the controls through their pointers, which are null until
    // CreerComposants has made them.
    CreerComposants();
    FormCreate();
}

TFicheAjoutePlageIP::~TFicheAjoutePlageIP() = default;

// --- Construction

void TFicheAjoutePlageIP::CreerComposants() {
    SetClientSize(kLargeurClient, kHauteurClient);
    SetPosition(poOwnerFormCenter);

    irdbtnConfigMasque = new TVXRadioButton(this);
    Nommer(irdbtnConfigMasque, u"irdbtnConfigMasque", this);
    irdbtnConfigMasque->SetLeft(kMarge);
    irdbtnConfigMasque->SetTop(kMarge);
    irdbtnConfigMasque->SetCaption(ChargerChaineRessource(FicheAjoutePlageIP_RS_ParBloc));
    irdbtnConfigMasque->OnClick = [this](TControl* S) { irdbtnConfigMasqueClick(S); };
    irdbtnConfigPlage = new TVXRadioButton(this);
    Nommer(irdbtnConfigPlage, u"irdbtnConfigPlage", this);
    irdbtnConfigPlage->SetCaption(ChargerChaineRessource(FicheAjoutePlageIP_RS_ParPlage));
    // Placed from the first button's right edge, so that button needs its caption and position
    // before this line.
    irdbtnConfigPlage->SetLeft(irdbtnConfigMasque->Left() + irdbtnConfigMasque->Width() + 5);
    irdbtnConfigPlage->SetTop(kMarge);
    irdbtnConfigPlage->OnClick = [this](TControl* S) { irdbtnConfigPlageClick(S); };

    grpbxConfig = new TVXGroupBox(this);
    Nommer(grpbxConfig, u"grpbxConfig", this);
    grpbxConfig->SetBounds(kMarge, 36, kLargeurGroupe, kHauteurGroupe);
    // Both panels take grpbxConfig as owner and parent, so the group box must exist first.
    CreerPanneauBloc();
    CreerPanneauPlage();

    btnOk = new TVXButton(this);
    Nommer(btnOk, u"btnOk", this);
    // Laid out from the bottom right corner: left 560 - 10 - 69 = 481, top 288 - 10 - 22 = 256.
    // The cancel button takes its place from this one, at 481 - 6 - 69 = 406.
    btnOk->SetBounds(kLargeurClient - kMarge - 69, kHauteurClient - kMarge - 22, 69, 22);
    btnOk->SetGroupeAlignementIndex(1);
    btnOk->SetCaption(ChargerChaineRessource(FicheAjoutePlageIP_RS_Valider));
    btnOk->ModalResult = mrOk;
    btnOk->Default = true;
    btnAnnuler = new TVXButton(this);
    Nommer(btnAnnuler, u"btnAnnuler", this);
    btnAnnuler->SetBounds(btnOk->Left() - 6 - 69, btnOk->Top(), 69, 22);
    btnAnnuler->SetGroupeAlignementIndex(1);
    btnAnnuler->SetCaption(ChargerChaineRessource(FicheAjoutePlageIP_RS_Annuler));
    btnAnnuler->ModalResult = mrCancel;
    btnAnnuler->Cancel = true;
}

void TFicheAjoutePlageIP::CreerPanneauBloc() {
    pnlConfigMasque = new TVXSkinPanel(grpbxConfig);
    Nommer(pnlConfigMasque, u"pnlConfigMasque", grpbxConfig);
    // Both mode panels fill the same group box, so they overlap. The radio button handlers must
    // keep exactly one of them visible.
    pnlConfigMasque->SetAlign(alClient);
    TVXSkinPanel* p = pnlConfigMasque;
    lblInformationsBloc = CreerLibelle(p, u"lblInformationsBloc", 5, 5,
                                       FicheAjoutePlageIP_RS_InformationsBloc, false);
    lblAdresseDebut =
        CreerLibelle(p, u"lblAdresseDebut", 5, 32, FicheAjoutePlageIP_RS_AdresseDebut, true);
    VXPanelEditIPDebut = CreerChamp(p, u"VXPanelEditIPDebut", 5, 50, kLargeurChampBloc,
                                    FicheAjoutePlageIP_RS_HintAdresseDebut);
    lblBarreMasque = new TVXLabel(p);
    Nommer(lblBarreMasque, u"lblBarreMasque", p);
    lblBarreMasque->SetCaption(u"/");
    // The slash stands between the field, which ends at 275, and the mask list, which starts at
    // 295.
    lblBarreMasque->SetLeft(5 + kLargeurChampBloc + 6);
    lblBarreMasque->SetTop(53);
    const int xMasque = 5 + kLargeurChampBloc + 20;
    lblMasque = CreerLibelle(p, u"lblMasque", xMasque, 32, FicheAjoutePlageIP_RS_Masque, true);
    icmbxMasque = new TVXComboBox(p);
    Nommer(icmbxMasque, u"icmbxMasque", p);
    icmbxMasque->SetBounds(xMasque, 50, kLargeurMasque, kHauteurChamp);
    icmbxMasque->Hint = ChargerChaineRessource(FicheAjoutePlageIP_RS_HintMasque);
    icmbxMasque->DropDownCount = 16;
    icmbxMasque->OnChange = [this](TControl* S) { icmbxMasqueChange(S); };
    // The three callbacks below capture this and read FFamilleBloc when they run, so the same list
    // is measured and drawn for IPv4 or IPv6 without being set up again.
    icmbxMasque->OnCalcItemWidth = [this](TWinControl*, TCanvas* C, int) {
        return LargeurMasques(*C);
    };
    // The closed box is drawn in the short form whatever its state.
    icmbxMasque->OnClosedBoxDrawItem = [this](TWinControl*, TCanvas* C, int AIndex, int, int,
                                              const TRect& R, TOwnerDrawState) {
        DessinerMasque(*C, AIndex, R, true);
    };
    // This callback can also be asked to paint the edit part of the combo. The odComboBoxEdit flag
    // tells that case apart, and it is then drawn like the closed box.
    icmbxMasque->OnComboBoxDrawItem = [this](TWinControl*, TCanvas* C, int AIndex, int, int,
                                             const TRect& R, TOwnerDrawState AEtat) {
        DessinerMasque(*C, AIndex, R, (AEtat & odComboBoxEdit) != 0);
    };
    lblIndicationPlageAutorisee = new TVXLabel(p);
    Nommer(lblIndicationPlageAutorisee, u"lblIndicationPlageAutorisee", p);
    // Wrapped first, so that the width set is the one the text wraps in.
    lblIndicationPlageAutorisee->SetWordWrap(true);
    lblIndicationPlageAutorisee->SetBounds(5, 84, kLargeurGroupe - 30, 30);
}

void TFicheAjoutePlageIP::CreerPanneauPlage() {
    pnlConfigPlage = new TVXSkinPanel(grpbxConfig);
    Nommer(pnlConfigPlage, u"pnlConfigPlage", grpbxConfig);
    pnlConfigPlage->SetAlign(alClient);
    TVXSkinPanel* p = pnlConfigPlage;
    lblInformationsPlage = CreerLibelle(p, u"lblInformationsPlage", 5, 5,
                                        FicheAjoutePlageIP_RS_InformationsPlage, false);
    lblPlageDebut =
        CreerLibelle(p, u"lblPlageDebut", 5, 32, FicheAjoutePlageIP_RS_PlageDebut, true);
    VXPanelEditPlageDebut = CreerChamp(p, u"VXPanelEditPlageDebut", 5, 50, kLargeurChampPlage,
                                       FicheAjoutePlageIP_RS_HintPlageDebut);
    const int xFin = 5 + kLargeurChampPlage + 10;
    lblPlageFin = CreerLibelle(p, u"lblPlageFin", xFin, 32, FicheAjoutePlageIP_RS_PlageFin, true);
    VXPanelEditPlageFin = CreerChamp(p, u"VXPanelEditPlageFin", xFin, 50, kLargeurChampPlage,
                                     FicheAjoutePlageIP_RS_HintPlageFin);
    lblPlagesAutorisees = CreerLibelle(p, u"lblPlagesAutorisees", 5, 80,
                                       FicheAjoutePlageIP_RS_PlagesAutorisees, false);
    ilstbxMasquesAAjouter = new TVXListBox(p);
    Nommer(ilstbxMasquesAAjouter, u"ilstbxMasquesAAjouter", p);
    // 2 * 255 + 10 = 520, so the list spans both address fields and the gap between them.
    ilstbxMasquesAAjouter->SetBounds(5, 98, 2 * kLargeurChampPlage + 10, 84);
}

void TFicheAjoutePlageIP::FormCreate() {
    // The texts are indexed by prefix length and have to be loaded before RemplirMasques first
    // runs.
    FTextesMasquesIpv4 = MasquesIp::TextesMasquesIpv4();
    FTextesMasquesIpv6 = MasquesIp::TextesMasquesIpv6();
    for (TVXPanelEdit* champ : {VXPanelEditIPDebut, VXPanelEditPlageDebut, VXPanelEditPlageFin})
        champ->OnClick = [this](TControl* S) { VXPanelEditClick(S); };
    VXPanelEditIPDebut->ShowHint = true;
    VXPanelEditPlageDebut->ShowHint = true;
    icmbxMasque->ShowHint = false;
    VXPanelEditPlageFin->ShowHint = false;
    lblIndicationPlageAutorisee->SetVisible(false);
    lblPlagesAutorisees->SetVisible(false);
    ilstbxMasquesAAjouter->SetVisible(false);
    // No mask can be chosen before an address has given the family and the shortest prefix.
    // Likewise the last address stays closed until the range has a first bound; ActualiserPlage
    // opens it.
    icmbxMasque->SetEnabled(false);
    VXPanelEditPlageFin->SetEnabled(false);
    // Checked without its event, then the handler is called directly, so the starting mode is
    // applied once and does not depend on whether a check made in code raises a click.
    irdbtnConfigMasque->SetCheckedSansEvenement(true);
    irdbtnConfigMasqueClick(irdbtnConfigMasque);
}

// --- Mode

void TFicheAjoutePlageIP::irdbtnConfigMasqueClick(TControl*) {
    // Nothing here enables the button again, even when a block is already held, and changing the
    // mask does not either: in this mode that is done by RemplirMasques, when an address is
    // validated.
    btnOk->SetEnabled(false);
    pnlConfigMasque->SetVisible(true);
    pnlConfigPlage->SetVisible(false);
}

void TFicheAjoutePlageIP::irdbtnConfigPlageClick(TControl*) {
    // Must come before ActualiserPlage, which enables the button again at once when the range
    // already has its bounds, for instance after a pre-fill.
    btnOk->SetEnabled(false);
    pnlConfigPlage->SetVisible(true);
    pnlConfigMasque->SetVisible(false);
    ActualiserPlage();
}

// --- Pre-filling and result

void TFicheAjoutePlageIP::InitialiserBlocIpv4(const TypeBlocIpv4& ABloc) {
    // Both entries receive the same addresses, so switching mode shows the block as a range. The
    // families are set first because AfficherBornesPlage and RemplirMasques depend on them.
    FFamilleBloc = FFamillePlage = 1;
    FBlocIpv4 = ABloc;
    FPlageIpv4 = ABloc.Plage;
    FPlageDonnee = true;
    VXPanelEditIPDebut->SetCaption(AdresseIp::Ipv4EnChaine(ABloc.Plage.Debut));
    AfficherBornesPlage();
    RemplirMasques(ABloc.NombreBits,
                   AdresseIp::NombreBitsSignificatifs(ABloc.Plage.Debut.data(), 4));
}

void TFicheAjoutePlageIP::InitialiserBlocIpv6(const TypeBlocIpv6& ABloc) {
    FFamilleBloc = FFamillePlage = 2;
    FBlocIpv6 = ABloc;
    FPlageIpv6 = ABloc.Plage;
    // Without this flag the range mode would treat the pre-filled bounds as absent and list no
    // blocks.
    FPlageDonnee = true;
    VXPanelEditIPDebut->SetCaption(
        AdresseIp::Ipv6EnChaine(ABloc.Plage.Debut, TypeFormeIpv6::fiCompressee));
    AfficherBornesPlage();
    RemplirMasques(ABloc.NombreBits, AdresseIp::NombreBitsIpv6(ABloc.Plage.Debut));
}

bool TFicheAjoutePlageIP::EntreeDonnee() const {
    // FFamilleBloc leaves 0 only through a pre-fill or a validated address, and both also fill the
    // block, so a family alone is enough proof here.
    if (irdbtnConfigMasque->Checked()) return FFamilleBloc != 0;
    // A family given by a block entry alone is no range.
    return FFamillePlage != 0 && FPlageDonnee;
}

void TFicheAjoutePlageIP::AjouterDans(TypeEditionBlocsIp& AEdition) const {
    if (!EntreeDonnee()) return;
    TypePlagesIp& plages = AEdition.PlagesIp;
    if (irdbtnConfigMasque->Checked()) {
        // The block goes in as one range, first to last address, into the list of its own family;
        // the other family's list is untouched.
        if (FFamilleBloc == 1) AdresseIp::AjouterPlageIpv4(plages.PlagesIpv4, FBlocIpv4.Plage);
        if (FFamilleBloc == 2) AdresseIp::AjouterPlageIpv6(plages.PlagesIpv6, FBlocIpv6.Plage);
        return;
    }
    // The range is added whole. Its conversion into blocks in the list box is for display and is
    // not read back.
    if (FFamillePlage == 1) AdresseIp::AjouterPlageIpv4(plages.PlagesIpv4, FPlageIpv4);
    if (FFamillePlage == 2) AdresseIp::AjouterPlageIpv6(plages.PlagesIpv6, FPlageIpv6);
}

// --- Block

int TFicheAjoutePlageIP::BitsFamilleBloc() const {
    // With no family yet, the IPv4 length is the default.
    return FFamilleBloc == 2 ? MasquesIp::kBitsIpv6 : MasquesIp::kBitsIpv4;
}

void TFicheAjoutePlageIP::RemplirMasques(int APrefixe, int ANombreBitsSignificatifs) {
    icmbxMasque->SetEnabled(true);
    icmbxMasque->ShowHint = true;
    btnOk->SetEnabled(true);
    lblIndicationPlageAutorisee->SetVisible(true);
    const int maximum = BitsFamilleBloc();
    const std::vector<String>& textes = FFamilleBloc == 2 ? FTextesMasquesIpv6 : FTextesMasquesIpv4;
    icmbxMasque->Clear();
    // Longest prefix first, so the item at position i stands for prefix maximum - i.
    // ActualiserBloc relies on this to turn a position back into a prefix. An address of all zeros
    // has no significant bit and gets the full list, down to /0.
    for (int n = maximum; n >= ANombreBitsSignificatifs; --n)
        icmbxMasque->Add(textes[static_cast<std::size_t>(n)]);
    // APrefixe must lie between ANombreBitsSignificatifs and maximum, or the position falls
    // outside the items just added.
    icmbxMasque->SetItemIndex(maximum - APrefixe);
    // Called directly, so the block and its indication are right whether or not a selection made
    // in code raises OnChange.
    ActualiserBloc();
}

void TFicheAjoutePlageIP::ActualiserBloc() {
    // Position 8 gives 32 - 8 = 24 for IPv4. A position of -1, when nothing is selected, counts as
    // 0 and gives the full-length prefix, a single address.
    const int prefixe = BitsFamilleBloc() - std::max(icmbxMasque->ItemIndex(), 0);
    if (FFamilleBloc == 1) {
        FBlocIpv4 = AdresseIp::BlocIpv4(AdresseIp::EntierDeIpv4(FBlocIpv4.Plage.Debut), prefixe);
        lblIndicationPlageAutorisee->SetCaption(
            TextesBlocsIp::IndicationPlageIpv4(FBlocIpv4.Plage));
    } else if (FFamilleBloc == 2) {
        FBlocIpv6 = AdresseIp::BlocIpv6(FBlocIpv6.Plage.Debut, prefixe);
        lblIndicationPlageAutorisee->SetCaption(
            TextesBlocsIp::IndicationPlageIpv6(FBlocIpv6.Plage));
    }
}

void TFicheAjoutePlageIP::icmbxMasqueChange(TControl*) {
    ActualiserBloc();
}

void TFicheAjoutePlageIP::DonnerFamilleParBloc(std::uint8_t AFamille) {
    // The bounds given were of the range's family: another family has none.
    if (AFamille != FFamillePlage) OublierBornesPlage();
    FFamilleBloc = FFamillePlage = AFamille;
}

// A validated address starts again as a single address, /32 or /128, even if it is the one already
// shown: the mask chosen before is not kept.
bool TFicheAjoutePlageIP::ValiderAdresseBloc(StringView ATexte) {
    TypeIpv4 ipv4;
    TypeIpv6 ipv6;
    if (LireIpv4(ATexte, ipv4)) {
        DonnerFamilleParBloc(1);
        // The field shows the parsed address written out again, not the text as typed.
        VXPanelEditIPDebut->SetCaption(AdresseIp::Ipv4EnChaine(ipv4));
        // Stored before RemplirMasques, whose call to ActualiserBloc rebuilds the block from this
        // first address.
        FBlocIpv4 = AdresseIp::BlocIpv4(AdresseIp::EntierDeIpv4(ipv4), MasquesIp::kBitsIpv4);
        RemplirMasques(MasquesIp::kBitsIpv4, AdresseIp::NombreBitsSignificatifs(ipv4.data(), 4));
        return true;
    }
    if (LireIpv6(ATexte, ipv6)) {
        DonnerFamilleParBloc(2);
        VXPanelEditIPDebut->SetCaption(AdresseIp::Ipv6EnChaine(ipv6, TypeFormeIpv6::fiCompressee));
        FBlocIpv6 = AdresseIp::BlocIpv6(ipv6, MasquesIp::kBitsIpv6);
        RemplirMasques(MasquesIp::kBitsIpv6, AdresseIp::NombreBitsIpv6(ipv6));
        return true;
    }
    // Neither parse succeeded and nothing has been modified yet, so the previous entry stays
    // whole.
    AfficherAdresseInvalide();
    return false;
}

// --- Range

bool TFicheAjoutePlageIP::ValiderBornePlage(StringView ATexte, bool APremiere) {
    TypeIpv6 ipv6;
    TypeIpv4 ipv4;
    if (LireIpv6(ATexte, ipv6))
        AppliquerBornePlage(ipv6.data(), 2, APremiere);
    else if (LireIpv4(ATexte, ipv4))
        AppliquerBornePlage(ipv4.data(), 1, APremiere);
    else {
        AfficherAdresseInvalide();
        return false;
    }
    // Both fields are written again, since setting one bound may have moved the other.
    AfficherBornesPlage();
    ActualiserPlage();
    return true;
}

void TFicheAjoutePlageIP::AppliquerBornePlage(const Octet* AAdresse, std::uint8_t AFamille,
                                              bool APremiere) {
    // A range not given yet has no other bound to keep: both take the
    // address, as after a change of family.
    const bool nouvelle = AFamille != FFamillePlage || !FPlageDonnee;
    FFamillePlage = AFamille;
    FPlageDonnee = true;
    if (AFamille == 1)
        PoserBorne(FPlageIpv4, AAdresse, APremiere, nouvelle);
    else
        PoserBorne(FPlageIpv6, AAdresse, APremiere, nouvelle);
}

// With no family the fields are left as they are. The caller must know that the bounds were given,
// as FPlageDonnee is not checked here.
void TFicheAjoutePlageIP::AfficherBornesPlage() {
    if (FFamillePlage == 1) {
        VXPanelEditPlageDebut->SetCaption(AdresseIp::Ipv4EnChaine(FPlageIpv4.Debut));
        VXPanelEditPlageFin->SetCaption(AdresseIp::Ipv4EnChaine(FPlageIpv4.Fin));
    } else if (FFamillePlage == 2) {
        VXPanelEditPlageDebut->SetCaption(
            AdresseIp::Ipv6EnChaine(FPlageIpv6.Debut, TypeFormeIpv6::fiCompressee));
        VXPanelEditPlageFin->SetCaption(
            AdresseIp::Ipv6EnChaine(FPlageIpv6.Fin, TypeFormeIpv6::fiCompressee));
    }
}

void TFicheAjoutePlageIP::OublierBornesPlage() {
    // Shown as before any bound, so that no bound stays on screen that the
    // next entry would replace unseen.
    FPlageDonnee = false;
    // The stored addresses are not erased. FPlageDonnee being false is what keeps them out of
    // EntreeDonnee and ActualiserPlage, and makes the next bound replace both.
    VXPanelEditPlageDebut->SetCaption({});
    VXPanelEditPlageFin->SetCaption({});
    VXPanelEditPlageFin->SetEnabled(false);
    VXPanelEditPlageFin->ShowHint = false;
    ilstbxMasquesAAjouter->Clear();
    ilstbxMasquesAAjouter->SetVisible(false);
    lblPlagesAutorisees->SetVisible(false);
}

void TFicheAjoutePlageIP::ActualiserPlage() {
    // Emptied before the test below, so blocks of an earlier range do not remain when there is
    // none to show.
    ilstbxMasquesAAjouter->Clear();
    // A block entry gives the range its family, not its bounds: listing
    // them then would offer addresses nobody entered.
    if (FFamillePlage == 0 || !FPlageDonnee) return;
    std::vector<TTexteObjet> noms;
    if (FFamillePlage == 1) {
        for (const TypeBlocIpv4& b : AdresseIp::PlageIpv4EnBlocs(FPlageIpv4))
            noms.push_back({TextesBlocsIp::NomBlocIpv4(b), nullptr});
    } else {
        for (const TypeBlocIpv6& b : AdresseIp::PlageIpv6EnBlocs(FPlageIpv6))
            noms.push_back({TextesBlocsIp::NomBlocIpv6(b), nullptr});
    }
    ilstbxMasquesAAjouter->SetItems(std::move(noms));
    ilstbxMasquesAAjouter->SetVisible(true);
    lblPlagesAutorisees->SetVisible(true);
    // Reached only with bounds given, which by construction run forwards, so the range can be
    // validated even while both are the same address.
    btnOk->SetEnabled(true);
    VXPanelEditPlageFin->SetEnabled(true);
    VXPanelEditPlageFin->ShowHint = true;
}

// --- In-place entry

void TFicheAjoutePlageIP::VXPanelEditClick(TControl* ASender) {
    auto* champ = dynamic_cast<TVXPanelEdit*>(ASender);
    // One handler serves the three fields. The test on Enabled keeps the last address from being
    // entered before the range has a bound.
    if (!champ || !champ->Enabled()) return;
    // The entry opens on the text shown, so an address can be corrected rather than typed again.
    String texte = champ->Caption();
    TypeToucheDeValidation touche{};
    // Refused (and closed) while another entry was open: the click does
    // nothing more.
    if (!Saisies::SaisirTexteSurControle(champ, kLongueurMaxAdresse, true, false,
                                         Saisies::ValidationParRetourOuTabulation, touche, texte,
                                         {}))
        return;
    // The results are not needed: on a bad address the method called has already shown its message
    // and left the entry unchanged.
    if (champ == VXPanelEditIPDebut)
        ValiderAdresseBloc(texte);
    else
        ValiderBornePlage(texte, champ == VXPanelEditPlageDebut);
}

// --- Mask list drawing

void TFicheAjoutePlageIP::CalculerColonnes(TCanvas& ACanvas) {
    // Measured once, with the font of the first canvas received, then kept. FLargeurListeIpv4
    // doubles as the "already done" mark, so it must end up non-zero and be set after the columns
    // it is computed from.
    if (FLargeurListeIpv4 != 0) return;
    FColonnes[0] = kBordGauche;
    // The sample is the widest prefix, and its trailing spaces make the gap before the next
    // column. The mask column works the same way.
    FColonnes[1] = FColonnes[0] + ACanvas.TextWidth(u"/32   ");
    FColonnes[2] = FColonnes[1] + ACanvas.TextWidth(u"255.255.255.255   ");
    int classe = 0;
    for (const String& t : MasquesIp::TextesClasses())
        classe = std::max(classe, ACanvas.TextWidth(t));
    FLargeurListeIpv4 = FColonnes[2] + classe;
    // IPv6 items have a single column, so the edge and the longest prefix are enough.
    FLargeurListeIpv6 = kBordGauche + ACanvas.TextWidth(u"/128");
}

int TFicheAjoutePlageIP::LargeurMasques(TCanvas& ACanvas) {
    CalculerColonnes(ACanvas);
    return FFamilleBloc == 2 ? FLargeurListeIpv6 : FLargeurListeIpv4;
}

void TFicheAjoutePlageIP::DessinerMasque(TCanvas& ACanvas, int AIndex, const TRect& ARect,
                                         bool AFerme) {
    // An index of -1, when nothing is selected, or one past the items draws nothing and never
    // reaches Item.
    if (AIndex < 0 || AIndex >= icmbxMasque->Count()) return;
    CalculerColonnes(ACanvas);
    const String& texte = icmbxMasque->Item(AIndex);
    // A clear brush leaves the background already painted, such as the highlight of a selected
    // line, visible behind the text.
    ACanvas.Brush.Style = bsClear;
    // Centred vertically: a text 14 pixels high in a line of 20 starts 3 pixels down.
    const int y = ARect.Top + (ARect.Hauteur() - ACanvas.TextHeight(texte)) / 2;
    // Columns exist only in the opened IPv4 list. The other cases draw one text, shortened by
    // TexteFerme for a closed IPv4 box.
    if (AFerme || FFamilleBloc != 1) {
        const String montre = FFamilleBloc == 1 ? MasquesIp::TexteFerme(texte) : texte;
        ACanvas.TextRect(ARect, ARect.Left + (AFerme ? 2 : kBordGauche), y, montre);
        return;
    }
    const std::vector<String> parties = MasquesIp::PartiesMasque(texte);
    // Bounded by the three edges of FColonnes, however many parts the text gives; with fewer parts
    // the remaining columns stay empty.
    for (std::size_t i = 0; i < parties.size() && i < 3; ++i)
        ACanvas.TextRect(ARect, ARect.Left + FColonnes[i], y, parties[i]);
}

}  // namespace vx
