/*
 * Builds the column chooser and hands it out as a reference-counted dialog. Both creation methods
 * make a form, plain or dynamic, and pass it to Preparer, which gives it to a
 * TDialogueChoixColonnes and fills it from the caller's parameters. Running the dialog and reading
 * the choice then go through the interface, which forwards to the form.
 */
#include "ui/selection/colonnes/InstanciateurIFicheCPChoixColonne.h"

#include <memory>
#include <utility>

#include "ui/forms/fiches/VXForm.h"
#include "ui/selection/colonnes/FicheCP_ChoixColonne.h"

namespace vx {

namespace {

// The dialog as a list holds it: the form lives as long as the interface.
class TDialogueChoixColonnes : public Implements<TObjetInterfacable, IFicheCPColonne> {
public:
    explicit TDialogueChoixColonnes(TFicheCPChoixColonne* AFiche) : FFiche(AFiche) {}

    bool Executer() override { return FFiche->ShowModal() == mrOk; }
    std::vector<std::pair<String, bool>> Choix() override {
        std::vector<std::pair<String, bool>> choix;
        FFiche->GetResultat(choix);
        return choix;
    }
    // The form's own count, which can differ from the one passed in, since the user may change it.
    std::int32_t Nombre() override { return FFiche->GetNombreCumuls(); }

    TFicheCPChoixColonne* Fiche() const { return FFiche.get(); }

private:
    std::unique_ptr<TFicheCPChoixColonne> FFiche;
};

}  // namespace

namespace {

RefPtr<IFicheCPColonne> Preparer(TFicheCPChoixColonne* AFiche,
                                 TypeParametresFicheCPColonne AParametres) {
    // Ownership comes first: the dialog holds the form before anything else is called on it, and
    // the raw AFiche stays usable below because this reference keeps it alive.
    RefPtr<IFicheCPColonne> dialogue(Creer<TDialogueChoixColonnes>(AFiche));
    if (AParametres.ActionParDefaut)
        AFiche->DefinirActionLargeursParDefaut(std::move(AParametres.ActionParDefaut));
    AFiche->ConstruireAffichage(AParametres.Descriptifs, 0, AParametres.Titre,
                                AParametres.Option != 0, AParametres.Nombre, AParametres.Valeur,
                                AParametres.AvecLibellesCourts);
    return dialogue;
}

}  // namespace

RefPtr<IFicheCPColonne> TInstanciateurFicheCPColonne::CreerFiche(
    TCustomForm* AFiche, TypeParametresFicheCPColonne AParametres) {
    return Preparer(CreerVXForm<TFicheCPChoixColonne>(AFiche), std::move(AParametres));
}

RefPtr<IFicheCPColonne> TInstanciateurFicheCPColonne::CreerFicheDynamique(
    TCustomForm* AFiche, TypeParametresFicheCPColonne AParametres,
    std::span<const RefPtr<IUtilitaireAffichageColonneDynamique>> AUtilitaires) {
    // The dynamic form is held, and later deleted, through a pointer to its base
    // TFicheCPChoixColonne, whose destructor must therefore be virtual.
    return Preparer(CreerVXForm<TFicheCPChoixColonneDynamique>(AFiche, AUtilitaires),
                    std::move(AParametres));
}

// The pointer is borrowed: it is valid only while a reference to the dialog is held.
TFicheCPChoixColonne* TInstanciateurFicheCPColonne::Fiche(IFicheCPColonne* ADialogue) {
    auto* d = dynamic_cast<TDialogueChoixColonnes*>(ADialogue);
    return d ? d->Fiche() : nullptr;
}

}  // namespace vx
