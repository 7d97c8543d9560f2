/*
 * Builds two working lists into a section: a list box whose rows are painted from a constant
 * table, and a button that drops a list of towns and takes the chosen one as its caption. The
 * builders run once and leave callbacks on the controls; measuring, drawing and choosing happen
 * later through them. The callbacks therefore capture control pointers and the towns by value, and
 * read the services from a table of static storage. A row's index in the list box is also its
 * index in that table, so both must keep the same order.
 */
#include "app/demo/VitrineListes.h"

#include <vector>

#include "app/demo/VitrineControles.h"
#include "ui/controls/listes/VXListBox.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/window/controles/Bouton.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

namespace {

struct TService {
    const char16_t* Nom;
    const char16_t* Detail;  // nullptr: a single line
};

const TService kServices[] = {
    {u"Comptabilité", u"Bâtiment A, 2ᵉ étage"},
    {u"Ressources humaines", nullptr},
    {u"Informatique", u"Astreinte le week-end"},
    {u"Accueil", nullptr},
    {u"Logistique", nullptr},
};

const char16_t* const kVilles[] = {u"Paris",  u"Lyon",   u"Marseille",   u"Toulouse",
                                   u"Nantes", u"Rennes", u"Montpellier", u"Strasbourg",
                                   u"Lille",  u"Brest",  u"Besançon",    u"Évreux"};

void ConstruireListeServices(TVitrineControles& AVitrine, TPanel* ASection) {
    auto* liste = new TVXListBox(&AVitrine);
    liste->SetBounds(16, 30, 220, 130);
    liste->SetParent(ASection);
    liste->SetStyle(lbOwnerDrawVariable);
    for (const TService& s : kServices) liste->Add(s.Nom);
    // A row with a detail takes twice the height it is given, the others keep it: row 0 doubles,
    // row 1 does not.
    liste->OnMeasureItem = [](TWinControl*, int AIndex, int& AHauteur) {
        if (kServices[AIndex].Detail) AHauteur *= 2;
    };
    liste->OnDrawItem = [liste](TControl*, int AIndex, const TRect& R, TOwnerDrawState E) {
        TCanvas& c = liste->Canvas();
        const bool choisi = (E & odSelected) != 0;
        c.Brush.Style = bsSolid;
        c.Brush.Color = choisi ? VXJeuxCouleurs::CouleurSelection() : liste->Color();
        c.FillRect(R);
        c.Brush.Style = bsClear;
        const int ligne = c.TextHeight(u"0");
        // The name is centred in the first ItemHeight of the row, not in the whole of R. With an
        // item height of 20 and a text height of 14 it starts 3 pixels down, and the detail starts
        // 20 pixels below that.
        const int haut = R.Top + (liste->ItemHeight() - ligne) / 2;
        c.Font.SetColor(choisi ? VXJeuxCouleurs::CouleurTexteSelection()
                               : VXJeuxCouleurs::CouleurTexte(true));
        c.TextRect(R, R.Left + 4, haut, kServices[AIndex].Nom);
        if (const char16_t* detail = kServices[AIndex].Detail) {
            c.Font.SetStyle({});
            c.Font.SetColor(choisi ? VXJeuxCouleurs::CouleurTexteSelection()
                                   : VXJeuxCouleurs::CouleurTexte(false));
            c.TextRect(R, R.Left + 12, haut + liste->ItemHeight(), detail);
        }
    };
    liste->SetItemIndex(2);
}

void ConstruireChoixVille(TVitrineControles& AVitrine, TPanel* ASection) {
    auto* bouton = new TButton(&AVitrine);
    bouton->SetBounds(260, 30, 160, 24);
    bouton->SetParent(ASection);
    bouton->SetCaption(u"Choisir une ville…");
    auto* liste = new TAutoCloseListBox(&AVitrine);
    liste->SetParent(ASection);

    std::vector<TTexteObjet> villes;
    for (const char16_t* v : kVilles) villes.push_back({v, nullptr});
    // The closure holds its own copy of the towns, as the local vector is gone by the time of the
    // first click.
    auto derouler = [bouton, liste, villes] {
        liste->SetComboRect(bouton->BoundsRect());
        liste->DeroulerListe({bouton->Left(), bouton->Top()}, villes, bouton->Width(),
                             bouton->Height(), 0);
    };
    // A click on the button while the list shows closes it: the list, losing
    // the focus to a press on the button, stays for the button to decide.
    bouton->OnClick = [liste, derouler](TControl*) {
        if (liste->Visible())
            liste->Masquer();
        else
            derouler();
    };
    liste->OnCloseAccept = [bouton, liste](TControl*) {
        // A negative index means that no town is chosen: the button then keeps its caption.
        if (liste->ItemIndex() >= 0) bouton->SetCaption(liste->Item(liste->ItemIndex()));
    };
}

}  // namespace

void ConstruireListes(TVitrineControles& AVitrine, TPanel* ASection) {
    ConstruireListeServices(AVitrine, ASection);
    ConstruireChoixVille(AVitrine, ASection);
}

}  // namespace vx
