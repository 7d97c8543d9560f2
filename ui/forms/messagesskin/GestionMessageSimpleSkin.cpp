/*
 * Shows the application's simple messages as skinned dialog boxes and returns the answer as a
 * modal result. A message takes one of two paths: text goes into a box built by
 * CreerBoiteMessageSimple or CreerBoiteMessageAvecDelai and shown by Montrer, while a caller's own
 * control is lent to a box and put back afterwards. The message kind selects the box class on both
 * paths, and the requested buttons are translated by BoutonsBoitePourMessage. The width fitted to
 * the text is computed in 96-DPI pixels and then scaled. InscrireGestionMessageSimpleSkin makes
 * the handler reachable by putting it on the shared pile of message handlers.
 */
#include "ui/forms/messagesskin/GestionMessageSimpleSkin.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/messages/PileGestionMessageSimple.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/PreparationSkin.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/forms/dialogues/VXMessages.h"
#include "ui/forms/dialogues/VXMessagesAvecDelai.h"
#include "ui/forms/dialogues/VXMessagesNCheckBox.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/window/Dpi.h"
#include "ui/window/Police.h"
#include "ui/window/controles/Controle.h"

namespace vx {

namespace {

// The floor and the margin of a fitted width: a longest line of 200 pixels asks for 230 and still
// gives 300, one of 400 gives 430.
constexpr int kLargeurMinimale = 300;
constexpr int kMargeTexte = 30;

// The answer returned when a message is not to be shown: OK for an error or a tmsFiche, Yes for
// the other kinds, information included.
int ResultatParDefaut(TypeMessageSimple AType) {
    return AType == tmsErreur || AType == tmsFiche ? kResultatOk : kResultatOui;
}

bool EstInformation(TypeMessageSimple AType) {
    return AType == tmsInformation || AType == tmsErreur;
}

// 0 leaves the box's own setting alone, 2 makes it stackable and any other value makes it not
// stackable. A box without the interface is left as it is.
void AppliquerEmpilage(TVXCustomBoiteDeDialogue* ABoite, std::uint8_t AEmpilage) {
    if (AEmpilage == 0) return;
    if (auto* e = dynamic_cast<IGestionEmpilable*>(ABoite)) e->SetEmpilable(AEmpilage == 2);
}

// Kinds 0, 1 and 3 have a title line of their own; the general box shows
// the title as its caption.
void RemplirTexte(TVXCustomBoiteDeDialogue* ABoite, TypeMessageSimple AType, const String& ATexte,
                  const String& ATitre, std::uint8_t AOptions) {
    auto* n = dynamic_cast<INCheckBoxable*>(ABoite);
    if (!n) return;
    if (AType == tmsInformation || AType == tmsConfirmation || AType == tmsErreur)
        n->SetTitreMessage(ATitre);
    // Only bit 0 of AOptions is read here: it turns on the HTML display.
    if (AOptions & 1) n->SetDisplayHTML(true);
    n->SetTexteMessage(ATexte);
}

// The box of a message without a control of its own, plain or closing
// itself after a delay.
template <class TInfo, class TConf, class TGen>
TVXCustomBoiteDeDialogue* CreerBoiteTexte(TComponent* AOwner, TypeMessageSimple AType,
                                          TVXBDBoutons ABoutons, const String& ATitre) {
    // An information offers its Close button alone: the buttons asked are
    // for the questions.
    if (EstInformation(AType)) return CreerVXForm<TInfo>(AOwner, TVXBDBoutons{});
    if (AType == tmsConfirmation) return CreerVXForm<TConf>(AOwner, ABoutons);
    // The general box alone takes the title at creation; the two others receive it later from
    // RemplirTexte.
    return CreerVXForm<TGen>(AOwner, ABoutons, ATitre);
}

// Finds the object that lays out the message, which each of the three box families holds in its
// own template base, hence one cast per family. Null for a box built on none of them.
TVXCustomNCheckBox* ControleurDe(TVXCustomBoiteDeDialogue* ABoite) {
    if (auto* b = dynamic_cast<TBoiteNCheckBox<TVXInformation>*>(ABoite)) return &b->NCheckBox();
    if (auto* b = dynamic_cast<TBoiteNCheckBox<TVXConfirmation>*>(ABoite)) return &b->NCheckBox();
    if (auto* b = dynamic_cast<TBoiteNCheckBox<TVXBoiteDeDialogueGenerale>*>(ABoite))
        return &b->NCheckBox();
    return nullptr;
}

// The box AWidth wide: its content is what the width leaves once the frame
// and the content's margins are taken, laid out again at that width (the
// message wraps again, the height follows). Resizing the box alone would
// leave the content at its former width, over the frame when narrower.
void AjusterLargeurBoite(TVXCustomBoiteDeDialogue* ABoite, int AWidth) {
    TVXCustomNCheckBox* controleur = ControleurDe(ABoite);
    const TControl* contenu = ABoite->Controle();
    if (!controleur || !contenu) return;
    // What surrounds the content is measured on the box as it stands. With a box of 420 and a
    // content of 400, 20 pixels go around; asked for 500, the content gets 480, passed on as 320
    // when the resolution is 144. The content never goes below 1 pixel before that scaling.
    const int autour = ABoite->Width() - contenu->Width();
    const int ppi = contenu->CurrentPPI();
    // The controller keeps its width in 96-DPI pixels.
    controleur->SetLargeurContenu(MulDiv(std::max(1, AWidth - autour), 96, ppi));
}

}  // namespace

// Translates the buttons of the message interface into those of the boxes. An empty set gives an
// empty set.
TVXBDBoutons BoutonsBoitePourMessage(TypeBoutonsMessageSimple ABoutons) {
    TVXBDBoutons r;
    if (ABoutons.Contient(bmsOui)) r.Inclure(VXBYes);
    if (ABoutons.Contient(bmsNon)) r.Inclure(VXBNo);
    if (ABoutons.Contient(bmsAnnuler)) r.Inclure(VXBCancel);
    if (ABoutons.Contient(bmsOK)) {
        // OK stays an OK button only when the set is exactly Cancel and OK; in any other
        // combination it becomes the Close button. So OK alone gives Close, and Yes, Cancel and OK
        // give Yes, Cancel and Close.
        const bool annulerEtOk = ABoutons == TypeBoutonsMessageSimple{bmsAnnuler, bmsOK};
        r.Inclure(annulerEtOk ? VXBOK : VXBFermer);
    }
    if (ABoutons.Contient(bmsReessayer)) r.Inclure(VXBRetry);
    if (ABoutons.Contient(bmsOuiPourTous)) r.Inclure(VXBYesToAll);
    if (ABoutons.Contient(bmsNonPourTous)) r.Inclure(VXBNoToAll);
    return r;
}

// Gives the width needed by the longest line of the text or by the title, whichever is greater.
// Measuring is left to AMesure, whose second argument asks for bold, so the line splitting does
// not depend on fonts; the result is in the unit AMesure uses.
int LargeurAjusteeMessage(const String& ATexte, const String& ATitre,
                          const std::function<int(const String&, bool)>& AMesure) {
    int largeur = kLargeurMinimale;
    String ligne;
    // Closes the current line: its width may raise the maximum, then the buffer is emptied for the
    // next line.
    auto finLigne = [&] {
        largeur = std::max(largeur, AMesure(ligne, false) + kMargeTexte);
        ligne.clear();
    };
    for (std::size_t i = 0; i < ATexte.size(); ++i) {
        const char16_t c = ATexte[i];
        if (c == u'\r' || c == u'\n') {
            // A carriage return followed by a line feed is one break, so the second character is
            // skipped; either of them alone is a break too.
            if (c == u'\r' && i + 1 < ATexte.size() && ATexte[i + 1] == u'\n') ++i;
            finLigne();
        } else {
            ligne.push_back(c);
        }
    }
    // The last line has no break after it and would otherwise not be measured. This also covers an
    // empty text, which counts as one empty line.
    finLigne();
    // The title is measured as a single bold line, even if it contains breaks.
    return std::max(largeur, AMesure(ATitre, true) + kMargeTexte);
}

// Builds and fills the box without showing it; the caller shows it and sees to its release.
TVXCustomBoiteDeDialogue* CreerBoiteMessageSimple(TComponent* AOwner, const String& AMessage,
                                                  const String& ATitre, TypeMessageSimple AType,
                                                  TypeBoutonsMessageSimple ABoutons,
                                                  bool AAjusterLargeur, std::uint8_t AEmpilage,
                                                  std::uint8_t AOptions) {
    TVXCustomBoiteDeDialogue* boite =
        CreerBoiteTexte<TVXInformationNCheckBox, TVXConfirmationNCheckBox,
                        TVXSkinBoiteDeDialogueNCheckBox>(AOwner, AType,
                                                         BoutonsBoitePourMessage(ABoutons), ATitre);
    AppliquerEmpilage(boite, AEmpilage);
    RemplirTexte(boite, AType, AMessage, ATitre, AOptions);
    // After the text: each change of content fits the box again.
    if (AAjusterLargeur) AjusterLargeurBoite(boite, LargeurAjusteeMessage(AMessage, ATitre));
    return boite;
}

// Same construction with boxes that close themselves, also returned without being shown. There is
// no fitting of the width to the text here.
TVXCustomBoiteDeDialogue* CreerBoiteMessageAvecDelai(TComponent* AOwner, const String& AMessage,
                                                     const String& ATitre, int ADelai,
                                                     TypeMessageSimple AType,
                                                     TypeBoutonsMessageSimple ABoutons,
                                                     std::uint8_t AEmpilage,
                                                     std::uint8_t AOptions) {
    TVXCustomBoiteDeDialogue* boite =
        CreerBoiteTexte<TVXInformationNCheckBoxAvecDelai, TVXConfirmationNCheckBoxAvecDelai,
                        TVXSkinBoiteDeDialogueNCheckBoxAvecDelai>(
            AOwner, AType, BoutonsBoitePourMessage(ABoutons), ATitre);
    AppliquerEmpilage(boite, AEmpilage);
    RemplirTexte(boite, AType, AMessage, ATitre, AOptions);
    // A delay of 0 is not passed on, so the box keeps the one it was made with.
    if (ADelai != 0)
        if (auto* d = dynamic_cast<IDelai*>(boite)) d->SetDelai(static_cast<std::uint32_t>(ADelai));
    return boite;
}

// Measures with the real message fonts, normal for the text and bold for the title, and returns
// pixels at the current resolution.
int LargeurAjusteeMessage(const String& ATexte, const String& ATitre) {
    TFont normale;
    VXJeuxCouleurs::InitialiserPoliceMessage(&normale);
    TFont grasse;
    VXJeuxCouleurs::InitialiserPoliceMessage(&grasse);
    grasse.SetStyle(TFontStyles{fsBold});
    // The minimum and the margin are 96-DPI pixels: the texts are measured
    // back to 96 DPI (rounded up, so that a line never loses a pixel) and
    // the width scaled to the current resolution, or a box at a higher
    // resolution would be too narrow for its longest line.
    const int dpi = VXDPI::GetDPICourant();
    const int largeur = LargeurAjusteeMessage(ATexte, ATitre, [&](const String& s, bool gras) {
        if (s.empty()) return 0;
        // At 144 DPI, 151 measured pixels become (151 * 96 + 143) / 144 = 101, where plain integer
        // division would give 100.
        const int w = TVXRetaillageObjet::LargeurTexteSelonPolice(gras ? grasse : normale, s);
        return (w * 96 + dpi - 1) / dpi;
    });
    return VXDPI::ValeurSelonDPI(largeur);
}

// Common end of the text messages: shows a finished box and turns the clicked button into a modal
// result. With AAttendre the box is freed on return, after its button has been read.
int TGestionMessageSimpleSkin::Montrer(TVXCustomBoiteDeDialogue* ABoite, bool AAttendre) {
    // A box not waited for frees itself once answered.
    std::unique_ptr<TVXCustomBoiteDeDialogue> garde(AAttendre ? ABoite : nullptr);
    // The hook receives the box complete but not yet shown, the last moment to inspect or change
    // it.
    if (FSurBoiteCreee) FSurBoiteCreee(*ABoite);
    ABoite->Afficher(AAttendre);
    return TVXCustomBoiteDeDialogue::BoutonVersModalResult(ABoite->BoutonClique());
}

int TGestionMessageSimpleSkin::AfficherMessage(bool AAfficher, const String& AMessage,
                                               const String& ATitre, TypeMessageSimple AType,
                                               TypeBoutonsMessageSimple ABoutons,
                                               TControl* AControle, bool AAjusterLargeur,
                                               bool AAttendre, std::uint8_t AEmpilage,
                                               std::uint8_t AOptions) {
    const int defaut = ResultatParDefaut(AType);
    // Leaves before any box is created, so the hook is not called either.
    if (!AAfficher) return defaut;
    // Used only by the boxes that hold a control; the text path translates ABoutons again for
    // itself.
    const TVXBDBoutons boutons = BoutonsBoitePourMessage(ABoutons);
    TComponent* proprietaire = VXControlsUtils::GetFormePremierPlan();

    if (AControle) {
        // The box borrows the control: it goes back where it was whatever
        // happens, and before the box that held it is freed (the box would
        // free it with its children).
        TWinControl* ancienParent = AControle->Parent();
        const TAlign ancienAlign = AControle->Align();
        // Declared before restitution on purpose: locals are destroyed in reverse order, so if
        // showing the box throws, the control returns to its parent first and the box is freed
        // after. Swapping the two declarations would destroy the control with the box.
        std::unique_ptr<TVXCustomBoiteDeDialogue> garde;
        struct Restitution {
            TControl* Controle;
            TWinControl* Parent;
            TAlign Align;
            ~Restitution() {
                Controle->SetParent(Parent);
                Controle->SetAlign(Align);
            }
        };
        std::optional<Restitution> restitution;
        restitution.emplace(Restitution{AControle, ancienParent, ancienAlign});
        // On this path the control is the whole content: AMessage, AAjusterLargeur, AEmpilage and
        // AOptions are not used. The information and tmsFiche boxes are not given the requested
        // buttons, and only the tmsFiche and general boxes are given the title.
        TVXCustomBoiteDeDialogue* boite;
        if (EstInformation(AType))
            boite = CreerVXForm<TVXInformation>(proprietaire, AControle);
        else if (AType == tmsConfirmation)
            boite = CreerVXForm<TVXConfirmation>(proprietaire, boutons, AControle);
        else if (AType == tmsFiche)
            boite = CreerVXForm<TVXMrFiche>(proprietaire, ATitre, AControle);
        else
            boite =
                CreerVXForm<TVXBoiteDeDialogueGenerale>(proprietaire, boutons, ATitre, AControle);
        // Taken over before the hook runs, so an exception there still frees a box that was to be
        // waited for.
        if (AAttendre) garde.reset(boite);
        if (FSurBoiteCreee) FSurBoiteCreee(*boite);
        boite->Afficher(AAttendre);
        const int resultat = TVXCustomBoiteDeDialogue::BoutonVersModalResult(boite->BoutonClique());
        restitution.reset();
        return resultat;
    }

    return Montrer(CreerBoiteMessageSimple(proprietaire, AMessage, ATitre, AType, ABoutons,
                                           AAjusterLargeur, AEmpilage, AOptions),
                   AAttendre);
}

// Unlike AfficherMessage, this has no switch to skip the display and takes no control, so a box is
// made on every call.
int TGestionMessageSimpleSkin::AfficherMessageAvecDelai(const String& AMessage,
                                                        const String& ATitre, int ADelai,
                                                        TypeMessageSimple AType,
                                                        TypeBoutonsMessageSimple ABoutons,
                                                        bool AAttendre, std::uint8_t AEmpilage,
                                                        std::uint8_t AOptions) {
    return Montrer(CreerBoiteMessageAvecDelai(VXControlsUtils::GetFormePremierPlan(), AMessage,
                                              ATitre, ADelai, AType, ABoutons, AEmpilage, AOptions),
                   AAttendre);
}

// Each call creates a new handler and returns it, which lets the caller keep a reference to the
// one it registered.
RefPtr<TGestionMessageSimpleSkin> InscrireGestionMessageSimpleSkin() {
    RefPtr<TGestionMessageSimpleSkin> gestion = Creer<TGestionMessageSimpleSkin>(1);
    RefPtr<IPileGestionMessageSimple> pile;
    // An existing pile is kept and the handler pushed onto it, so handlers already there are not
    // replaced. Otherwise a new pile is started with this handler.
    if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(pile)) {
        pile->Empiler(gestion.get());
    } else {
        RefPtr<TPileGestionMessageSimple> nouvelle =
            Creer<TPileGestionMessageSimple>(gestion.get());
        // The pile is registered under the interface's identifier, the one the lookup above relies
        // on, so a later call finds it. The cast passes the pointer as that same interface.
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IPileGestionMessageSimple::IID},
            static_cast<IPileGestionMessageSimple*>(nouvelle.get()));
    }
    return gestion;
}

}  // namespace vx
