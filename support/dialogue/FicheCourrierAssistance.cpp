/*
 * Runs the dialog in which a user writes a support request, then sends it.
 * LancerCourrierAssistance builds the request object, lends it to the form through Preparer, shows
 * the form modally and sends only after OK. The form edits that shared request in place: exit and
 * click handlers write each change at once, and CloseQuery collects and checks everything again
 * before it lets OK close the form. Preparer must run before the form is shown, because it decides
 * which panels exist for the user and which attachment each check box stands for.
 */
#include "support/dialogue/FicheCourrierAssistance.h"

#include <filesystem>

#include "application/fenetres/ChoixFichier.h"
#include "database/netbase/EtatClavier.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "foundation/values/OutilsAdresseMail.h"
#include "mail/ecrans/FicheChangementAdresseContact.h"
#include "mail/ecrans/UtilitaireAdresseEmail.h"
#include "support/dialogue/FicheCourrierParamAvances.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/conteneurs/PanneauxSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/controls/saisies/SpinEdit.h"
#include "ui/controls/telephones/VXTelephones.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/forms/interfaces/IMonsieurFiche.h"
#include "ui/forms/patience/VXFichePatience.h"
#include "ui/html/HTMLUtils.h"
#include "ui/window/Couleurs.h"
#include "ui/window/Police.h"
#include "ui/window/controles/Memo.h"

namespace vx {

namespace {

// 96-DPI pixels.
constexpr int kMarge = 10;
// The width drives the other horizontal sizes. A field gets what remains after both margins and
// the caption column: 520 - 2 * 10 - 190 = 310.
constexpr int kLargeur = 520;
constexpr int kLargeurLibelle = 190;
// Rows 28 apart holding fields 22 high leave 6 pixels between two fields.
constexpr int kHauteurChamp = 22, kPasChamp = 28;
constexpr int kHauteurTelephones = 64;
constexpr int kHauteurDescription = 130;
// A caption of two lines at most.
constexpr int kHauteurLegende = 32;
// Must cover the lowest control of the panel: the caption starts at 54 and is 32 high, so it ends
// at 86 within a height of 88.
constexpr int kHauteurPanelBase = 56 + kHauteurLegende;
constexpr int kHauteurPanelPJ = 52;
// Follows the rows placed in the constructor: the attestation box starts at 30 + 32 + 54 = 116 and
// ends at 138, within a height of 148. Moving a row there means adjusting this sum.
constexpr int kHauteurPanelAcces = 116 + kHauteurLegende;
constexpr int kLargeurBouton = 90, kHauteurBouton = 25, kEcartBoutons = 6;
// Bounds and starting value of the day counter. The starting value is also what the launcher reads
// when the access panel was never shown.
constexpr int kJoursMin = 1, kJoursMax = 10, kJoursParDefaut = 7;

String Rs(const ChaineRessource& AChaine) {
    return ChargerChaineRessource(AChaine);
}

}  // namespace

// Gives code outside this unit the height, since the constant itself is local to the unnamed
// namespace.
int TFicheEnvoiCourrierAssistance::HauteurPanelPiecesJointes() {
    return kHauteurPanelPJ;
}

// Both texts are encoded before being placed in the markup, so a character such as < or & in a
// translation is displayed and not read as a tag. Only the parentheses and the italics come from
// here.
String TFicheEnvoiCourrierAssistance::LegendeHtml(const ChaineRessource& ATexte,
                                                  const ChaineRessource& AExplication) {
    return VXHTMLUtils::EncoderHTML(Rs(ATexte)) + u" (<i>" +
           VXHTMLUtils::EncoderHTML(Rs(AExplication)) + u")</i>";
}

// Creates every control with the form as owner, wires the handlers, then runs a first layout. No
// request is attached yet, so the handlers that use FCourrier or FPieceAcces test the pointer
// before using it.
TFicheEnvoiCourrierAssistance::TFicheEnvoiCourrierAssistance(TComponent* AOwner)
    : TVXSkinForm(AOwner, Rs(FicheCourrierAssistance_RS_Titre), 1) {
    BorderStyle = bsDialog;
    Position = poOwnerFormCenter;
    const int largeurChamp = kLargeur - 2 * kMarge - kLargeurLibelle;

    // The text sits 3 pixels lower and is 4 pixels shorter than a field at the same Y, which keeps
    // it level with the field beside it: for Y = 58 the label covers 61 to 79 and the field 58 to
    // 80.
    auto libelle = [&](TWinControl* AParent, const String& ATexte, int X, int Y, int ALargeur) {
        auto* l = new TVXLabel(this);
        l->SetParent(AParent);
        l->SetTransparent(true);
        l->SetCaption(ATexte);
        l->SetBounds(X, Y + 3, ALargeur, kHauteurChamp - 4);
        return l;
    };
    auto edition = [&](const char16_t* ANom, int Y) {
        auto* e = new TVXEdit(this);
        e->SetName(ANom);
        e->SetParent(this);
        e->SetBounds(kMarge + kLargeurLibelle, Y, largeurChamp, kHauteurChamp);
        return e;
    };
    // Panels are all created at the top of the form; only FDisposer gives them their real vertical
    // position, so a new panel has to be added to its list as well.
    auto panel = [&](const char16_t* ANom, int AHauteur) {
        auto* p = new TVXSkinPanel(this);
        p->SetName(ANom);
        p->SetParent(this);
        p->SetBounds(0, 0, kLargeur, AHauteur);
        return p;
    };
    // A caption read, not clicked: no bar, no selection, no border.
    auto legende = [&](TWinControl* AParent, const char16_t* ANom, const String& AHtml, int Y) {
        auto* v = new TVXHTMLViewer(this);
        v->SetName(ANom);
        v->SetParent(AParent);
        v->RemoveScroll = true;
        v->SelectText = false;
        v->SetEditable(false);
        v->Document().FDocMargin = 0;
        v->SetBounds(kMarge, Y, kLargeur - 2 * kMarge, kHauteurLegende);
        v->SetHTMLString(AHtml);
        return v;
    };
    auto caseACocher = [&](TWinControl* AParent, const char16_t* ANom, int X, int Y, int ALargeur) {
        auto* c = new TVXCheckBox(this);
        c->SetName(ANom);
        c->SetParent(AParent);
        c->SetBounds(X, Y, ALargeur, kHauteurChamp);
        return c;
    };

    LabelReference = libelle(this, u"", kMarge, kMarge, kLargeur - 2 * kMarge);
    LabelReference->SetLblStyle(LMainInformation);
    LabelDestinataire = libelle(this, u"", kMarge, kMarge + 20, kLargeur - 2 * kMarge);
    LabelDestinataire->SetLblStyle(LMainInformation);
    // A plain double click does nothing: Shift and Ctrl must both be held to open the change of
    // recipient address.
    LabelDestinataire->OnDblClick = [this](TControl*) {
        IEtatClavier& clavier = EtatClavier::Courant();
        if (clavier.ShiftEnfonce() && clavier.ControleEnfonce()) ChangerAdresseContact();
    };

    int y = kMarge + 48;
    // Captures y by reference and moves it down one row after each field, so the order of the
    // calls below is the order on screen. The five rows start at 58, 86, 114, 142 and 170, and
    // leave y at 198 for the telephones.
    const auto ligne = [&](const ChaineRessource& ALibelle, bool AObligatoire,
                           const char16_t* ANom) {
        libelle(this, Rs(ALibelle) + (AObligatoire ? u" *" : u""), kMarge, y, kLargeurLibelle);
        TVXEdit* e = edition(ANom, y);
        y += kPasChamp;
        return e;
    };
    EditNom = ligne(FicheCourrierAssistance_RS_VotreNom, true, u"EditNom");
    EditEmail = ligne(FicheCourrierAssistance_RS_VotreEmail, true, u"EditEmail");
    EditEtablissement =
        ligne(FicheCourrierAssistance_RS_VotreEtablissement, false, u"EditEtablissement");
    EditTechnicien = ligne(FicheCourrierAssistance_RS_Technicien, false, u"EditTechnicien");
    EditObjet = ligne(FicheCourrierAssistance_RS_Objet, false, u"EditObjet");

    Telephones = new TVXTelephonesEdit(this);
    Telephones->SetName(u"Telephones");
    Telephones->SetParent(this);
    Telephones->SetGenreTelephones({TGTFixe, TGTMobile});
    Telephones->SetBounds(kMarge, y, kLargeur - 2 * kMarge, kHauteurTelephones);
    y += kHauteurTelephones + 4;

    libelle(this, Rs(FicheCourrierAssistance_RS_Description) + u" *", kMarge, y,
            kLargeur - 2 * kMarge);
    y += kHauteurChamp;
    MemoDescription = new TMemo(this);
    MemoDescription->SetName(u"MemoDescription");
    MemoDescription->SetParent(this);
    MemoDescription->SetBounds(kMarge, y, kLargeur - 2 * kMarge, kHauteurDescription);

    PanelBase = panel(u"PanelBase", kHauteurPanelBase);
    // Ends at 10 + 400 = 410, exactly where the coloured badge on the same row begins. A wider box
    // would run under the badge.
    CaseBase =
        caseACocher(PanelBase, u"CaseBase", kMarge, 4, kLargeur - 3 * kMarge - kLargeurBouton);
    CaseBase->SetCaption(Rs(FicheCourrierAssistance_RS_JoindreFichier));
    EditFichierBase = new TVXEdit(this);
    EditFichierBase->SetName(u"EditFichierBase");
    EditFichierBase->SetParent(PanelBase);
    EditFichierBase->SetBounds(kMarge, 28, kLargeur - 3 * kMarge - kLargeurBouton, kHauteurChamp);
    BoutonParcourir = new TVXButton(this);
    BoutonParcourir->SetName(u"BoutonParcourir");
    BoutonParcourir->SetParent(PanelBase);
    BoutonParcourir->SetCaption(Rs(FicheCourrierAssistance_RS_Parcourir));
    BoutonParcourir->SetBounds(kLargeur - kMarge - kLargeurBouton, 27, kLargeurBouton,
                               kHauteurBouton - 1);
    LegendeCopieBase = legende(PanelBase, u"LegendeCopieBase",
                               LegendeHtml(FicheCourrierAssistance_RS_CopieBase,
                                           FicheCourrierAssistance_RS_CopieBaseIllisible),
                               54);
    LabelRgpd = libelle(PanelBase, Rs(FicheCourrierAssistance_RS_Rgpd), 0, 0, 60);
    LabelRgpd->SetName(u"LabelRgpd");
    // The label helper makes its labels transparent, and a transparent label would not paint the
    // background colour set next.
    LabelRgpd->SetTransparent(false);
    LabelRgpd->SetColor(TColor{kCouleurBadgeRgpd});
    LabelRgpd->Font().SetColor(clWhite);
    LabelRgpd->Font().SetStyle({fsBold});
    LabelRgpd->Font().SetSize(12);
    // Replaces the provisional bounds given at creation. Counted from the right edge: margin 10,
    // help button 24, gap 8, badge 68, hence a left edge at 410 and a right edge at 478, with the
    // button starting at 486.
    LabelRgpd->SetBounds(kLargeur - kMarge - 24 - 8 - 68, 3, 68, kHauteurChamp);
    BoutonFicheInfo = new TVXButton(this);
    BoutonFicheInfo->SetName(u"BoutonFicheInfo");
    BoutonFicheInfo->SetParent(PanelBase);
    // Small glyph buttons keep their size at every resolution (a measured
    // button would grow over the badge).
    BoutonFicheInfo->SetAutoSize(false);
    BoutonFicheInfo->SetCaption(u"?");
    BoutonFicheInfo->SetBounds(kLargeur - kMarge - 24, 2, 24, kHauteurChamp + 1);
    BoutonFicheInfo->OnClick = [this](TControl*) {
        RefPtr<IMonsieurFiche> fiches;
        // The information sheets come from an optional extension; when it cannot be obtained, the
        // click has no effect.
        if (TryGetExtensionMonsieurFiche(this, fiches)) fiches->Afficher(kFicheEnvoiBaseAssistance);
    };
    // The file name can be typed only if the box is checked, the database is not sent from memory
    // and the option lets the user choose. The browse button follows the box alone, because
    // Preparer hides it for the options without a choice.
    CaseBase->OnClick = [this](TControl*) {
        if (!FCourrier) return;
        FCourrier->FAvecBase = CaseBase->Checked();
        EditFichierBase->SetEnabled(CaseBase->Checked() && !FCourrier->FEnvoiBaseMemoire &&
                                    FOption == objBaseJointeAChoisir);
        BoutonParcourir->SetEnabled(CaseBase->Checked());
    };

    PanelPiecesJointes = panel(u"PanelPiecesJointes", kHauteurPanelPJ);
    libelle(PanelPiecesJointes, Rs(FicheCourrierAssistance_RS_EnvoyerPJ), kMarge, 2,
            kLargeur - 2 * kMarge);
    // Three margins are taken off: left, middle and right. With two boxes each is (520 - 30) / 2 =
    // 245 wide, the second starting at 265 and ending at 510. The names given in the loop are
    // distinct for two boxes only.
    const int largeurCase = (kLargeur - 3 * kMarge) / kNombreCasesPJ;
    for (int i = 0; i < kNombreCasesPJ; ++i) {
        CasesPJ[static_cast<std::size_t>(i)] =
            caseACocher(PanelPiecesJointes, i == 0 ? u"CasePJ1" : u"CasePJ2",
                        kMarge + i * (largeurCase + kMarge), 26, largeurCase);
        // The attachment is looked up at click time and not captured, because Preparer fills the
        // box to attachment table after this handler is installed. Only the box number is
        // captured, by value.
        CasesPJ[static_cast<std::size_t>(i)]->OnClick = [this, i](TControl*) {
            if (IPieceJointeCourrierAssistance* p = PieceJointeDeCase(i))
                p->SetSelectionnee(CasesPJ[static_cast<std::size_t>(i)]->Checked());
        };
    }

    PanelAcces = panel(u"PanelAcces", kHauteurPanelAcces);
    // Keeps 110 pixels on the right for the counter and its unit: the text ends at 400, the
    // counter covers 404 to 460 and the unit starts at 464.
    const int largeurAcces = kLargeur - 2 * kMarge - 110;
    auto* autoriser =
        libelle(PanelAcces, Rs(FicheCourrierAssistance_RS_AutoriserAcces), kMarge, 4, largeurAcces);
    autoriser->SetWordWrap(false);
    SpinJours = new TVXSpinEdit(this);
    SpinJours->SetName(u"SpinJours");
    SpinJours->SetParent(PanelAcces);
    SpinJours->SetMinValue(kJoursMin);
    SpinJours->SetMaxValue(kJoursMax);
    SpinJours->SetValueSansEvenement(kJoursParDefaut);
    SpinJours->SetBounds(kMarge + largeurAcces + 4, 4, 56, kHauteurChamp);
    libelle(PanelAcces, Rs(FicheCourrierAssistance_RS_Jours), kMarge + largeurAcces + 64, 4, 40);
    LegendeAccesTemporaire = legende(PanelAcces, u"LegendeAccesTemporaire",
                                     LegendeHtml(FicheCourrierAssistance_RS_AccesTemporaire,
                                                 FicheCourrierAssistance_RS_AccesExpire),
                                     30);
    // The access's choices come under its caption.
    const int y0 = 30 + kHauteurLegende;
    const int moitie = (kLargeur - 3 * kMarge) / 2;
    CaseMoiMeme = caseACocher(PanelAcces, u"CaseMoiMeme", kMarge, y0, moitie);
    CaseMoiMeme->SetCaption(Rs(FicheCourrierAssistance_RS_MoiMeme));
    CaseAutreUtilisateur =
        caseACocher(PanelAcces, u"CaseAutreUtilisateur", 2 * kMarge + moitie, y0, moitie);
    CaseAutreUtilisateur->SetCaption(Rs(FicheCourrierAssistance_RS_AutreUtilisateur));
    BoutonChoixPersonnes = new TVXButton(this);
    BoutonChoixPersonnes->SetName(u"BoutonChoixPersonnes");
    BoutonChoixPersonnes->SetParent(PanelAcces);
    BoutonChoixPersonnes->SetAutoSize(false);
    BoutonChoixPersonnes->SetCaption(u"...");
    BoutonChoixPersonnes->SetBounds(kMarge, y0 + 26, 30, kHauteurChamp);
    // Choosing people has a meaning only once access for others is checked; the handler of
    // CaseAutreUtilisateur enables this button and the attestation box together.
    BoutonChoixPersonnes->SetEnabled(false);
    PanelPersonnes = new TVXFlowPanel(this);
    PanelPersonnes->SetName(u"PanelPersonnes");
    PanelPersonnes->SetParent(PanelAcces);
    PanelPersonnes->SetBounds(kMarge + 36, y0 + 26, kLargeur - 3 * kMarge - 36, kHauteurChamp);
    MenuPersonnes = RefPtr<TVXPopupMenu>(Creer<TVXPopupMenu>());
    BoutonChoixPersonnes->OnClick = [this](TControl*) {
        // The menu opens at the lower left corner of the button. Popup is given screen
        // coordinates, hence the conversion from the button's own.
        const TPoint p =
            BoutonChoixPersonnes->ClientToScreen(TPoint{0, BoutonChoixPersonnes->Height()});
        MenuPersonnes->Popup(p.X, p.Y);
    };
    CaseAttestation =
        caseACocher(PanelAcces, u"CaseAttestation", kMarge, y0 + 54, kLargeur - 2 * kMarge);
    CaseAttestation->SetCaption(Rs(FicheCourrierAssistance_RS_Attestation));
    CaseAttestation->SetEnabled(false);
    // The day count goes straight to the access attachment. Collecter does not gather it, nor the
    // two access choices, so these handlers are what carries them.
    SpinJours->OnChange = [this](TControl*) {
        if (FPieceAcces) FPieceAcces->SetNbJours(static_cast<std::int32_t>(SpinJours->Value()));
    };
    // Each click grants or withdraws the access on the attachment itself, so its state follows the
    // box without waiting for OK.
    CaseMoiMeme->OnClick = [this](TControl*) {
        if (!FPieceAcces) return;
        if (CaseMoiMeme->Checked())
            FPieceAcces->AutoriserAccesEnTantQueMoiMeme();
        else
            FPieceAcces->RefuserAccesEnTantQueMoiMeme();
    };
    // The dependent controls are updated before the pointer test, so they follow the box even when
    // no access attachment is present.
    CaseAutreUtilisateur->OnClick = [this](TControl*) {
        CaseAttestation->SetEnabled(CaseAutreUtilisateur->Checked());
        BoutonChoixPersonnes->SetEnabled(CaseAutreUtilisateur->Checked());
        if (!FPieceAcces) return;
        if (CaseAutreUtilisateur->Checked())
            FPieceAcces->AutoriserAccesAutresPersonnes();
        else
            FPieceAcces->RefuserAccesAutresPersonnes();
    };

    auto* obligatoires = libelle(this, Rs(FicheCourrierAssistance_RS_ChampsObligatoires), kMarge, 0,
                                 kLargeur - 2 * kMarge);
    obligatoires->SetName(u"LabelObligatoires");
    // A button with mrNone leaves the form open and acts through its OnClick alone. The mrOk and
    // mrCancel buttons end the modal loop, and CloseQuery tells them apart by that result.
    auto bouton = [&](const char16_t* ANom, const ChaineRessource& ATexte, int AResultat) {
        auto* b = new TVXButton(this);
        b->SetName(ANom);
        b->SetParent(this);
        b->SetCaption(Rs(ATexte));
        b->ModalResult = AResultat;
        return b;
    };
    BoutonAnnuler = bouton(u"BoutonAnnuler", FicheCourrierAssistance_RS_Annuler, mrCancel);
    BoutonAnnuler->Cancel = true;
    BoutonEnvoyer = bouton(u"BoutonEnvoyer", FicheCourrierAssistance_RS_Envoyer, mrOk);
    BoutonParametresAvances =
        bouton(u"BoutonParametresAvances", FicheCourrierParamAvances_RS_Titre, mrNone);
    BoutonParametresAvances->SetVisible(false);
    BoutonRevoquer = bouton(u"BoutonRevoquer", FicheCourrierAssistance_RS_Revoquer, mrNone);
    BoutonRevoquer->SetVisible(false);
    BoutonRevoquer->OnClick = [this](TControl*) {
        if (FAccesTemporaires.AfficherListe) FAccesTemporaires.AfficherListe(this);
    };
    BoutonParametresAvances->OnClick = [this](TControl*) {
        if (FCourrier) EditerParametresAvances(*FCourrier, this);
    };

    // Everything below the description follows the panels shown.
    const int basDescription = MemoDescription->Top() + MemoDescription->Height() + 6;
    OnResize = nullptr;
    // Each field left writes through to the request.
    const auto sortie = [this](TVXEdit* AEdit,
                               void (TCourrierAssistance::*ASetter)(const String&)) {
        // Both the field and the setter are captured by value, as they are parameters that are
        // gone when the event fires.
        AEdit->OnExit = [this, AEdit, ASetter](TControl*) {
            if (FCourrier) (FCourrier->*ASetter)(AEdit->Text());
        };
    };
    sortie(EditNom, &TCourrierAssistance::SetNomExpediteur);
    // Wraps the handler just installed by sortie instead of replacing it. The order matters:
    // calling sortie on this field afterwards would drop the part that passes the name to the
    // access attachment.
    EditNom->OnExit = [this, suite = EditNom->OnExit](TControl* ASender) {
        if (suite) suite(ASender);
        if (FPieceAcces) FPieceAcces->SetNomDemandeur(Trim(EditNom->Text()));
    };
    sortie(EditEtablissement, &TCourrierAssistance::SetNomEtablissement);
    sortie(EditTechnicien, &TCourrierAssistance::SetNomContact);
    sortie(EditObjet, &TCourrierAssistance::SetObjetDemande);
    EditEmail->OnExit = [this](TControl*) {
        if (!FCourrier) return;
        // The helper is given the field as well as its text, so the address stored in the request
        // is read back from the field after the call.
        TUtilitaireAdresseEmail::EditerDesAdresses(EditEmail->Text(), *EditEmail);
        FCourrier->SetAdresseExpediteur(EditEmail->Text());
    };
    MemoDescription->OnExit = [this](TControl*) {
        if (FCourrier) FCourrier->SetDescription(MemoDescription->Text());
        if (FPieceAcces) FPieceAcces->SetDescription(MemoDescription->Text());
    };
    // The changed text passed to the handler is ignored and the number is read from the control.
    // Numbers and dialling codes have separate events and separate setters, and the two kinds
    // handled are those declared to the control above.
    Telephones->NumeroDuGenreChanged = [this](TypeGenreTelephone AGenre, const String&) {
        if (!FCourrier) return;
        if (AGenre == TGTFixe) FCourrier->SetTelephone(Telephones->GetNumero(TGTFixe));
        if (AGenre == TGTMobile) FCourrier->SetPortable(Telephones->GetNumero(TGTMobile));
    };
    Telephones->IndicatifDuGenreChanged = [this](TypeGenreTelephone AGenre, const String&) {
        if (!FCourrier) return;
        if (AGenre == TGTFixe) FCourrier->SetTelephoneIndicatif(Telephones->GetIndicatif(TGTFixe));
        if (AGenre == TGTMobile)
            FCourrier->SetPortableIndicatif(Telephones->GetIndicatif(TGTMobile));
    };
    BoutonParcourir->OnClick = [this](TControl*) { ParcourirBase(); };
    EditFichierBase->OnExit = [this](TControl*) { SortieFichierBase(); };

    // Stacks the visible panels under the description, then places the mandatory fields note, the
    // buttons and the bottom edge. With only the database panel, 88 high, the buttons land at 424
    // + 88 + 26 = 538 and the client height is 538 + 25 + 10 = 573. It reads visibility and
    // listens to nothing, so it must be run again after any panel or the advanced settings button
    // is shown or hidden.
    FDisposer = [this, basDescription, obligatoires] {
        int bas = basDescription;
        for (TVXSkinPanel* p : {PanelBase, PanelPiecesJointes, PanelAcces}) {
            if (!p->Visible()) continue;
            p->SetTop(bas);
            bas += p->Height();
        }
        obligatoires->SetTop(bas + 2);
        bas += kHauteurChamp + 4;
        BoutonAnnuler->SetBounds(kLargeur - kMarge - kLargeurBouton, bas, kLargeurBouton,
                                 kHauteurBouton);
        BoutonEnvoyer->SetBounds(BoutonAnnuler->Left() - kEcartBoutons - kLargeurBouton, bas,
                                 kLargeurBouton, kHauteurBouton);
        BoutonParametresAvances->SetBounds(kMarge, bas, 140, kHauteurBouton);
        // Takes the left margin when the advanced settings button is hidden, otherwise starts
        // after its 140 pixels and a gap of 6.
        BoutonRevoquer->SetBounds(kMarge + (BoutonParametresAvances->Visible() ? 146 : 0), bas, 200,
                                  kHauteurBouton);
        SetClientSize(kLargeur, bas + kHauteurBouton + kMarge);
    };
    PanelAcces->SetVisible(false);
    FDisposer();
    SetActiveControl(EditNom);
}

TFicheEnvoiCourrierAssistance::~TFicheEnvoiCourrierAssistance() = default;

// Translates a box number into its attachment. The result is null without a request, for a box
// number out of range, for a box left at -1 and for an index beyond the current list, so callers
// test it. The request keeps ownership.
IPieceJointeCourrierAssistance* TFicheEnvoiCourrierAssistance::PieceJointeDeCase(int AIndex) const {
    if (!FCourrier || AIndex < 0 || AIndex >= kNombreCasesPJ) return nullptr;
    const int indice = FIndicesPJ[static_cast<std::size_t>(AIndex)];
    auto& pieces = FCourrier->PiecesJointes();
    if (indice < 0 || indice >= static_cast<int>(pieces.size())) return nullptr;
    return pieces[static_cast<std::size_t>(indice)].get();
}

// Changes visibility only. The caller runs FDisposer once it has finished, which lets Preparer
// switch several panels and lay out a single time.
void TFicheEnvoiCourrierAssistance::MontrerPanel(TVXSkinPanel* APanel, bool AVisible) {
    APanel->SetVisible(AVisible);
}

// Binds the form to a request it does not own and which must outlive it. It is meant to run once
// per form, before showing: the boxes and the browse button it hides are not made visible again by
// a later call.
void TFicheEnvoiCourrierAssistance::Preparer(TCourrierAssistance* ACourrier,
                                             TypeOptionBaseJointe AOption,
                                             TypeAccesTemporairesAssistance AAccesTemporaires) {
    FCourrier = ACourrier;
    FOption = AOption;
    FAccesTemporaires = std::move(AAccesTemporaires);
    // Reads the member, since the parameter has just been moved from. Both callbacks are tested
    // before the first is called, and the button appears only if that call also answers true.
    BoutonRevoquer->SetVisible(FAccesTemporaires.AAccesTemporaires &&
                               FAccesTemporaires.AfficherListe &&
                               FAccesTemporaires.AAccesTemporaires());
    BoutonParametresAvances->SetVisible(ACourrier && ACourrier->Strategie() == SME_PermettreChoix);
    MontrerPanel(PanelBase, AOption != objSansBaseJointe);
    MontrerPanel(PanelPiecesJointes, ACourrier && !ACourrier->PiecesJointes().empty());
    MontrerPanel(PanelAcces, false);
    if (AOption != objBaseJointeAChoisir) {
        EditFichierBase->SetEnabled(false);
        BoutonParcourir->SetEnabled(false);
        BoutonParcourir->SetVisible(false);
    }
    // -1 marks a box without attachment; PieceJointeDeCase turns it into null.
    FIndicesPJ = {-1, -1};
    FPieceAcces = nullptr;
    int suivante = 0;
    if (ACourrier) {
        auto& pieces = ACourrier->PiecesJointes();
        for (std::size_t i = 0; i < pieces.size() && suivante < kNombreCasesPJ; ++i) {
            IPieceJointeCourrierAssistance* p = pieces[i].get();
            if (!p) continue;
            // An attachment that is not simple takes no box. One that carries access information
            // opens the access panel instead, and may also fill the menu and the panel of people
            // if it implements the selector interface. For a list of simple, access, simple, the
            // boxes get indices 0 and 2.
            if (!p->EstPieceJointeSimple()) {
                if (auto* acces = dynamic_cast<IPieceJointeInfosAccesBaseClient*>(p)) {
                    FPieceAcces = acces;
                    MontrerPanel(PanelAcces, true);
                    if (auto* selecteur = dynamic_cast<ISelecteurUtilisateur*>(p))
                        selecteur->InitialiserSelection(MenuPersonnes.get(), PanelPersonnes,
                                                        CaseMoiMeme);
                }
                continue;
            }
            TVXCheckBox* c = CasesPJ[static_cast<std::size_t>(suivante)];
            c->SetCaption(p->GetLibelle());
            c->SetEnabled(p->EstDisponible());
            // Set without the event: the box is being loaded from the attachment, so there is
            // nothing to write back, and the table entry for this box is only filled on the next
            // line.
            c->SetCheckedSansEvenement(p->EstSelectionnee());
            FIndicesPJ[static_cast<std::size_t>(suivante)] = static_cast<int>(i);
            ++suivante;
        }
    }
    for (int i = suivante; i < kNombreCasesPJ; ++i)
        CasesPJ[static_cast<std::size_t>(i)]->SetVisible(false);
    // Only attachments shown as boxes need the panel.
    MontrerPanel(PanelPiecesJointes, suivante > 0);
    // With an access, it is granted as oneself to begin with.
    if (FPieceAcces) {
        // The counter already holds its starting value, and no change event will announce it, so
        // the attachment is told here.
        FPieceAcces->SetNbJours(static_cast<std::int32_t>(SpinJours->Value()));
        // Uses the ordinary setter, unlike the boxes above, because the click handler is what
        // actually grants the access.
        CaseMoiMeme->SetChecked(true);
    }
    // Comes last, since the layout depends on the visibility of the panels and of the advanced
    // settings button decided above.
    FDisposer();
}

// Expects a request to be attached; both callers return early without one.
void TFicheEnvoiCourrierAssistance::AfficherDestinataire() {
    LabelDestinataire->SetCaption(
        Format(Rs(FicheCourrierAssistance_RS_Destinataire_S), {FCourrier->EMailContact()}));
}

// The fields are filled at show time and not in Preparer, so changes made to the request between
// the two are still displayed.
void TFicheEnvoiCourrierAssistance::DoShow() {
    AfficherCourrier();
    TVXSkinForm::DoShow();
}

void TFicheEnvoiCourrierAssistance::AfficherCourrier() {
    if (!FCourrier) return;
    LabelReference->SetCaption(Format(Rs(FicheCourrierAssistance_RS_Reference_S),
                                      {FCourrier->InformationClient().NumeroClient}));
    AfficherDestinataire();
    EditNom->SetText(FCourrier->NomExpediteur());
    EditEtablissement->SetText(FCourrier->NomEtablissement());
    EditTechnicien->SetText(FCourrier->NomContact());
    EditObjet->SetText(FCourrier->ObjetDemande());
    MemoDescription->SetText(FCourrier->Description());
    Telephones->SetIndicatif(TGTFixe, FCourrier->Telephone().Indicatif());
    Telephones->SetNumero(TGTFixe, FCourrier->Telephone().Numero());
    Telephones->SetIndicatif(TGTMobile, FCourrier->Portable().Indicatif());
    Telephones->SetNumero(TGTMobile, FCourrier->Portable().Numero());
    TUtilitaireAdresseEmail::EditerDesAdresses(FCourrier->AdresseExpediteur(), *EditEmail);
    const bool aChoisir = FOption == objBaseJointeAChoisir;
    // The database is proposed only if the request asks for it, a name is known and there is no
    // access attachment. The event is avoided so that loading the box does not overwrite
    // FAvecBase.
    CaseBase->SetCheckedSansEvenement(FCourrier->FAvecBase && !FPieceAcces &&
                                      !FCourrier->FNomBase.empty());
    // Always available when the user may pick another file or when the database comes from memory;
    // otherwise the named file has to exist.
    CaseBase->SetEnabled(aChoisir || FCourrier->FEnvoiBaseMemoire ||
                         TCourrierAssistance::VerificationExistenceBase(FCourrier->FNomBase));
    EditFichierBase->SetText(FCourrier->FNomBase);
    // The box was set without its event, so its handler did not adjust these two controls.
    EditFichierBase->SetEnabled(CaseBase->Checked() && aChoisir);
    BoutonParcourir->SetEnabled(CaseBase->Checked() && aChoisir);
}

// Opens the file chooser in the folder of the typed name, else in the default folder of the
// request, else with an empty path. A cancelled choice leaves the request and the field untouched.
void TFicheEnvoiCourrierAssistance::ParcourirBase() {
    if (!FCourrier) return;
    namespace fs = std::filesystem;
    const String saisi = Trim(EditFichierBase->Text());
    String chemin;
    // Appending an empty component leaves a trailing separator, which marks the path as a folder:
    // /data/a.db gives /data/. A bare file name has no parent and gives an empty path. The same
    // variable then receives the chosen file.
    if (!saisi.empty())
        chemin = Utf8VersUtf16((fs::path(Utf16VersUtf8(saisi)).parent_path() / "").string());
    else if (!FCourrier->FEmplacementBaseParDefaut.empty())
        chemin = Utf8VersUtf16(
            (fs::path(Utf16VersUtf8(FCourrier->FEmplacementBaseParDefaut)) / "").string());
    if (!ChoixFichier()->ChoisirFichierAOuvrir(Rs(FicheCourrierAssistance_RS_Parcourir),
                                               FCourrier->FFiltreRecherche, chemin))
        return;
    // The name is stored first because the version update takes no argument and works from the
    // request.
    FCourrier->FNomBase = chemin;
    FCourrier->ActualiserVersionBase();
    EditFichierBase->SetText(chemin);
    CaseBase->SetEnabled(TCourrierAssistance::VerificationExistenceBase(chemin));
}

void TFicheEnvoiCourrierAssistance::SortieFichierBase() {
    if (!FCourrier || FOption != objBaseJointeAChoisir) return;
    const String nom = Trim(EditFichierBase->Text());
    // An empty name is accepted here without a message; CloseQuery refuses it later if the
    // database is still to be joined. Without a name there is no version to update.
    if (nom.empty() || TCourrierAssistance::VerificationExistenceBase(nom)) {
        FCourrier->FNomBase = nom;
        if (!nom.empty()) FCourrier->ActualiserVersionBase();
        return;
    }
    // Going to "Parcourir..." to pick it, or leaving by "Annuler", is no
    // mistake to point out.
    TWinControl* suivant = ActiveControl();
    if (suivant == BoutonParcourir || suivant == BoutonAnnuler) return;
    I_MessageSimple::AfficherErreurAvecTitre(Rs(FicheCourrierAssistance_RS_VerifierNomBase),
                                             Rs(FicheCourrierAssistance_RS_TitreBaseInexistante));
    if (EditFichierBase->CanFocus()) EditFichierBase->SetFocus();
}

// Writes every text field again, because a field that still has the focus may not have run its
// exit handler. Needs a non-null request, which CloseQuery checks before calling. The address is
// trimmed here, ahead of the format check.
void TFicheEnvoiCourrierAssistance::Collecter() {
    FCourrier->SetNomExpediteur(EditNom->Text());
    FCourrier->SetAdresseExpediteur(Trim(EditEmail->Text()));
    FCourrier->SetNomEtablissement(EditEtablissement->Text());
    FCourrier->SetNomContact(EditTechnicien->Text());
    FCourrier->SetObjetDemande(EditObjet->Text());
    FCourrier->SetDescription(MemoDescription->Text());
    FCourrier->SetTelephoneIndicatif(Telephones->GetIndicatif(TGTFixe));
    FCourrier->SetTelephone(Telephones->GetNumero(TGTFixe));
    FCourrier->SetPortableIndicatif(Telephones->GetIndicatif(TGTMobile));
    FCourrier->SetPortable(Telephones->GetNumero(TGTMobile));
    if (FOption == objBaseJointeAChoisir) FCourrier->FNomBase = Trim(EditFichierBase->Text());
    if (FPieceAcces) {
        // Read back from the request, so this has to follow the setters above.
        FPieceAcces->SetNomDemandeur(FCourrier->NomExpediteur());
        FPieceAcces->SetDescription(FCourrier->Description());
    }
}

// Shows the reason, then brings the user to the field concerned. The message comes first so that
// the focus is placed after it has closed. It does not stop the closing itself: the caller must
// return false.
void TFicheEnvoiCourrierAssistance::Refuser(const ChaineRessource& AMessage, TWinControl* AFocus) {
    I_MessageSimple::AfficherErreurAvecTitre(Rs(AMessage),
                                             Rs(FicheCourrierAssistance_RS_EnvoiImpossible));
    if (AFocus && AFocus->CanFocus()) AFocus->SetFocus();
    SetActiveControl(AFocus);
}

// Returning false keeps the form open. The checks run in a fixed order and stop at the first
// failure: connection, database file, address format, mandatory information, attestation.
// Cancelling or a forced closing skips them all and collects nothing.
bool TFicheEnvoiCourrierAssistance::CloseQuery() {
    if (!TVXSkinForm::CloseQuery()) return false;
    // Only "Envoyer" checks anything.
    if (ModalResult() != mrOk || !FCourrier || GetFermetureForcee()) return true;
    if (!FCourrier->VerifierConnectionInternet()) return false;
    Collecter();
    FCourrier->SetEMailContact(FCourrier->EMailContact());
    // Recomputed from the panel, replacing what the click handler stored. A box that is hidden or
    // disabled counts as unchecked, even if its check mark is set.
    FCourrier->FAvecBase = PanelBase->Visible() && CaseBase->Enabled() && CaseBase->Checked();
    for (int i = 0; i < kNombreCasesPJ; ++i) {
        TVXCheckBox* c = CasesPJ[static_cast<std::size_t>(i)];
        // The same rule applies to attachments: checked but disabled means not selected.
        // Attachments without a box keep the selection they already had.
        if (IPieceJointeCourrierAssistance* p = PieceJointeDeCase(i); p && c->Visible())
            p->SetSelectionnee(c->Enabled() && c->Checked());
    }
    if (FCourrier->FAvecBase && !FCourrier->FEnvoiBaseMemoire &&
        !TCourrierAssistance::VerificationExistenceBase(FCourrier->FNomBase)) {
        if (FOption != objBaseJointeAChoisir || !PanelBase->Visible()) return true;
        Refuser(FCourrier->FNomBase.empty() ? FicheCourrierAssistance_RS_NomBaseVide
                                            : FicheCourrierAssistance_RS_BaseInexistante,
                EditFichierBase);
        return false;
    }
    if (!TOutilsAdresseMail::SontCorrectementFormees(FCourrier->AdresseExpediteur())) {
        Refuser(FicheCourrierAssistance_RS_FormatEmail, EditEmail);
        return false;
    }
    TypeErreurConformiteInfos erreur = FCourrier->VerificationConformiteInfos();
    // The attestation is required only when access is given to other people, and is looked at only
    // if the request itself reported no error, so that the first missing item is the one shown.
    if (erreur == TECIAucun && FPieceAcces && FPieceAcces->AvecAutresPersonnes() &&
        !CaseAttestation->Checked())
        erreur = TECIAutorisationsPersonnes;
    switch (erreur) {
        case TECIAucun:
            return true;
        case TECIDescription:
            Refuser(FicheCourrierAssistance_RS_ChampObligatoire, MemoDescription);
            return false;
        case TECINomExpediteur:
            Refuser(FicheCourrierAssistance_RS_ChampObligatoire, EditNom);
            return false;
        case TECITelephone:
            Refuser(FicheCourrierAssistance_RS_ChampObligatoire, Telephones);
            return false;
        case TECIAutorisationsPersonnes:
            Refuser(FicheCourrierAssistance_RS_ChampObligatoire, CaseAttestation);
            return false;
        // Any error without its own case sends the user to the e-mail field. A new error value
        // about another field needs a case above.
        default:
            Refuser(FicheCourrierAssistance_RS_ChampObligatoire, EditEmail);
            return false;
    }
}

void TFicheEnvoiCourrierAssistance::ChangerAdresseContact() {
    if (!FCourrier) return;
    // The local pointer destroys the dialog on every way out of this method, although the form is
    // also passed as its owner. The address changes only on OK.
    std::unique_ptr<TFicheChangementAdresseContact> fiche(
        CreerVXForm<TFicheChangementAdresseContact>(this));
    fiche->SetAdresse(FCourrier->EMailContact());
    if (fiche->ShowModal() != mrOk) return;
    FCourrier->SetEMailContact(fiche->Adresse());
    AfficherDestinataire();
}

// Returns true only if the user accepted the form and the sending succeeded; false covers both a
// cancelled form and a failed sending.
bool LancerCourrierAssistance(RefPtr<IInformationApplication> AInformation,
                              RefPtr<ISessionsClientsHttp> ASessionsHttp, RefPtr<IAttente> AAttente,
                              RefPtr<IInfoBasePourEnvoiAssistance> AInfoBase,
                              const TypePiecesJointesCourrierAssistance& APiecesJointes,
                              TypeOptionBaseJointe AOption,
                              TypeAccesTemporairesAssistance AAccesTemporaires) {
    // Declared before the form, which keeps a plain pointer to it, so the request is still alive
    // whenever the form is destroyed.
    TCourrierAssistanceUtile courrier(std::move(AInformation), std::move(ASessionsHttp),
                                      std::move(AAttente), std::move(AInfoBase), SME_Applicative);
    // The attachments must be in place before Preparer, which reads the list to assign the boxes.
    courrier.SetPiecesJointes(APiecesJointes);
    courrier.Init();
    // Set before the form is shown, because the state of the database box and the file check in
    // CloseQuery both depend on it.
    courrier.FEnvoiBaseMemoire = AOption == objBaseJointeEnMemoire;
    courrier.SetProgression(
        CreerAttente({}, ChargerChaineRessource(CourrierAssistanceUtile_RS_EnvoiEnCours)));
    std::unique_ptr<TFicheEnvoiCourrierAssistance> fiche(
        CreerVXForm<TFicheEnvoiCourrierAssistance>(nullptr));
    fiche->Preparer(&courrier, AOption, std::move(AAccesTemporaires));
    if (fiche->ShowModal() != mrOk) return false;
    // Read before the form is destroyed on the next line, since the counter goes with it. The
    // dialog is thus gone before the database is prepared and the message sent.
    const std::int32_t jours = static_cast<std::int32_t>(fiche->SpinJours->Value());
    fiche.reset();
    // FAvecBase holds the final decision taken in CloseQuery. The option is tested too, so a call
    // without database never prepares one.
    if (courrier.FAvecBase && AOption != objSansBaseJointe)
        courrier.PreparerBase(AOption == objBaseJointeEnMemoire, jours);
    return courrier.EnvoyerMailAssistance();
}

}  // namespace vx
