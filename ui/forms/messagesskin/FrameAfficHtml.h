#pragma once
// TFrameAfficHtml: an explanation line, an error line and an HTML text
// under them, the content of the box AfficherErreurHtml shows:
//
//   AfficherErreurHtml(u"Import", u"Le fichier n'a pas pu être lu.", e.Message(), rapport);
//
// The HTML is laid out by the skinned viewer; it may come from a server, so
// the viewer's rules for links apply (only web links open).

#include "foundation/core/ChaineRessource.h"
#include "ui/controls/conteneurs/Cadre.h"

namespace vx {

class TVXBoiteDeDialogueGenerale;
class TVXLabel;
class TVXHTMLViewer;

VX_RESOURCESTRING(FrameAfficHtml_RS_Erreur, u"Erreur :");

class TFrameAfficHtml : public TVXSkinFrame {
public:
    explicit TFrameAfficHtml(TComponent* AOwner);
    ~TFrameAfficHtml() override;

    void SetExplication(StringView ATexte);
    // "Erreur :", a space and ATexte.
    void SetMessageErreur(StringView ATexte);
    // The viewer fills what the two lines leave and loads AHtml.
    void SetHtml(StringView AHtml);
    // The frame no taller than its lines and its HTML, its own height being
    // the most: a longer HTML scrolls.
    void AjusterHauteur();

    TVXLabel* ExplicationErreurComp() const { return FExplication; }
    TVXLabel* MessageErreurComp() const { return FMessageErreur; }
    TVXHTMLViewer* HTMLViewer() const { return FViewer; }

private:
    TVXLabel* FExplication;
    TVXLabel* FMessageErreur;
    TVXHTMLViewer* FViewer;
};

// The resizable box with a Close button that shows the three texts, owned
// by AOwner, not shown.
TVXBoiteDeDialogueGenerale* CreerBoiteErreurHtml(TComponent* AOwner, StringView ACaption,
                                                 StringView AExplication, StringView AErreur,
                                                 StringView AHtml);
// Shows the three texts in a resizable box with a Close button, owned by
// the form in front, modally; the box is freed once closed.
void AfficherErreurHtml(StringView ACaption, StringView AExplication, StringView AErreur,
                        StringView AHtml);

}  // namespace vx
