// The administered server as the showcase shows it: the state texts of a
// local and of remote servers, and the connection-error page of a remote
// one in an HTML viewer, as the main window shows it.

#include "app/demo/TextesVitrineServeur.h"
#include "app/demo/VitrineConsole.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

namespace {

constexpr int kMarge = 12;
constexpr int kLargeur = 460;
constexpr int kHauteurPage = 270;

}  // namespace

TCustomForm* CreerVitrineServeurAdministre(TComponent* AOwner) {
    const TTextesVitrineServeur textes = TextesVitrineServeur();
    auto* fiche = CreerVXForm<TVXSkinForm>(AOwner, textes.Nom, 1);
    fiche->BorderStyle = bsDialog;
    int haut = kMarge;
    for (const TTextesVitrineServeur::TEtat& e : textes.Etats) {
        // The state's icon as a coloured dot (the bar of servers draws the
        // icon itself).
        auto* libelle = new TVXLabel(fiche);
        libelle->SetParent(fiche);
        libelle->SetCaption((e.Diode.empty() ? String(u"\u25CB ") : String(u"\u25CF ")) + e.Texte +
                            (e.Local ? String(u" (local)") : String(u" (distant)")));
        libelle->Font().SetColor(e.Diode.empty() ? clGray : e.Rouge ? clRed : clGreen);
        libelle->SetLeft(kMarge);
        libelle->SetTop(haut);
        haut += libelle->Height() + 4;
    }
    auto* page = new TVXHTMLViewer(fiche);
    page->SetParent(fiche);
    page->SetBounds(kMarge, haut + kMarge, kLargeur, kHauteurPage);
    page->SetHTMLString(textes.PageErreur);
    fiche->SetClientSize(kLargeur + 2 * kMarge, page->Top() + page->Height() + kMarge);
    return fiche;
}

}  // namespace vx
