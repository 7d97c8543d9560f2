// The column chooser: the columns described for it, and its run through
// the factory the application registered.

#include <algorithm>
#include <memory>

#include "foundation/core/ChaineRessource.h"
#include "foundation/text/ChainesBase.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/I_InstanciateurFicheCPColonne.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/lists/GroupeColonne.h"

namespace vx {

// Describes the list's columns for a modal chooser dialog, runs that dialog through the registered
// factory and applies the accepted choice to the grid. The long PersonnaliserColonnes leads: it
// calls OnActionPersoColonne, has DecrireColonnes build the descriptors, runs the dialog, then
// applies the choice and calls OnActionPersoColonne again. Since the panel can be freed while the
// dialog runs, a flag kept by a component it owns is tested before the panel is touched again.
VX_RESOURCESTRING(VXSkinListe_RS_PersonnalisationListe, u"Personnalisation de la liste");

namespace {

bool Contient(const std::vector<String>& ANoms, const String& ANom) {
    return std::find(ANoms.begin(), ANoms.end(), ANom) != ANoms.end();
}

// Owned by the panel, it goes with it: the flag it shares tells a modal
// run, or an action the dialog kept, that the panel is no more.
class TTemoinVieListe final : public TComponent {
public:
    explicit TTemoinVieListe(TComponent* AOwner) : TComponent(AOwner) {}
    // Holders of the shared pointer keep the bool itself alive, so they can still read false here
    // after both the witness and the panel are destroyed.
    ~TTemoinVieListe() override { *Vivant = false; }
    const std::shared_ptr<bool> Vivant = std::make_shared<bool>(true);
};

// The witness is made on the first call and found among the panel's components on later ones, so
// repeated runs of the chooser share one flag instead of piling up components.
std::shared_ptr<bool> TemoinVie(TComponent& APanneau) {
    for (int i = 0; i < APanneau.ComponentCount(); ++i)
        if (auto* temoin = dynamic_cast<TTemoinVieListe*>(APanneau.Components(i)))
            return temoin->Vivant;
    return (new TTemoinVieListe(&APanneau))->Vivant;
}

}  // namespace

// Returned by non-const reference so that the application can assign its factory through it. It
// starts out null, and PersonnaliserColonnes then gives up at once.
RefPtr<IInstanciateurFicheCPColonne>& InstanciateurFicheCPColonneGlobal() {
    static RefPtr<IInstanciateurFicheCPColonne> instanciateur;
    return instanciateur;
}

std::vector<TypeDescriptifColonne> TVXCustomSkinListe::DecrireColonnes(
    const std::vector<String>& AVisibles, const std::vector<String>& ACachees,
    const std::vector<String>& AAvecImage, const std::vector<String>& ACumulables,
    bool& AAvecLibellesCourts, std::int32_t& ANombreVisibles) {
    std::vector<TypeDescriptifColonne> descriptifs;
    AAvecLibellesCourts = false;
    ANombreVisibles = 0;
    const std::int32_t nombre = GetNombreColonnes();
    descriptifs.reserve(static_cast<std::size_t>(std::max(0, nombre)));
    for (std::int32_t numero = 1; numero <= nombre; ++numero) {
        TAbstractInfoColonne* colonne = GetColonneParNumero(numero);
        if (!colonne) continue;
        TypeDescriptifColonne d;
        d.Nom = colonne->Nom;
        // Ranks count from 1 in the list and from 0 in the descriptor: the first column gets Rang
        // 0.
        d.Rang = GetRangColonne(numero) - 1;
        // The captions of the groups over the column, top row first.
        String chemin;
        TGroupeColonne groupe;
        // Climbs down the group rows until none is found. Groups titled "Sales" and "2020" over a
        // column titled "Total" give "Sales > 2020 > Total"; an untitled group adds nothing.
        for (std::int32_t ligne = 0; FGrille->TrouverGroupeParNom(d.Nom, groupe, ligne); ++ligne)
            if (!groupe.Titre.empty()) chemin += groupe.Titre + u" > ";
        const std::int32_t position = GetPositionColonne(numero);
        // With two fixed columns, positions 1 and 2 are fixed and 3 is not, unless AVisibles names
        // it. A hidden column has no positive position, so only its name can make it fixed.
        d.Fixe = (position > 0 && position <= FixedCols()) || Contient(AVisibles, d.Nom);
        d.ToujoursVisible = d.Fixe || colonne->ToujoursVisible;
        d.Visible = position > 0;
        d.LibelleCourt = colonne->TitreCourt;
        d.LibelleLong = TrimLeft(chemin) + colonne->TitreLong;
        d.Hint = colonne->HintCelluleTitre();
        d.Cachee = Contient(ACachees, d.Nom);
        d.AvecImgPaletteCouleur = Contient(AAvecImage, d.Nom);
        d.Cumulable = Contient(ACumulables, d.Nom);
        d.Image = colonne->Image();
        d.InfoOrnafont = colonne->Ornafont();
        if (d.Visible) ++ANombreVisibles;
        if (!d.LibelleCourt.empty()) AAvecLibellesCourts = true;
        descriptifs.push_back(std::move(d));
    }
    TUtilitaireDescriptifColonne::Trier(descriptifs);
    return descriptifs;
}

bool TVXCustomSkinListe::PersonnaliserColonnes(const std::vector<String>& AVisibles,
                                               const std::vector<String>& ACachees,
                                               const std::vector<String>& AAvecImage,
                                               const std::vector<String>& ACumulables,
                                               std::int32_t& ANombre, std::int32_t AValeur,
                                               std::int32_t AOption, bool AAvecDefaut) {
    // The local reference keeps the factory alive for the whole run, even if the global one is
    // replaced meanwhile.
    const RefPtr<IInstanciateurFicheCPColonne> fabrique = InstanciateurFicheCPColonneGlobal();
    if (!fabrique) return false;
    if (OnActionPersoColonne) OnActionPersoColonne(this, pcAvantModale);
    TypeParametresFicheCPColonne parametres;
    std::int32_t visibles = 0;
    parametres.Descriptifs = DecrireColonnes(AVisibles, ACachees, AAvecImage, ACumulables,
                                             parametres.AvecLibellesCourts, visibles);
    parametres.Titre = ChargerChaineRessource(VXSkinListe_RS_PersonnalisationListe);
    parametres.Nombre = ANombre;
    parametres.Valeur = AValeur;
    parametres.Option = AOption;
    // The dialog is modal: what runs meanwhile may free the panel.
    const std::shared_ptr<bool> vivant = TemoinVie(*this);
    if (AAvecDefaut)
        parametres.ActionParDefaut = [this, vivant] {
            // The dialog may keep this action after the panel is gone, so the flag is tested
            // before anything is reached through this.
            if (!*vivant) return;
            // A handler that returns true has done the reset itself; with no handler, or on false,
            // the grid restores its default layout.
            if (!(OnActionPersoColonne && OnActionPersoColonne(this, pcParDefaut)))
                FGrille->MiseEnPageDefaut();
        };
    const RefPtr<IFicheCPColonne> fiche =
        fabrique->CreerFiche(FormeParente(), std::move(parametres));
    // The order matters: the flag is read once the dialog has closed. On each of these refusals
    // ANombre keeps the caller's value and pcApresModale is not sent, although pcAvantModale was.
    if (!fiche || !fiche->Executer() || !*vivant) return false;
    AppliquerChoixColonnes(fiche->Choix());
    ANombre = fiche->Nombre();
    if (OnActionPersoColonne) OnActionPersoColonne(this, pcApresModale);
    return true;
}

void TVXCustomSkinListe::PersonnaliserColonnes(const std::vector<String>& AColonnesFixes) {
    std::int32_t nombre = 0;
    PersonnaliserColonnes(AColonnesFixes, {}, {}, {}, nombre, 0, 0, /*AAvecDefaut*/ true);
}

}  // namespace vx
