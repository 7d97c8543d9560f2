/*
 * Lays out five labelled edits, one per row, and gives each a sample value. A row's rank, counted
 * from 0, sets the height of both its label and its edit, so the two calls for a row must pass the
 * same rank. Masks and bounds are set before the value they apply to.
 */
#include "app/demo/VitrineMasques.h"

#include "app/demo/VitrineSaisies.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionEntier.h"
#include "ui/controls/saisies/EditionMasqueSkin.h"
#include "ui/controls/saisies/EditionMotDePasse.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

namespace {

constexpr int kGaucheLibelle = 16;
constexpr int kGaucheSaisie = 130;
constexpr int kLargeurSaisie = 200;
constexpr int kPremiereLigne = 28;
constexpr int kPasLigne = 28;

// Rank 3, for example, gives 28 + 3 * 28 = 112.
int Ligne(int ARang) {
    return kPremiereLigne + ARang * kPasLigne;
}

void Libelle(TVitrineSaisies& AVitrine, TPanel* ASection, int ARang, const char16_t* ATexte) {
    auto* l = new TVXLabel(&AVitrine);
    l->SetParent(ASection);
    l->SetLeft(kGaucheLibelle);
    l->SetTop(Ligne(ARang) + 4);
    l->SetCaption(ATexte);
}

// Returns the edit under its own type, so that the caller can go on to set its mask, bounds or
// value.
template <class T>
T* Saisie(TVitrineSaisies& AVitrine, TPanel* ASection, int ARang, int ALargeur = kLargeurSaisie) {
    auto* e = new T(&AVitrine);
    e->SetParent(ASection);
    e->SetBounds(kGaucheSaisie, Ligne(ARang), ALargeur, 20);
    return e;
}

}  // namespace

void ConstruireSaisiesMasques(TVitrineSaisies& AVitrine, TPanel* ASection) {
    Libelle(AVitrine, ASection, 0, u"Date :");
    auto* date = Saisie<TVXEditMask>(AVitrine, ASection, 0, 100);
    // The field after the first semicolon is 1 and the text below carries its slashes; in the next
    // two masks it is 0 and the text is digits alone.
    date->SetEditMask(u"!0000\\/90\\/90;1;0");
    date->SetText(u"2026/12/19");

    Libelle(AVitrine, ASection, 1, u"Téléphone :");
    auto* telephone = Saisie<TVXEditMask>(AVitrine, ASection, 1, 140);
    telephone->SetEditMask(u"!99 99 99 99 99 99;0;–");
    telephone->SetText(u"0612345678");

    Libelle(AVitrine, ASection, 2, u"Indicatif :");
    auto* indicatif = Saisie<TVXEditMask>(AVitrine, ASection, 2, 60);
    indicatif->SetEditMask(u"!\\+\\ 999;0; ");
    indicatif->SetText(u"33");

    Libelle(AVitrine, ASection, 3, u"Mot de passe :");
    auto* motDePasse = Saisie<TVXEditPassword>(AVitrine, ASection, 3);
    motDePasse->SetText(u"secret");

    Libelle(AVitrine, ASection, 4, u"Quantité :");
    auto* entier = Saisie<TVXEditEntier>(AVitrine, ASection, 4, 80);
    entier->SetBornes(true, -50, 200);
    entier->SetValeur(120);
}

}  // namespace vx
