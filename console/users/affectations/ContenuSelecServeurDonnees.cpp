/*
 * Lists data servers by name in column 1, limited to those the connected user has rights on. The
 * constructor hands the inherited list the table, its sort index and all record numbers, then
 * installs a filter that answers with EstServeurVisible. GetServeursChoisis goes the other way,
 * from the checked rows back to record numbers. The helpers at the top reach the table through the
 * holder, and give null or an empty list when there is no base or table.
 */
#include "console/users/affectations/ContenuSelecServeurDonnees.h"

#include "console/motsdepasse/FicheParametresSecuriteMotDePasse.h"
#include "console/users/affectations/OrdresTablesUTI.h"
#include "console/users/affectations/TextesAffectations.h"
#include "users/base/BaseXiUTI.h"
#include "users/droits/QuiUTI.h"

namespace vx {

namespace {

TCustomXi* TableServeurs(IGestionBaseUtilisateurs& AGestion) {
    TBaseXiUTI* base = AGestion.GetBaseUTI();
    return base ? base->ServeurDonnees : nullptr;
}

TIndexComparaison_* OrdreServeurs(IGestionBaseUtilisateurs& AGestion) {
    TCustomXi* table = TableServeurs(AGestion);
    return table ? IndexDesChamps(*table, kOrdreNomSysteme) : nullptr;
}

std::vector<std::uint32_t> TousLesServeurs(IGestionBaseUtilisateurs& AGestion) {
    TCustomXi* table = TableServeurs(AGestion);
    if (!table) return {};
    const TNumerosXi n = table->GetNumerosArticles();
    return {n.begin(), n.end()};
}

}  // namespace

// The helpers read AGestion while the base class is being built, before FGestion exists, so the
// move into FGestion has to come last.
TContenuSelecServeurDonnees::TContenuSelecServeurDonnees(RefPtr<IGestionBaseUtilisateurs> AGestion,
                                                         std::span<const std::uint32_t> AChoisis)
    : TContenuSelecXiType<TypeServeurDonnees>(SurTable, TableServeurs(*AGestion),
                                              OrdreServeurs(*AGestion), TousLesServeurs(*AGestion),
                                              AChoisis),
      FGestion(std::move(AGestion)) {
    // The filter keeps a bare this, so it must not be called once this object is gone.
    FFiltre = [this](std::uint32_t AServeur) { return EstServeurVisible(AServeur); };
}

bool TContenuSelecServeurDonnees::EstServeurVisible(std::uint32_t AServeur) const {
    TBaseXiUTI* base = FGestion->GetBaseUTI();
    TQuiUTI* qui = nullptr;
    if (!base || !EstQuiUTI(base->GetQui(), qui) || !qui) return false;
    return qui->EstSuperAdministrateur() || qui->AffectationAutorisee(AServeur);
}

std::vector<std::uint32_t> TContenuSelecServeurDonnees::GetServeursChoisis(
    TListeSelec* AListe) const {
    TypeEnsemble<std::uint32_t> numeros;
    TypeEnsemble<std::int32_t> speciales;
    if (AListe) SeparerLignes(AListe->GetLignesCochees(), numeros, speciales);
    std::vector<std::uint32_t> choisis;
    TCustomXi* table = TableServeurs(*FGestion);
    // Special rows were split off above and are ignored. A number whose record no longer exists is
    // dropped: with 4 and 9 checked and 9 deleted meanwhile, only 4 is returned.
    for (const std::uint32_t n : numeros.Items())
        if (table && table->ArticleExiste(n)) choisis.push_back(n);
    return choisis;
}

String TContenuSelecServeurDonnees::GetTitreColonne(TListeSelec*, std::int32_t AColonne,
                                                    std::int32_t) {
    return AColonne == 1 ? ChargerChaineRessource(Chaines_OV_RS_Nom) : String{};
}

String TContenuSelecServeurDonnees::GetTexteContenu(std::uint32_t,
                                                    const TypeServeurDonnees& AServeur,
                                                    std::int32_t AColonne) {
    return AColonne == 1 ? AServeur.NomSysteme : String{};
}

bool TContenuSelecServeurDonnees::GetOptionsAffichageContenu(
    TListeSelec*, std::uint32_t, const TypeServeurDonnees&, std::int32_t AColonne,
    TypeOptionsAffichageCellule& AOptions) {
    // Column 1 keeps the editable state it came in with.
    if (AColonne != 1) AOptions.EstEditable = false;
    return true;
}

}  // namespace vx
