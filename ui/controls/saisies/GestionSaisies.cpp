#include "ui/controls/saisies/GestionSaisies.h"

#include <QWidget>
#include <utility>

#include "ui/window/Fenetres.h"
#include "ui/window/controles/ControleFenetre.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/saisie/FiltreClics.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {

namespace {

struct TEtatGestionSaisies {
    TypeGestionSaisieEnCours EnCours;
    RefPtr<IControleDynamiqueSaisie> ControleTeste;
    TEtatSaisie Etat = esInit;
    bool FinParClavier = false;
    TypeFonctionTestEnSaisie Test;
    bool FinalisationInscrite = false;
};

TEtatGestionSaisies& Etat() {
    static TEtatGestionSaisies etat;
    return etat;
}

bool TestParDefaut() {
    const auto& teste = Etat().ControleTeste;
    return teste && teste->EstVisible();
}

QWidget* WidgetSaisie() {
    const auto& saisie = Etat().EnCours.ControleDynamiqueSaisie;
    if (!saisie) return nullptr;
    IFenetreInscrite* fenetre = TrouverFenetre(saisie->GetHandle());
    return fenetre ? fenetre->WidgetFenetre() : nullptr;
}

// The entry's form cannot take input: a modal window stands above it.
bool FicheSaisieDesactivee(QWidget* ASaisie) {
    const TWinControl* controle = TWinControl::ControleDeWidget(ASaisie);
    const TCustomForm* forme = controle ? controle->FormeParente() : nullptr;
    if (forme && !forme->Enabled()) return true;
    const QWidget* fenetre = ASaisie->window();
    return fenetre && !fenetre->isEnabled();
}

bool ClicDeLaSaisie(const TClicVu& AClic, QWidget* ASaisie) {
    if (!ASaisie) return false;
    if (AClic.Widget == ASaisie || ASaisie->isAncestorOf(AClic.Widget)) return true;
    if (FicheSaisieDesactivee(ASaisie)) return true;
    // A control inside the entry (the window of a part of it).
    const TWinControl* saisie = TWinControl::ControleDeWidget(ASaisie);
    for (const TControl* c = AClic.Fenetre; c && saisie; c = c->Parent())
        if (c == saisie) return true;
    // A combo box's drop-down list or a menu opened from the entry.
    if (AClic.DansListeSurgissante || AClic.MenuOuvert) return true;
    const QWidget* fenetre = AClic.Widget->window();
    return fenetre && fenetre->inherits("QComboBoxPrivateContainer");
}

// The click watch: True swallows the press.
bool FiltrerClic(const TClicVu& AClic) {
    if (!AClic.Widget || !AClic.Widget->isVisible() || !AClic.Widget->isEnabled()) return false;
    if (ClicDeLaSaisie(AClic, WidgetSaisie())) return false;
    // A registered entry that is not in progress (hidden) keeps nothing from
    // the rest of the program.
    if (!TSingletonGestionSaisies::EstEnSaisie()) return false;
    TSingletonGestionSaisies::SetEtatSaisie(esValidationParClickAilleurs);
    return true;
}

void ArreterSurveillance() {
    auto& etat = Etat();
    if (etat.EnCours.Hook != 0) RetirerFiltreClics(std::exchange(etat.EnCours.Hook, 0));
}

}  // namespace

void TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(
    RefPtr<IControleDynamiqueSaisie> AControle) {
    auto& etat = Etat();
    if (!AControle) {
        ArreterSurveillance();
        etat.EnCours.ControleDynamiqueSaisie = nullptr;
        etat.ControleTeste = nullptr;
        return;
    }
    if (!etat.FinalisationInscrite) {
        etat.FinalisationInscrite = true;
        InscrireFinalisation(cfFinalisationPrecoce);
    }
    etat.EnCours.ControleDynamiqueSaisie = AControle;
    etat.ControleTeste = std::move(AControle);
    SetEtatSaisie(esInit);
    if (etat.EnCours.Hook == 0) etat.EnCours.Hook = AjouterFiltreClics(&FiltrerClic);
}

bool TSingletonGestionSaisies::EstEnSaisie() {
    const auto& test = Etat().Test;
    return test ? test() : TestParDefaut();
}

bool TSingletonGestionSaisies::SortirSiEnSaisie(bool AAbandonner) {
    if (!EstEnSaisie()) return false;
    SetEtatSaisie(AAbandonner ? esAnnulation : esValidationParSortirSiEnSaisie);
    return true;
}

void TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie AEtat) {
    auto& etat = Etat();
    etat.Etat = AEtat;
    if (AEtat == esInit) etat.FinParClavier = false;
    if (AEtat == esValidationParClavier) etat.FinParClavier = true;
}

TEtatSaisie TSingletonGestionSaisies::EtatSaisie() {
    return Etat().Etat;
}

bool TSingletonGestionSaisies::FinParClavier() {
    return Etat().FinParClavier;
}

RefPtr<IControleDynamiqueSaisie> TSingletonGestionSaisies::ControleEnSaisie() {
    return Etat().EnCours.ControleDynamiqueSaisie;
}

void TSingletonGestionSaisies::DefinirTestEnSaisie(TypeFonctionTestEnSaisie ATest) {
    Etat().Test = ATest ? std::move(ATest) : TypeFonctionTestEnSaisie(&TestParDefaut);
}

void TSingletonGestionSaisies::Initialiser() {
    DefinirTestEnSaisie(nullptr);
    // The program's requests to end an entry (closing the forms, a deferred
    // treatment) validate it when it can be; the entry abandons a value it
    // cannot validate.
    DefinirSortieSaisie([] { return SortirSiEnSaisie(false); });
}

void TSingletonGestionSaisies::Finaliser() {
    auto& etat = Etat();
    ArreterSurveillance();
    etat.EnCours.ControleDynamiqueSaisie = nullptr;
    etat.ControleTeste = nullptr;
    etat.FinalisationInscrite = false;
}

namespace {
// The unit's start, before main: every program that can open an entry
// links this file.
const bool kGestionSaisiesDemarree = [] {
    TSingletonGestionSaisies::Initialiser();
    return true;
}();
}  // namespace

}  // namespace vx
