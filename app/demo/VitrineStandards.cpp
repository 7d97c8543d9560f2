/*
 * Fills a section with a row of buttons, then with labelled lines, one control each.
 * ConstruireStandards keeps the current height in a local variable that its lambda moves down at
 * each line, so the order of the calls is the order on the screen. The showcase owns the controls,
 * and the section is their parent.
 */
#include "app/demo/VitrineStandards.h"

#include "app/demo/VitrineControles.h"
#include "ui/controls/barres/VXProgressBar.h"
#include "ui/controls/barres/VXScrollBar.h"
#include "ui/controls/barres/VXTrackBar.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/VXPanelEdit.h"
#include "ui/window/controles/Action.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

namespace {

constexpr int kHaut = 28;  // below the section's title
constexpr int kGaucheControle = 110;

// The 3 pixels lower the text against its control: for a line at 60, the label is at 63.
void Libelle(TVitrineControles& AVitrine, TPanel* ASection, int ATop, const char16_t* ATexte) {
    auto* l = new TVXLabel(&AVitrine);
    l->SetParent(ASection);
    l->SetLeft(8);
    l->SetTop(ATop + 3);
    l->SetCaption(ATexte);
}

void ConstruireBoutons(TVitrineControles& AVitrine, TPanel* ASection) {
    // Right-aligned from the right edge: the row packs towards it.
    const char16_t* const libelles[] = {u"Annuler", u"Appliquer les changements", u"Valider"};
    // The starting positions, 180, 280 and 380, only set the order from left to right; all three
    // buttons join group 1, which places them.
    int gauche = 180;
    for (const char16_t* libelle : libelles) {
        auto* b = new TVXButton(&AVitrine);
        b->SetParent(ASection);
        b->SetGroupeAlignementIndex(1);
        b->SetBounds(gauche, kHaut, 69, 22);
        gauche += 100;
        b->SetCaption(libelle);
    }
    auto* actualiser = new TBasicAction(&AVitrine);
    auto* b = new TVXButton(&AVitrine);
    b->SetParent(ASection);
    // Keeps this button on the left, apart from the group above.
    b->SetGroupeAlignement(taLeftJustify);
    b->SetBounds(8, kHaut, 69, 22);
    b->SetAction(actualiser);
    // Set after the action, so that this caption has the last word over one coming from the
    // action.
    b->SetCaption(u"Actualiser");
}

}  // namespace

void ConstruireStandards(TVitrineControles& AVitrine, TPanel* ASection) {
    ConstruireBoutons(AVitrine, ASection);
    // 28 + 32 = 60, or 10 pixels below the buttons, which end at 28 + 22 = 50.
    int top = kHaut + 32;
    // A labelled line of the section: the control AHauteur high, the next
    // line APas below.
    auto ligne = [&]<class T>(T* AControle, const char16_t* ALibelle, int AHauteur, int APas) {
        Libelle(AVitrine, ASection, top, ALibelle);
        AControle->SetParent(ASection);
        AControle->SetBounds(kGaucheControle, top, 240, AHauteur);
        // The lines fall at 60, 88, 116, 150 and 178, and the last control ends at 198. The track
        // bar, 26 high, takes a step of 34 to keep the 8 pixels that a control 20 high has with
        // 28.
        top += APas;
        // Returned with its own type, so that the caller can go on with calls proper to that
        // control.
        return AControle;
    };
    auto* progression = ligne(new TVXProgressBar(&AVitrine), u"Progression", 20, 28);
    progression->SetMax(200);
    progression->SetPosition(50);
    ligne(new TVXScrollBar(&AVitrine), u"Défilement", 17, 28)->DefinirParametres(0, 100, 30, 20);
    ligne(new TVXTrackBar(&AVitrine), u"Curseur", 26, 34)->SetPosition(4);
    ligne(new TVXPanelEdit(&AVitrine), u"Serveur", 20, 28)->SetCaption(u"Serveur principal (Lyon)");
    auto* port = ligne(new TVXPanelEdit(&AVitrine), u"Port", 20, 28);
    port->SetCaption(u"Non modifiable : 4430");
    port->SetEnabled(false);
}

}  // namespace vx
