/*
 * Edits a set of mail profiles in memory and sends the changes once the dialog has closed with OK.
 * FSession holds the working rows, the list shows their names and the frame shows the settings of
 * row FLigne. The form counts rows from 1, with 0 for no row or the creation line, while FSession
 * counts from 0, hence the - 1 and + 1 around its calls. Settings typed in the frame reach
 * FSession only through LireFrame, so SelectionnerLigne, NommerLigne and Valider call it before
 * doing anything that would lose them.
 */
#include "mail/ecrans/FicheGestionProfilsMessagerie.h"

#include <functional>
#include <utility>

#include "foundation/core/Exception.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/grid/saisies/SaisiesListe.h"
#include "ui/lists/InfosCell.h"
#include "ui/lists/XiTableAffListe.h"

namespace vx {

namespace {

// 96-DPI pixels.
constexpr int kMarge = 10;
constexpr int kLargeurListe = 260;
constexpr int kHauteurBouton = 25;
constexpr int kLargeurBouton = 90;

String R(const ChaineRessource& A) {
    return ChargerChaineRessource(A);
}

// The list's one column: the profile's name, entered in place.
class TInfoColProfilMessagerie : public TInfoColonne {
public:
    using TLire = std::function<const TypeAffProfilMessagerie*(std::uint32_t ALigne)>;
    using TEditer = std::function<void(std::int32_t ARangee)>;

    TInfoColProfilMessagerie(std::int32_t ALargeur, TLire ALire, TEditer AEditer)
        : TInfoColonne(u"Nom", ALargeur, R(FicheGestionProfilsMessagerie_RS_Nom)),
          FLire(std::move(ALire)),
          FEditer(std::move(AEditer)) {
        DefinirTitres(R(FicheGestionProfilsMessagerie_RS_Nom),
                      R(FicheGestionProfilsMessagerie_RS_Nom));
        SetEditable(true);
    }

    // The row is looked up again at each call, so a number past the end, as after a deletion,
    // gives false rather than an outdated name.
    bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState&, TypeInfosCell& AInfos) override {
        const TypeAffProfilMessagerie* p = FLire(ANumero);
        if (!p) return false;
        AInfos = TypeInfosCell::CreateStd(p->Profil.Nom, taLeftJustify, u"");
        return true;
    }

    void AppliquerProcedureEdition(std::int32_t, std::int32_t ARow,
                                   TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override {
        // FEditer carries out the entry from start to end, so the grid is told that there is no
        // closing key to handle and no editing to continue.
        AToucheFinale = tvAucune;
        AContinuerEdition = false;
        FEditer(ARow);
    }

private:
    TLire FLire;
    TEditer FEditer;
};

}  // namespace

TFicheGestionProfilsMessagerie::TFicheGestionProfilsMessagerie(
    TComponent* AOwner, RefPtr<IInformationApplication> AInformation,
    RefPtr<ISessionsClientsHttp> ASessions, RefPtr<IAttente> AAttente,
    RefPtr<IServiceProfilsMessagerie> AService, bool AModificationAutorisee,
    bool AOffrirAnciennesVersionsTLS)
    : TVXSkinForm(AOwner, R(FicheGestionProfilsMessagerie_RS_Titre), 1),
      FSession(std::make_unique<TGestionProfilsMessagerie>(std::move(AService))),
      FModificationAutorisee(AModificationAutorisee) {
    BorderStyle = bsDialog;
    Position = poOwnerFormCenter;

    // The frame first: its size sets the form's.
    TypeParametresSmtp parametres = kParametresSmtpParDefaut;
    // These defaults only give the frame something to start with: Afficher(0) hides it at the end
    // of the constructor, and selecting a row loads real settings.
    parametres.InitialiserValeursChiffrees();
    PanelParametres = new TVXSkinPanel(this);
    PanelParametres->SetName(u"PanelParametres");
    PanelParametres->SetParent(this);
    FFrame = new TFrameParametresMessagerie(this, std::move(AInformation), std::move(ASessions),
                                            std::move(AAttente), parametres,
                                            AOffrirAnciennesVersionsTLS);
    FFrame->SetParent(PanelParametres);
    FFrame->SetLeft(0);
    FFrame->SetTop(0);
    const int hauteur = FFrame->Height();
    PanelParametres->SetBounds(kMarge + kLargeurListe + kMarge, kMarge, FFrame->Width(), hauteur);
    // Without the right to modify, disabling the panel also blocks input to the frame inside it,
    // while the settings stay readable.
    PanelParametres->SetEnabled(FModificationAutorisee);

    PanelListe = new TVXSkinPanel(this);
    PanelListe->SetName(u"PanelListe");
    PanelListe->SetParent(this);
    PanelListe->SetBounds(kMarge, kMarge, kLargeurListe, hauteur);
    FSource = Creer<TInterfaceurListe>(nullptr);
    // A row's key is its own number, and 0 means none, in both directions: with 3 profiles, row 3
    // gives key 3 and row 4 gives 0. Keys are thus positions, not identities. After a creation, a
    // rename or a deletion the same key may designate another profile, which is why Afficher
    // selects the row anew.
    FSource->ServirLignesPlates(
        [this](std::int32_t ALigne) {
            return ALigne >= 1 && ALigne <= FSession->Nombre() ? std::uint32_t(ALigne) : 0u;
        },
        [this](std::uint32_t ACle) {
            return ACle >= 1 && static_cast<std::int32_t>(ACle) <= FSession->Nombre()
                       ? static_cast<std::int32_t>(ACle)
                       : 0;
        });
    ListeProfils = new TVXSkinListe(this);
    ListeProfils->SetName(u"ListeProfils");
    ListeProfils->SetParent(PanelListe);
    ListeProfils->SetAlign(alClient);
    ListeProfils->SetFixedCols(0);
    // The second fixed row is the creation line, present only when changes are allowed.
    // EditerCellule depends on this count to turn grid rows into profile rows.
    if (FModificationAutorisee) {
        ListeProfils->SetKlxOptions({AvecCreation, AvecSuppression, AvecModification});
        ListeProfils->SetEditable(true);
        ListeProfils->SetFixedRows(2);
    } else {
        ListeProfils->SetFixedRows(1);
    }
    ListeProfils->AjouterColonne(std::make_unique<TInfoColProfilMessagerie>(
        kLargeurListe - 30,
        [this](std::uint32_t ALigne) -> const TypeAffProfilMessagerie* {
            const auto l = static_cast<std::int32_t>(ALigne);
            // The pointer leads into the session's own row, so it is meant for immediate use and
            // must not be kept across a change to the session.
            return l >= 1 && l <= FSession->Nombre() ? &FSession->Ligne(l - 1) : nullptr;
        },
        [this](std::int32_t ARangee) { EditerCellule(ARangee); }));
    ListeProfils->SetInterfaceur(RefPtr<IInterfaceurListe>(FSource.get()));
    ListeProfils->SetLibelleCreationCourt(R(FicheGestionProfilsMessagerie_RS_Nouveau));
    ListeProfils->SetLibelleCreationLong(R(FicheGestionProfilsMessagerie_RS_Nouveau));
    ListeProfils->SurSelection = [this](TControl*) {
        // With several rows selected, the first one drives the frame; an empty selection gives 0.
        const std::int32_t n = ListeProfils->GetNombreSelections();
        SelectionnerLigne(n >= 1 ? static_cast<std::int32_t>(ListeProfils->GetLigneSelectionnee(1))
                                 : 0);
    };
    ListeProfils->SurSuppression = [this](TControl*) { SupprimerSelection(); };

    const int largeur = kLargeurListe + kMarge + FFrame->Width();
    const int y = kMarge + hauteur + kMarge;
    PanelBoutons = new TVXSkinPanel(this);
    PanelBoutons->SetName(u"PanelBoutons");
    PanelBoutons->SetParent(this);
    PanelBoutons->SetBounds(kMarge, y, largeur, kHauteurBouton);
    BtnAnnuler = new TVXButton(this);
    BtnAnnuler->SetName(u"BtnAnnuler");
    BtnAnnuler->SetParent(PanelBoutons);
    BtnAnnuler->SetCaption(R(FicheGestionProfilsMessagerie_RS_Annuler));
    BtnAnnuler->SetBounds(largeur - kLargeurBouton, 0, kLargeurBouton, kHauteurBouton);
    BtnAnnuler->ModalResult = mrCancel;
    BtnAnnuler->Cancel = true;
    BtnValider = new TVXButton(this);
    BtnValider->SetName(u"BtnValider");
    BtnValider->SetParent(PanelBoutons);
    BtnValider->SetCaption(R(FicheGestionProfilsMessagerie_RS_Valider));
    BtnValider->SetBounds(largeur - 2 * kLargeurBouton - 6, 0, kLargeurBouton, kHauteurBouton);
    BtnValider->Default = true;
    BtnValider->OnClick = [this](TControl*) { Valider(); };
    SetClientSize(largeur + 2 * kMarge, y + kHauteurBouton + kMarge);

    ListeProfils->SetNombreLignes(FSession->Nombre(), 0, 0);
    Afficher(0);
}

TFicheGestionProfilsMessagerie::~TFicheGestionProfilsMessagerie() {
    // The list is detached while FSource and FSession still exist. Both are members, destroyed
    // before the base class part of the form, whereas the row callbacks read FSession.
    ListeProfils->SetInterfaceur(nullptr);
}

void TFicheGestionProfilsMessagerie::LireFrame() {
    // Without a current row there is nowhere to store the settings; in read-only mode the session
    // must stay as it was loaded.
    if (FLigne < 1 || !FModificationAutorisee) return;
    FSession->AppliquerConfig(FLigne - 1, FFrame->LireConfig());
}

void TFicheGestionProfilsMessagerie::Afficher(std::int32_t ALigne) {
    // FLigne is set before the list selection is touched, so a selection event that reports this
    // same row stops at the test in SelectionnerLigne. A row out of range becomes 0.
    FLigne = ALigne >= 1 && ALigne <= FSession->Nombre() ? ALigne : 0;
    ListeProfils->SetNombreLignes(FSession->Nombre(), 0, 0);
    if (FLigne) {
        ListeProfils->ViderSelection();
        ListeProfils->SelectionnerCle(static_cast<std::uint32_t>(FLigne));
        // Loading overwrites whatever the frame held, so entries worth keeping must have gone
        // through LireFrame before this point.
        FFrame->ChargerConfig(FSession->Ligne(FLigne - 1).Profil.ConfigSmtp);
    }
    // With no row the frame keeps its old contents but is hidden, and the panel's caption asks for
    // a selection instead.
    FFrame->SetVisible(FLigne != 0);
    PanelParametres->SetCaption(FLigne ? String()
                                       : R(FicheGestionProfilsMessagerie_RS_AucunProfil));
}

void TFicheGestionProfilsMessagerie::SelectionnerLigne(std::int32_t ALigne) {
    if (ALigne == FLigne) return;
    LireFrame();
    Afficher(ALigne);
}

void TFicheGestionProfilsMessagerie::NommerLigne(std::int32_t ALigne, const String& ANom) {
    if (!FModificationAutorisee) return;
    // Settings being typed for the current row are stored first, since Afficher is about to reload
    // the frame, possibly for another row.
    LireFrame();
    try {
        if (ALigne == 0) {
            const std::int32_t rang = FSession->Creer(ANom);
            // The session returns the new profile's rank from 0, so rank 3 is shown as row 4. A
            // negative rank means nothing was created and the display is left alone.
            if (rang >= 0) FLigne = 0, Afficher(rang + 1);
        } else if (ALigne <= FSession->Nombre()) {
            // The rank is taken from the session again because a new name may move the profile;
            // the selection follows it to its new row.
            const std::int32_t rang = FSession->Renommer(ALigne - 1, ANom);
            FLigne = 0;
            Afficher(rang + 1);
        }
    } catch (const Exception& e) {
        I_MessageSimple::AfficherErreur(e.Message());
        // When the session refuses the name, FLigne has not been changed yet, so the row that was
        // current is displayed again.
        Afficher(FLigne);
    }
}

void TFicheGestionProfilsMessagerie::EditerCellule(std::int32_t ARangee) {
    // With 2 fixed rows, grid row 1 gives 0, the creation line, and grid row 2 gives 1, the first
    // profile. The title row gives -1 and is rejected by the next test.
    const std::int32_t ligne = ARangee - ListeProfils->FixedRows() + 1;
    if (ligne < 0 || ligne > FSession->Nombre()) return;
    String texte = ligne >= 1 ? FSession->Ligne(ligne - 1).Profil.Nom : String();
    TypeToucheDeValidation touche = tvAucune;
    if (!SaisiesListe::SaisirTexteDansCellule(
            *ListeProfils->Grille(), 0, ARangee,
            static_cast<int>(TGestionProfilsMessagerie::kLongueurNomMax), true, false, nullptr,
            touche, texte, nullptr))
        return;
    // Reached only when the entry was confirmed; an abandoned one returns above and changes
    // nothing.
    NommerLigne(ligne, texte);
}

void TFicheGestionProfilsMessagerie::SupprimerSelection() {
    if (!FModificationAutorisee || FLigne < 1) return;
    FSession->Supprimer(FLigne - 1);
    // Cleared before the selection is: the old number may now designate another profile, and a
    // selection event reaching LireFrame would write the deleted profile's settings over it.
    FLigne = 0;
    ListeProfils->ViderSelection();
    Afficher(0);
}

void TFicheGestionProfilsMessagerie::Valider() {
    // Takes in the row still being edited, which no change of selection has stored yet. Nothing is
    // sent here; GererProfils does that after the form closes.
    LireFrame();
    SetModalResult(mrOk);
}

void TFicheGestionProfilsMessagerie::GererProfils(RefPtr<IInformationApplication> AInformation,
                                                  RefPtr<ISessionsClientsHttp> ASessions,
                                                  RefPtr<IAttente> AAttente,
                                                  bool AModificationAutorisee,
                                                  RefPtr<IServiceProfilsMessagerie> AService,
                                                  bool AOffrirAnciennesVersionsTLS) {
    if (!AService) return;
    std::unique_ptr<TFicheGestionProfilsMessagerie> fiche =
        std::make_unique<TFicheGestionProfilsMessagerie>(
            nullptr, std::move(AInformation), std::move(ASessions), std::move(AAttente),
            std::move(AService), AModificationAutorisee, AOffrirAnciennesVersionsTLS);
    // Cancelling drops the session with the form, unsent. In read-only mode even an OK sends
    // nothing.
    if (fiche->ShowModal() != mrOk || !AModificationAutorisee) return;
    // The form is closed but not destroyed, so its session can still be read; an empty string
    // means that there is no failure to report.
    const String echecs = fiche->Session().EnvoyerModifications();
    if (!echecs.empty()) I_MessageSimple::AfficherErreur(echecs);
}

}  // namespace vx
