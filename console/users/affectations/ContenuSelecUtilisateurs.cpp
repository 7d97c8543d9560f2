#include "console/users/affectations/ContenuSelecUtilisateurs.h"

#include <algorithm>
#include <memory>

#include "console/users/affectations/OrdresTablesUTI.h"
#include "console/users/affectations/TextesAffectations.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/selection/dialogue/VXSelec.h"
#include "users/base/BaseXiUTI.h"
#include "users/services/ServiceAffectationUtilisateur.vxd.h"

namespace vx {

namespace {

std::vector<std::uint32_t> AvecAffectation(TBaseXiUTI& ABase, std::span<const std::uint32_t> AUsers,
                                           std::uint32_t AServeur) {
    std::vector<std::uint32_t> r;
    for (const std::uint32_t u : AUsers)
        if (ABase.AffectationUtilisateur &&
            ABase.AffectationUtilisateur->GetNumeroAffectation(AServeur, u) != 0)
            r.push_back(u);
    return r;
}

TIndexComparaison_* OrdreUtilisateurs(IGestionBaseUtilisateurs& AGestion,
                                      std::span<const StringView> AChamps) {
    TBaseXiUTI* base = AGestion.GetBaseUTI();
    return base && base->Utilisateur ? IndexDesChamps(*base->Utilisateur, AChamps) : nullptr;
}

}  // namespace

std::vector<std::uint32_t> CandidatsAuProfil(TBaseXiUTI& ABase, std::uint32_t AServeur,
                                             std::uint32_t AProfil) {
    if (!ABase.RequetesUtilisateur || !ABase.GroupeUtilisateurs ||
        !ABase.GroupeUtilisateurs->ArticleExiste(AProfil))
        return {};
    return ABase.RequetesUtilisateur->GetUtilisateursAffectables(AServeur, AProfil);
}

TContenuSelecUtilisateurs::TContenuSelecUtilisateurs(RefPtr<IGestionBaseUtilisateurs> AGestion,
                                                     std::span<const std::uint32_t> ACandidats,
                                                     std::uint32_t AServeur, std::uint32_t AProfil)
    : TContenuSelecXiType<TypeUtilisateur>(
          SurTable, AGestion->GetBaseUTI()->Utilisateur, OrdreUtilisateurs(*AGestion, kOrdreLogin),
          ACandidats, AvecAffectation(*AGestion->GetBaseUTI(), ACandidats, AServeur)),
      FGestion(std::move(AGestion)),
      FServeur(AServeur),
      FProfil(AProfil),
      FCochesInitiales(AvecAffectation(Base(), ACandidats, AServeur)) {}

TBaseXiUTI& TContenuSelecUtilisateurs::Base() const {
    return *FGestion->GetBaseUTI();
}

bool TContenuSelecUtilisateurs::EstCocheeInitialement(std::uint32_t AUtilisateur) const {
    return Base().AffectationUtilisateur &&
           Base().AffectationUtilisateur->GetNumeroAffectation(FServeur, AUtilisateur) != 0;
}

bool TContenuSelecUtilisateurs::Valider(TListeSelec* AListe, const TLignesSelec& ACoches,
                                        const TLignesSelec& ADecoches) {
    if (!TContenuSelecXiType<TypeUtilisateur>::Valider(AListe, ACoches, ADecoches)) return false;
    // What changed is read against the boxes the dialog opened with, so
    // that a user ticked then unticked sends nothing.
    const TNumerosXi choisis = GetNumerosChoisis();
    TypeTableauNumeros ajoutes, retires;
    for (const std::uint32_t u : choisis)
        if (std::find(FCochesInitiales.begin(), FCochesInitiales.end(), u) ==
            FCochesInitiales.end())
            ajoutes.push_back(u);
    for (const std::uint32_t u : FCochesInitiales)
        if (std::find(choisis.begin(), choisis.end(), u) == choisis.end()) retires.push_back(u);
    if (ajoutes.empty() && retires.empty()) return true;
    RefPtr<IServiceAffectationUtilisateur> service =
        Base().GetService<IServiceAffectationUtilisateur>();
    if (!service) throw Exception(Affectations_RS_ServiceAbsent);
    if (!ajoutes.empty()) service->AffecterTableauUtilisateursAuGroupe(FServeur, ajoutes, FProfil);
    if (!retires.empty()) service->RetirerTableauUtilisateursDuGroupe(FServeur, retires, FProfil);
    return true;
}

void TContenuSelecUtilisateurs::SetColonnesTri(TListeSelec* AListe, std::int32_t AColonne1,
                                               std::int32_t AColonne2) {
    SetOrdre(OrdreUtilisateurs(*FGestion, AColonne1 == 1
                                              ? std::span<const StringView>(kOrdreNomPrenom)
                                              : std::span<const StringView>(kOrdreLogin)));
    TContenuSelecXiType<TypeUtilisateur>::SetColonnesTri(AListe, AColonne1, AColonne2);
}

String TContenuSelecUtilisateurs::GetTitreColonne(TListeSelec*, std::int32_t AColonne,
                                                  std::int32_t) {
    if (AColonne == 0) return ChargerChaineRessource(SupContenuUtilisateurs_RS_Login);
    if (AColonne == 1) return ChargerChaineRessource(SupContenuUtilisateurs_RS_Nom);
    return {};
}

String TContenuSelecUtilisateurs::GetTexteContenu(std::uint32_t N,
                                                  const TypeUtilisateur& AUtilisateur,
                                                  std::int32_t AColonne) {
    if (AColonne == 0) return AUtilisateur.SecretAuthentification.Login.EnClair();
    if (AColonne == 1) return Base().Utilisateur->GetNomAffiche(N, 5);
    return {};
}

bool AffecterUtilisateursAuProfil(RefPtr<IGestionBaseUtilisateurs> AGestion, std::uint32_t AServeur,
                                  std::uint32_t AProfil) {
    TBaseXiUTI* base = AGestion ? AGestion->GetBaseUTI() : nullptr;
    if (!base) return false;
    const std::vector<std::uint32_t> candidats = CandidatsAuProfil(*base, AServeur, AProfil);
    if (candidats.empty()) {
        const bool administration =
            base->GroupeUtilisateurs && EstGroupeAdministration(*base->GroupeUtilisateurs, AProfil);
        I_MessageSimple::AfficherInformation(
            ChargerChaineRessource(administration
                                       ? SupContenuUtilisateurs_RS_AucunAdministrateurDisponible
                                       : SupContenuUtilisateurs_RS_AucunUtilisateurDisponible),
            ChargerChaineRessource(SupContenuUtilisateurs_RS_AffectationImpossible));
        return false;
    }
    RefPtr<TContenuSelecUtilisateurs> contenu =
        Creer<TContenuSelecUtilisateurs>(AGestion, candidats, AServeur, AProfil);
    std::unique_ptr<TVXSelec> dialogue(TVXSelec::CreateDepuisControle(
        ChargerChaineRessource(Chaines_CP_RS_Utilisateurs), nullptr));
    dialogue->FListe->DefinirColonnes({0, 1}, {120, 200});
    dialogue->FListe->DefinirColonnesTri(0, -1);
    const TModalResult r = dialogue->Executer(
        contenu.get(), {cSelecModale, cSelecResizeable, cSelecResterSurPerteFocus},
        {cSelecAvecMultiSelection, cSelecAvecCheck, cSelecToujoursValidable});
    dialogue.reset();
    return r == 1;
}

}  // namespace vx
