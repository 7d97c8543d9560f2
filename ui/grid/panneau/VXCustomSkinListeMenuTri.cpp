// The pop-up menu of a list sorted on two keys: one item per key and
// direction, each with its arrow, opened by a title click.

#include <cstdlib>

#include "foundation/text/Format.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/etats/FonctionsDessin.h"
#include "ui/grid/panneau/ChainesListeSource.h"
#include "ui/grid/panneau/CurseurTri.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/window/MetriquesSysteme.h"

namespace vx {

namespace {

constexpr int kTriangleHaut = 2;
constexpr int kTriangleBas = 3;

// A square of the menu's check-mark side with an arrow two thirds as big,
// outlined in black and filled with ARemplissage, on the menu's colour
// which the menu leaves out.
QImage ImageFleche(int ACote, bool ACroissant, TColor ARemplissage) {
    const TColor fond = VXJeuxCouleurs::CouleurFondMenu();
    TBitmap image(ACote, ACote);
    TCanvas& canvas = image.Canvas();
    canvas.Brush.Color = fond;
    canvas.FillRect(TRect{0, 0, ACote, ACote});
    const int fleche = ACote * 2 / 3;
    DessinerTriangle(canvas, (ACote - fleche) / 2, fleche / 2, fleche,
                     ACroissant ? kTriangleHaut : kTriangleBas, clBlack, ARemplissage);
    image.Transparent = true;
    image.SetTransparentColor(fond);
    return image.ImageDessinee();
}

}  // namespace

void TVXCustomSkinListe::ReconstruireMenuTri(bool AAvecSens) {
    FTriAvecSens = AAvecSens;
    ConstruirePopupTri(AAvecSens);
}

void TVXCustomSkinListe::ConstruirePopupTri() {
    ConstruirePopupTri(FTriAvecSens && GetInterfaceur() != nullptr);
}

void TVXCustomSkinListe::ConstruirePopupTri(bool AAvecSens) {
    if (SurReconstruireMenuTri) {
        // The screen's own menu: the panel's has nothing to offer.
        if (FPopupTri) FPopupTri->Items().Clear();
        SurReconstruireMenuTri(this, AAvecSens);
        return;
    }
    if (FNombreTris < 2) return;
    if (!FPopupTri) FPopupTri = RefPtr<TPopupMenu>(Creer<TVXPopupMenu>());
    FPopupTri->Items().Clear();
    // With a source bound either direction can be asked for, whatever the
    // source's own directions are; without one a key only has a column.
    const bool avecSource = GetInterfaceur() != nullptr;
    const int cote = GetSystemMetricsForDpi(SM_CYMENUCHECK, CurrentPPI());
    const auto ajouter = [&](std::int32_t ACle, std::int32_t ASens, const ChaineRessource& ATexte) {
        RefPtr<TMenuItem> item =
            NouvelElementMenu(Format(ChargerChaineRessource(ATexte), {ACle}),
                              [this](TMenuItem* AItem) { ChoisirTriPopup(AItem); });
        item->Tag = ACle * ASens;
        item->Bitmap = ImageFleche(cote, ASens > 0, ACle == 1 ? clBlack : clWhite);
        FPopupTri->Items().Add(std::move(item));
    };
    for (std::int32_t cle = 1; cle <= 2; ++cle) {
        if (avecSource) {
            ajouter(cle, 1, VXSkinListe_RS_TriCroissant_D);
            ajouter(cle, -1, VXSkinListe_RS_TriDecroissant_D);
        } else {
            ajouter(cle, 1, VXSkinListe_RS_Tri_D);
        }
    }
}

std::vector<String> TVXCustomSkinListe::MenuTri() const {
    std::vector<String> captions;
    if (FNombreTris != 2 || !FPopupTri) return captions;
    for (int i = 0; i < FPopupTri->Items().Count(); ++i)
        captions.push_back(FPopupTri->Items().Items(i)->Caption);
    return captions;
}

void TVXCustomSkinListe::OuvrirMenuTri(TPoint APointEcran) {
    if (SurMenuTri) {
        SurMenuTri(this, APointEcran);
        return;
    }
    if (!FPopupTri) ConstruirePopupTri();
    if (FPopupTri && FPopupTri->Items().Count() > 0) FPopupTri->Popup(APointEcran.X, APointEcran.Y);
}

void TVXCustomSkinListe::ChoisirTriPopup(TMenuItem* AItem) {
    if (!AItem || FColonneCliquee <= 0) return;
    const std::int32_t numero = static_cast<std::int32_t>(std::abs(AItem->Tag));
    const std::int32_t sens = AItem->Tag < 0 ? -1 : 1;
    if (numero < 1 || numero > 2) return;
    TCurseurTri& cle = *GetCurseurTri(numero);
    TCurseurTri& autre = *GetCurseurTri(3 - numero);
    bool change = false;
    if (autre.NumeroColonne() == FColonneCliquee) {
        // The clicked column is the other key's: the two keys swap.
        autre.SetNumeroColonne(cle.NumeroColonne());
        autre.SetInversionPopup(true);
        change = true;
    } else {
        change = cle.NumeroColonne() != FColonneCliquee || cle.SensTri() != sens;
    }
    if (change) ChangerTri(&cle, FColonneCliquee, sens);
}

}  // namespace vx
