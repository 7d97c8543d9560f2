/*
 * Builds a modal dialog around the SMTP settings frame, with a menu of stored profiles above it.
 * The constructor does most of the work: it reads and sorts the profiles, makes one menu entry per
 * profile, then creates the frame, whose size sets the rest of the layout. A menu click goes
 * through ChoisirProfil, which hands the configuration at that index to the frame. The OK button
 * goes through Valider, so the frame decides whether the dialog may close.
 */
#include "mail/ecrans/FicheConfigurationSmtp.h"

#include <algorithm>

#include "foundation/core/Exception.h"
#include "foundation/text/Collation.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/window/menus/Menus.h"

namespace vx {

namespace {

// 96-DPI pixels.
constexpr int kMarge = 10;
constexpr int kHauteurPanneau = 35;
constexpr int kHauteurBouton = 25;
constexpr int kLargeurBouton = 90;
constexpr int kLargeurRecuperation = 260;

}  // namespace

TFicheConfigurationSmtp::TFicheConfigurationSmtp(TComponent* AOwner,
                                                 RefPtr<IInformationApplication> AInformation,
                                                 RefPtr<ISessionsClientsHttp> ASessions,
                                                 RefPtr<IAttente> AAttente,
                                                 RefPtr<IServiceProfilsMessagerie> AProfils,
                                                 const TypeParametresSmtp& AParametres,
                                                 bool AOffrirAnciennesVersionsTLS)
    : TVXSkinForm(AOwner, ChargerChaineRessource(FicheConfigurationSmtp_RS_Titre), 1),
      FMenu(Creer<TVXPopupMenu>()) {
    BorderStyle = bsDialog;
    Position = poOwnerFormCenter;
    // The list is read once, here, and the service is not kept, so the menu does not follow later
    // changes on the server. A null service leaves FProfils empty, which hides the profile panel.
    if (AProfils) {
        try {
            FProfils = AProfils->RecupererListe();
        } catch (const Exception&) {
            // A server that cannot list its profiles offers none.
            FProfils.clear();
        }
        // Sorting must come before the menu is built, because the entries refer to profiles by
        // position. Being stable, it keeps profiles whose names compare equal in the order the
        // service gave them.
        std::stable_sort(FProfils.begin(), FProfils.end(),
                         [](const TypeProfilMessagerie& A, const TypeProfilMessagerie& B) {
                             return ComparerSelonLocale(A.Nom, B.Nom) < 0;
                         });
    }

    int y = kMarge;
    pnlProfilsMessagerie = new TVXSkinPanel(this);
    pnlProfilsMessagerie->SetName(u"pnlProfilsMessagerie");
    pnlProfilsMessagerie->SetParent(this);
    btnRecuperationProfils = new TVXButton(this);
    btnRecuperationProfils->SetName(u"btnRecuperationProfils");
    btnRecuperationProfils->SetParent(pnlProfilsMessagerie);
    btnRecuperationProfils->SetCaption(
        ChargerChaineRessource(FicheConfigurationSmtp_RS_RecupererProfil));
    btnRecuperationProfils->SetBounds(0, 0, kLargeurRecuperation, kHauteurBouton);
    btnRecuperationProfils->OnClick = [this](TControl*) {
        const TPoint bas =
            btnRecuperationProfils->ClientToScreen(TPoint{0, btnRecuperationProfils->Height()});
        FMenu->Popup(bas.X, bas.Y);
    };
    for (std::size_t i = 0; i < FProfils.size(); ++i) {
        RefPtr<TMenuItem> entree(Creer<TMenuItem>());
        entree->Caption = FProfils[i].Nom;
        // The handler holds an index, not the profile, so FProfils must not be reordered or
        // shortened once the menu exists.
        const int indice = static_cast<int>(i);
        entree->OnClick = [this, indice](TMenuItem*) { ChoisirProfil(indice); };
        FMenu->Items().Add(entree);
    }
    pnlProfilsMessagerie->SetVisible(!FProfils.empty());

    FFrame = new TFrameParametresMessagerie(this, std::move(AInformation), std::move(ASessions),
                                            std::move(AAttente), AParametres,
                                            AOffrirAnciennesVersionsTLS);
    FFrame->SetParent(this);
    const int largeur = FFrame->Width();
    // The panel gets its bounds only now because it takes the frame's width. When hidden it takes
    // no height: the frame starts at 10 without profiles and at 10 + 35 = 45 with them.
    pnlProfilsMessagerie->SetBounds(kMarge, y, largeur, kHauteurPanneau);
    if (pnlProfilsMessagerie->Visible()) y += kHauteurPanneau;
    FFrame->SetLeft(kMarge);
    FFrame->SetTop(y);
    y += FFrame->Height() + kMarge;

    pnlBoutons = new TVXSkinPanel(this);
    pnlBoutons->SetName(u"pnlBoutons");
    pnlBoutons->SetParent(this);
    pnlBoutons->SetBounds(kMarge, y, largeur, kHauteurBouton);
    btnAnnuler = new TVXButton(this);
    btnAnnuler->SetName(u"btnAnnuler");
    btnAnnuler->SetParent(pnlBoutons);
    btnAnnuler->SetCaption(ChargerChaineRessource(FicheConfigurationSmtp_RS_Annuler));
    btnAnnuler->SetBounds(largeur - kLargeurBouton, 0, kLargeurBouton, kHauteurBouton);
    btnAnnuler->ModalResult = mrCancel;
    btnAnnuler->Cancel = true;
    btnValider = new TVXButton(this);
    btnValider->SetName(u"btnValider");
    btnValider->SetParent(pnlBoutons);
    btnValider->SetCaption(ChargerChaineRessource(FicheConfigurationSmtp_RS_Valider));
    btnValider->SetBounds(largeur - 2 * kLargeurBouton - 6, 0, kLargeurBouton, kHauteurBouton);
    // Unlike btnAnnuler, this button has no ModalResult: closing is left to Valider(), which may
    // refuse.
    btnValider->Default = true;
    btnValider->OnClick = [this](TControl*) { Valider(); };
    SetClientSize(largeur + 2 * kMarge, y + kHauteurBouton + kMarge);
}

// Defined here, where TVXPopupMenu is a complete type: the header only forward-declares what FMenu
// points to.
TFicheConfigurationSmtp::~TFicheConfigurationSmtp() = default;

void TFicheConfigurationSmtp::ChoisirProfil(int AIndice) {
    // An index out of range is ignored and the frame keeps its present settings.
    if (AIndice < 0 || AIndice >= static_cast<int>(FProfils.size())) return;
    FFrame->RemplacerConfig(FProfils[static_cast<std::size_t>(AIndice)].ConfigSmtp);
}

void TFicheConfigurationSmtp::Valider() {
    if (FFrame->Valider()) SetModalResult(mrOk);
}

}  // namespace vx
