#include "ui/listviews/listeselec/ContenuSelec.h"

#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

TContenuSelec::TContenuSelec(bool ALibererSurDernierRelease)
    : TObjetInterfacable(ALibererSurDernierRelease) {}

RefPtr<IInterfaceurListe> TContenuSelec::GetInterfaceurListe() {
    return nullptr;
}

void TContenuSelec::SurChangementTri(TListeSelec*) {}

void TContenuSelec::ApresChangementTri(TListeSelec*) {}

bool TContenuSelec::EstLigneCumul(TListeSelec*, std::int32_t) {
    return false;
}

void TContenuSelec::GetGenreSelectionCellule(TListeSelec*, std::int32_t, std::int32_t,
                                             TypeCellSelectKind& AGenre) {
    AGenre = ctkRow;
}

std::int32_t TContenuSelec::GetNbLignes(TListeSelec* AListe) {
    return AListe->GetNbLignes();
}

void TContenuSelec::Initialiser(TListeSelec*) {}

void TContenuSelec::AutoriserEdition(TListeSelec*, std::int32_t, std::int32_t, bool&) {}

bool TContenuSelec::EstEditable(TListeSelec*, std::int32_t, std::int32_t) {
    return true;
}

void TContenuSelec::CocherLignes(TListeSelec* AListe, TypeEtatCoche AEtat,
                                 const TLignesSelec& ALignes) {
    for (const std::int32_t ligne : ALignes) {
        bool autorise = EstEditable(AListe, ligne, -1);
        AutoriserEdition(AListe, ligne, -1, autorise);
        if (!autorise) continue;
        if (AEtat == cEtatCoche)
            AListe->ChangerEtatCoche(ligne, 1, 2, false);
        else if (AEtat == cEtatDecoche)
            AListe->ChangerEtatCoche(ligne, 0, 2, false);
    }
}

bool TContenuSelec::NumeroEnLigne(std::uint32_t, std::int32_t& ALigne) {
    ALigne = 0;
    return false;
}

bool TContenuSelec::LigneEnNumero(std::int32_t, std::uint32_t& ANumero) {
    ANumero = 0;
    return false;
}

bool TContenuSelec::AjusterChoix(TListeSelec*, bool, bool, TLignesSelec&, TLignesSelec&) {
    return false;
}

TLignesSelec TContenuSelec::GetLignesLiees(std::int32_t ALigne) {
    return {ALigne};
}

void TContenuSelec::ApresInitialisationListe(TListeSelec*) {}

bool TContenuSelec::CorrigerChoix(TListeSelec*, TLignesSelec&, TLignesSelec&) {
    return false;
}

TypeEtatCoche TContenuSelec::GetEtatCocheInitial(TListeSelec*, std::int32_t) {
    return cEtatDecoche;
}

TypeEtatCoche TContenuSelec::GetEtatCocheGeneral(TListeSelec* AListe) {
    return AListe->CalculerEtatCocheGeneral();
}

bool TContenuSelec::AvecCoche(std::int32_t) {
    return true;
}

bool TContenuSelec::AvecGrandeCoche(std::int32_t) {
    return false;
}

bool TContenuSelec::EstCocheModifiable(std::int32_t ALigne) {
    return AvecCoche(ALigne) && !EstCocheBloquee(ALigne);
}

bool TContenuSelec::GetLignesCocheGenerale(TListeSelec* AListe, TypeEtatCoche AEtat,
                                           TLignesSelec& ALignes) {
    if (AListe->AOption(cSelecSansCocheGenerale) || !AvecCoche(-1)) return false;
    auto modifiablesPuisBloquees = [AListe] {
        TLignesSelec lignes = AListe->GetLignesCochesEditables();
        const TLignesSelec bloquees = AListe->GetLignesCocheesNonEditables();
        lignes.insert(lignes.end(), bloquees.begin(), bloquees.end());
        return lignes;
    };
    switch (AEtat) {
        case cEtatDecoche:
            ALignes = AListe->GetLignesDEtatCocheInitial(cEtatCoche);
            if (ALignes.empty()) ALignes = modifiablesPuisBloquees();
            break;
        case cEtatCoche:
            ALignes = AListe->GetLignesCocheesNonEditables();
            break;
        case cEtatMixte:
            ALignes = modifiablesPuisBloquees();
            break;
        default:
            break;
    }
    // The search bar's filter (it answers the rows unchanged while hidden).
    ALignes = AListe->FiltrerLignesVisibles(ALignes);
    return true;
}

bool TContenuSelec::DessinerCochePersonnalisee(TListeSelec*, std::int32_t, TRect&, TypeEtatCoche,
                                               TCanvas*) {
    return true;
}

void TContenuSelec::SurDecocherLigneIncompatible(TListeSelec*, std::int32_t) {}

void TContenuSelec::SurDeploiement(TListeSelec* AListe, bool ADeployer) {
    // A collapsed row hides cells that may have been selected.
    if (AListe->AOption(cSelecSelectionCellule) && !ADeployer) AListe->ViderCellulesSelectionnees();
}

void TContenuSelec::SurClicBoutonDeploiement(TListeSelec*, bool) {}

void TContenuSelec::SurClicBoutonCumul(TListeSelec*, std::int32_t, TypeBoutonCumul, const TRect&) {}

String TContenuSelec::GetHintBoutonCumul(TListeSelec*, std::int32_t, TypeBoutonCumul) {
    return {};
}

void TContenuSelec::SurClicTitre(TListeSelec*, std::int32_t, std::int32_t, TPoint) {}

void TContenuSelec::SurSelection(TListeSelec*) {}

void TContenuSelec::SurClicCellule(TListeSelec*, std::int32_t, std::int32_t, TShiftState, TPoint) {}

void TContenuSelec::SurToucheEnfoncee(TListeSelec*, WORD&, TShiftState) {}

bool TContenuSelec::Editer(TListeSelec*, TypeModeEditionSelec, std::int32_t, std::int32_t&) {
    return false;
}

bool TContenuSelec::EditerPlusieurs(TListeSelec*, TypeEtatValidation, std::int32_t&) {
    return false;
}

bool TContenuSelec::AutoriserCreation(TListeSelec*) {
    return true;
}

void TContenuSelec::SurCreation(TListeSelec*, TypeEtatValidation) {}

bool TContenuSelec::GererException(std::int32_t, const std::exception&) {
    return false;
}

void TContenuSelec::SignalerSuppressionImpossible(TListeSelec*, const TLignesSelec&) {
    I_MessageSimple::AfficherInformation(
        ChargerChaineRessource(ContenuSelec_RS_SuppressionImpossible),
        ChargerChaineRessource(ContenuSelec_RS_TitreSuppressionImpossible));
}

bool TContenuSelec::Supprimer(TListeSelec*, const TLignesSelec&) {
    return false;
}

void TContenuSelec::ApresSuppression(TListeSelec*, const TLignesSelec&) {}

bool TContenuSelec::AutoriserSuppression(TListeSelec* AListe, const TLignesSelec&,
                                         String& AMessage) {
    AMessage.clear();
    return AListe->AOption(cSelecSupprPoubelle) || AListe->AOption(cSelecSupprAvecInfoFantome) ||
           AListe->AOption(cSelecSupprSansInfoFantome);
}

bool TContenuSelec::AutoriserGlisser(TListeSelec* AListe, TDragControlVelmont*,
                                     const TypeCoordListeSelec&) {
    return AListe->AOption(cSelecSupprAvecInfoFantome);
}

void TContenuSelec::SurInfosGlisser(TListeSelec*, TDragControlVelmont*, TDragState,
                                    const TypeCoordListeSelec&, const TypeCoordListeSelec&) {}

String TContenuSelec::GetTitreGlisser(TListeSelec*, const TypeCoordListeSelec&) {
    return {};
}

void TContenuSelec::SurDepot(TListeSelec*, TDragControlVelmont*, TDropTargetInfo,
                             const TypeCoordListeSelec&, const TypeCoordListeSelec&) {}

bool TContenuSelec::AutoriserDeplacement(TListeSelec*, const TypeCoordListeSelec&,
                                         const TypeCoordListeSelec&, bool) {
    return true;
}

std::int32_t TContenuSelec::DeplacerLigne(TListeSelec*, const TypeCoordListeSelec&,
                                          const TypeCoordListeSelec&) {
    return -1;
}

void TContenuSelec::GetLignesVoisines(TListeSelec*, std::int32_t ALigne, std::int32_t& APrecedente,
                                      std::int32_t& ASuivante) {
    APrecedente = ALigne - 1;
    ASuivante = ALigne + 1;
}

std::int32_t TContenuSelec::GetLigneDeTexte(TListeSelec*, const String&) {
    return -2;
}

String TContenuSelec::GetTexteRecherche(TListeSelec* AListe, std::int32_t AColonne,
                                        std::int32_t ALigne) {
    return GetTexteCellule(AListe, AColonne, ALigne);
}

void TContenuSelec::SetColonnesTri(TListeSelec*, std::int32_t, std::int32_t) {}

bool TContenuSelec::AutoriserTri(TListeSelec*, std::int32_t, TPoint) {
    return true;
}

bool TContenuSelec::SontCompatibles(TListeSelec*, std::int32_t, std::int32_t) {
    return true;
}

String TContenuSelec::GetTexteCellule(TListeSelec*, std::int32_t, std::int32_t) {
    return {};
}

bool TContenuSelec::GetOptionsAffichageCellule(TListeSelec*, std::int32_t, std::int32_t,
                                               TypeOptionsAffichageCellule&) {
    return true;
}

TGraphic* TContenuSelec::GetImageCellule(TListeSelec*, std::int32_t, std::int32_t,
                                         TypeOptionsAffichageImageCellule&) {
    return nullptr;
}

TypeInfoChar TContenuSelec::GetInfoCharCellule(TListeSelec*, std::int32_t, std::int32_t,
                                               TypeOptionsAffichageImageCellule&) {
    return TypeInfoChar::Empty();
}

THtmlDocument* TContenuSelec::GetDocumentHtmlCellule(TListeSelec*, std::int32_t, std::int32_t) {
    return nullptr;
}

void TContenuSelec::DessinerCellulePersonnalise(TListeSelec*, std::int32_t, std::int32_t,
                                                const TypeOptionsAffichageCellule&, TCanvas*,
                                                const TRect&) {}

void TContenuSelec::DessinerCelluleOverlay(TListeSelec*, std::int32_t, std::int32_t, const TRect&,
                                           TCanvas*, bool, bool) {}

String TContenuSelec::GetTitreColonne(TListeSelec*, std::int32_t, std::int32_t) {
    return {};
}

String TContenuSelec::GetTitreCourtColonne(TListeSelec*, std::int32_t, std::int32_t) {
    return {};
}

TGraphic* TContenuSelec::GetImageTitre(TListeSelec*, std::int32_t, std::int32_t,
                                       TypeOptionsAffichageImageCellule&) {
    return nullptr;
}

TypeInfoChar TContenuSelec::GetInfoCharTitre(TListeSelec*, std::int32_t, std::int32_t) {
    return TypeInfoChar::Empty();
}

bool TContenuSelec::GetOptionsAffichageTitre(TListeSelec*, std::int32_t, std::int32_t,
                                             TypeOptionsAffichageTitre&) {
    return true;
}

void TContenuSelec::DessinerTitrePersonnalise(TListeSelec*, std::int32_t, std::int32_t, TCanvas*,
                                              const TRect&) {}

bool TContenuSelec::EstEnLectureSeule(TListeSelec*, std::int32_t, std::int32_t) {
    return false;
}

bool TContenuSelec::EstCocheBloquee(std::int32_t) {
    return false;
}

String TContenuSelec::GetHintCellule(TListeSelec* AListe, std::int32_t AColonne,
                                     std::int32_t ALigne, bool& AForcer) {
    AForcer = false;
    if (AColonne == -1) return {};
    if (ALigne >= 0) return GetTexteCellule(AListe, AColonne, ALigne);
    return GetTitreColonne(AListe, AColonne, ALigne);
}

String TContenuSelec::GetHintTitre(TListeSelec*, std::int32_t, std::int32_t) {
    return {};
}

std::int32_t TContenuSelec::GetHauteurLigne(TListeSelec* AListe, std::int32_t) {
    return AListe->ListeChoix->DefaultRowHeight();
}

bool TContenuSelec::AutoriserLargeurAuto(std::int32_t) {
    return true;
}

bool TContenuSelec::EstModifie(TListeSelec*, const TLignesSelec& ACoches,
                               const TLignesSelec& ADecoches) {
    return !ACoches.empty() || !ADecoches.empty();
}

bool TContenuSelec::EstLigneRecherchable(TListeSelec*, std::int32_t) {
    return true;
}

void TContenuSelec::SurLigneTrouvee(TListeSelec*, std::int32_t) {}

void TContenuSelec::SurClicNoeudHtml(TListeSelec*, std::int32_t, std::int32_t,
                                     const TNoeudsHtmlSouris&) {}

void TContenuSelec::AvantNavigationHtml(TListeSelec*, std::int32_t, std::int32_t, THtmlInLine*,
                                        bool&) {}

void TContenuSelec::ApresPurgeControlesParesseux(TListeSelec*) {}

// --- TContenuSelecSimple ---------------------------------------------------------

bool TContenuSelecSimple::Valider(TListeSelec*, const TLignesSelec&, const TLignesSelec&) {
    return true;
}

bool TContenuSelecSimple::Remplir(TListeSelec*, TLignesSelec&, TLignesSelec&, std::int32_t&, bool) {
    return true;
}

bool TContenuSelecSimple::EstEnLectureSeule(TListeSelec*, std::int32_t, std::int32_t) {
    return true;
}

}  // namespace vx
