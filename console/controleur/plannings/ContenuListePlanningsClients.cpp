#include "console/controleur/plannings/ContenuListePlanningsClients.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "application/services/ServiceControlManager.h"
#include "console/entites/EntiteAdministrable.h"
#include "console/registre/I_GestionServeursAdministres.h"
#include "console/registre/TraitementsDifferesGestionServeurs.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/controls/saisies/Saisies.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "users/base/BaseXiUTI.h"
#include "users/services/ServiceServeurSecondaire.vxd.h"

namespace vx {

namespace {

constexpr std::uint32_t kServiceArrete = 1;

bool EstOuverte(const TypeServeurSecondaire& APublication) {
    return APublication.Etat == ES_Lance || APublication.Etat == ES_EnService;
}

}  // namespace

TContenuListePlanningsClients::TContenuListePlanningsClients(
    TypeCollaborateursPublication ACollaborateurs)
    : FOperations(std::move(ACollaborateurs)) {
    FAvecPublications =
        GenrePublicationDeConsole(FOperations.Collaborateurs().GenreConsole, FGenre);
    TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(FRegistre);
}

void TContenuListePlanningsClients::SetRegistre(RefPtr<IGestionServeursAdministres> ARegistre) {
    FRegistre = std::move(ARegistre);
}

TBaseXiUTI* TContenuListePlanningsClients::Base() const {
    const auto& base = FOperations.Collaborateurs().Base;
    return base ? base->GetBaseUTI() : nullptr;
}

void TContenuListePlanningsClients::RemplirLignes() {
    TTableAffBalaise* vue = GetTableAffBalaise();
    FAdministrateurs.clear();
    TBaseXiUTI* base = Base();
    if (!base || !base->Utilisateur->ArticleExiste(NumeroUtilisateur)) return;
    std::vector<std::uint32_t> plannings;
    if (FiltrePlanning)
        plannings.push_back(FiltrePlanning);
    else
        for (const std::uint32_t n : base->ServeurDonnees->GetNumerosArticles())
            plannings.push_back(n);
    const std::uint32_t initial = base->Utilisateur->GetUtilisateurInitial();
    // The other administrators of every planning, in one pass over the
    // assignments: (planning, user) pairs in one vector, sorted once, so a
    // planning's users come together, in user order, each once.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> administrateurs;
    const auto affectations = base->AffectationUtilisateur->GetNumerosArticles();
    administrateurs.reserve(affectations.size());
    for (const std::uint32_t n : affectations) {
        const TypeAffectationUtilisateur* a = base->AffectationUtilisateur->Contenu(n);
        if (!a || a->NumeroUtilisateur == initial) continue;
        const TypeGroupeUtilisateurs* g =
            base->GroupeUtilisateurs->Contenu(a->NumeroGroupeUtilisateurs);
        if (g && g->Autorisations == GA_Admin)
            administrateurs.emplace_back(a->NumeroServeurDonnees, a->NumeroUtilisateur);
    }
    std::sort(administrateurs.begin(), administrateurs.end());
    administrateurs.erase(std::unique(administrateurs.begin(), administrateurs.end()),
                          administrateurs.end());
    // A login is stored enciphered: each user's is deciphered once, however
    // many plannings they administer.
    std::unordered_map<std::uint32_t, String> logins;
    const auto loginDe = [&](std::uint32_t AUtilisateur) -> const String* {
        const auto it = logins.find(AUtilisateur);
        if (it != logins.end()) return &it->second;
        const TypeUtilisateur* utilisateur = base->Utilisateur->Contenu(AUtilisateur);
        if (!utilisateur) return nullptr;
        return &logins.emplace(AUtilisateur, utilisateur->SecretAuthentification.Login.EnClair())
                    .first->second;
    };
    FAdministrateurs.reserve(plannings.size());
    for (const std::uint32_t p : plannings) {
        const TypeServeurDonnees* planning = base->ServeurDonnees->Contenu(p);
        if (!planning || planning->Etat != ES_EnService ||
            !base->AffectationUtilisateur->EstAdministrateurSurServeur(NumeroUtilisateur, p))
            continue;
        vue->AjouterLigne(kLignePlanning, p, 0, 0, {}, cEtatDecoche, cSelectionInitiale);
        String texte;
        for (auto it = std::lower_bound(administrateurs.begin(), administrateurs.end(),
                                        std::make_pair(p, std::uint32_t{0}));
             it != administrateurs.end() && it->first == p; ++it) {
            const String* login = loginDe(it->second);
            if (!login) continue;
            if (!texte.empty()) texte += u", ";
            texte += *login;
        }
        if (!texte.empty()) FAdministrateurs.emplace(p, std::move(texte));
        if (!FAvecPublications) continue;
        for (const std::uint32_t s :
             base->ServeurSecondaire->GetNumerosDeServeurEtGenre(p, FGenre.Genre))
            vue->AjouterLigne(kLignePublication, s, 0, 1, {}, cEtatDecoche, cSelectionInitiale);
    }
}

bool TContenuListePlanningsClients::LireLigne(std::int32_t ALigne, TypeContenuLigne& AContenu) {
    return ALigne >= 0 && TryGetContenuLigne(ALigne, AContenu);
}

bool TContenuListePlanningsClients::LirePublication(const TypeContenuLigne& AContenu,
                                                    TypeServeurSecondaire& AArticle) {
    return AContenu.GenreLigne == kLignePublication &&
           FOperations.LirePublication(AContenu.NumeroRef, AArticle);
}

bool TContenuListePlanningsClients::PlanningExiste(const TypeContenuLigne& AContenu) {
    TBaseXiUTI* base = Base();
    return AContenu.GenreLigne == kLignePlanning && base &&
           base->ServeurDonnees->Contenu(AContenu.NumeroRef) != nullptr;
}

TypeEtatServicePublication TContenuListePlanningsClients::EtatService(
    const TypeServeurSecondaire& APublication) {
    TypeEtatServicePublication etat;
    const String nom = FOperations.NomService(APublication);
    if (nom.empty()) return etat;
    etat.Installe = TServiceControlManager::ServiceNTEstInstalle(nom);
    etat.Arrete = etat.Installe && TServiceControlManager::EtatDuServiceNT(nom) == kServiceArrete;
    return etat;
}

String TContenuListePlanningsClients::GetTexteChamp(std::uint32_t, const TypeContenuLigne& AContenu,
                                                    std::int32_t ACol) {
    TBaseXiUTI* base = Base();
    if (!base) return {};
    if (AContenu.GenreLigne == kLignePlanning) {
        const TypeServeurDonnees* planning = base->ServeurDonnees->Contenu(AContenu.NumeroRef);
        if (!planning) return {};
        switch (ACol) {
            case kColonneNomPlanning:
                return planning->NomSysteme;
            case kColonneAdministrateurs: {
                const auto it = FAdministrateurs.find(AContenu.NumeroRef);
                return it == FAdministrateurs.end() ? String() : it->second;
            }
            case kColonneLocalisation:
                return planning->ParametresPublication.NomMachineLocal;
            default:
                return {};
        }
    }
    const TypeServeurSecondaire* publication = base->ServeurSecondaire->Contenu(AContenu.NumeroRef);
    if (!publication) return {};
    if (ACol == kColonneNomPlanning) return publication->NomPublie;
    if (ACol == kColonneLocalisation) return publication->ParametresPublication.NomMachineLocal;
    return {};
}

String TContenuListePlanningsClients::GetTitreColonne(TListeSelec*, std::int32_t AColonne,
                                                      std::int32_t) {
    switch (AColonne) {
        case kColonneNomPlanning:
            return ChargerChaineRessource(ContenuListePlanningsClients_RS_Nom);
        case kColonneAdministrateurs:
            return ChargerChaineRessource(ContenuListePlanningsClients_RS_Administrateur);
        case kColonneLocalisation:
            return ChargerChaineRessource(ContenuListePlanningsClients_RS_Localisation);
        default:
            return {};
    }
}

String TContenuListePlanningsClients::GetHintTitre(TListeSelec*, std::int32_t AColonne,
                                                   std::int32_t) {
    return AColonne == kColonneAdministrateurs
               ? ChargerChaineRessource(ContenuListePlanningsClients_RS_HintAdministrateur)
               : String();
}

String TContenuListePlanningsClients::NomImage(const TypeContenuLigne& AContenu) {
    if (AContenu.GenreLigne == kLignePlanning) return kImagePlanning;
    TypeServeurSecondaire publication;
    if (!LirePublication(AContenu, publication)) return {};
    std::uint8_t etat = 0;
    const String nom = FOperations.NomService(publication);
    if (FRegistre && !nom.empty() && FRegistre->ServeurExiste(nom)) {
        etat = FRegistre->GetEtatServeur(nom);
    } else if (publication.Etat == ES_Arrete) {
        etat = EtatService(publication).Installe ? 1 : 0;
    } else {
        etat = publication.Etat == ES_Lance ? 2 : 3;
    }
    switch (etat) {
        case 1:
            return kImageEtatArrete;
        case 2:
            return kImageEtatLance;
        case 3:
            return kImageEtatEnService;
        default:
            return {};
    }
}

TGraphic* TContenuListePlanningsClients::GetImageCelluleArticle(TListeSelec*, std::uint32_t,
                                                                const TypeContenuLigne& AContenu,
                                                                std::int32_t AColonne, std::int32_t,
                                                                TypeOptionsAffichageImageCellule&) {
    if (AColonne != kColonneNomPlanning) return nullptr;
    const String nom = NomImage(AContenu);
    if (nom.empty()) return nullptr;
    RefPtr<IGestionCacheImages> cache;
    if (!TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(cache) || !cache)
        return nullptr;
    return cache->GetImageRessource(nom);
}

bool TContenuListePlanningsClients::GetOptionsAffichageCelluleArticle(
    TListeSelec*, std::uint32_t, const TypeContenuLigne& AContenu, std::int32_t AColonne,
    std::int32_t, TypeOptionsAffichageCellule& AOptions) {
    // The rows are as high as column 1's pictures, which sit centred: the
    // texts of the other columns sit on the same middle line.
    AOptions.VAlign = vaCenter;
    if (AContenu.GenreLigne == kLignePlanning) {
        AOptions.InitCumul(1, false);
        // The planning's administrators and location stay in their columns.
        AOptions.FusionLigneEntiere = false;
        AOptions.EstEditable = false;
        return true;
    }
    if (AColonne == kColonneNomPlanning) {
        TypeServeurSecondaire publication;
        AOptions.EstEditable =
            LirePublication(AContenu, publication) && publication.Etat == ES_Arrete;
    }
    return true;
}

bool TContenuListePlanningsClients::SaisirNomSurCellule(TListeSelec* AListe, std::int32_t AColonne,
                                                        std::int32_t ALigne, String& ATexte) {
    const TRect zone = AListe->GetRectCelluleVisible(AListe->GetColonneGrille(AColonne),
                                                     AListe->GetLigneGrille(ALigne));
    TypeToucheDeValidation touche{};
    return Saisies::SaisirTexteSurZone(AListe, zone, kLongueurSaisieNomPublication, true, false,
                                       nullptr, touche, ATexte, nullptr, true);
}

void TContenuListePlanningsClients::EnvoyerNom(std::uint32_t APublication, const String& ANom) {
    String nom = ANom;
    const auto blanc = [](char16_t c) { return c <= u' '; };
    while (!nom.empty() && blanc(nom.back())) nom.pop_back();
    std::size_t debut = 0;
    while (debut < nom.size() && blanc(nom[debut])) ++debut;
    nom.erase(0, debut);
    try {
        Base()->GetService<IServiceServeurSecondaire>()->ModifierNomPublie(APublication, nom);
    } catch (const std::exception&) {
        I_MessageSimple::AfficherInformation(
            ChargerChaineRessource(ContenuListePlanningsClients_RS_RenommageImpossible),
            ChargerChaineRessource(ContenuListePlanningsClients_RS_ModificationImpossible));
    }
}

bool TContenuListePlanningsClients::EditerArticle(TListeSelec* AListe, TypeModeEditionSelec AMode,
                                                  std::int32_t AColonne, std::int32_t& ALigne,
                                                  TypeContenuLigne& AContenu) {
    if (AMode != cEditSelecCellule) return false;
    TypeServeurSecondaire publication;
    if (AColonne == kColonneNomPlanning && LirePublication(AContenu, publication) &&
        publication.Etat == ES_Arrete) {
        String nom = publication.NomPublie;
        if (SaisirNomSurCellule(AListe, AColonne, ALigne, nom)) {
            EnvoyerNom(AContenu.NumeroRef, nom);
            AListe->Actualiser(true);
        }
        return false;
    }
    Installer(AListe, AContenu);
    return false;
}

void TContenuListePlanningsClients::Installer(TListeSelec* AListe,
                                              const TypeContenuLigne& AContenu) {
    std::uint32_t publication = 0;
    if (AContenu.GenreLigne == kLignePlanning) {
        publication = FOperations.CreerPublication(AContenu.NumeroRef);
        if (publication && AListe) AListe->Actualiser(true);
    } else if (AContenu.GenreLigne == kLignePublication) {
        publication = AContenu.NumeroRef;
    }
    TypeServeurSecondaire article;
    if (FOperations.LirePublication(publication, article) &&
        FOperations.VerifierLancementPublication(publication))
        FOperations.InstallerServicePublication(publication);
}

void TContenuListePlanningsClients::Renommer(TListeSelec* AListe, std::int32_t ALigne) {
    if (TSingletonGestionSaisies::EstEnSaisie()) {
        TSingletonGestionSaisies::SortirSiEnSaisie(false);
        return;
    }
    TypeContenuLigne ligne;
    TypeServeurSecondaire publication;
    if (!LireLigne(ALigne, ligne) || !LirePublication(ligne, publication)) return;
    String nom = publication.NomPublie;
    if (FOperations.SaisieNom(
            ChargerChaineRessource(ContenuListePlanningsClients_RS_RenommerPublication),
            kLongueurMaxNomPublication, nom))
        EnvoyerNom(ligne.NumeroRef, nom);
    if (AListe) AListe->Actualiser(true);
}

bool TContenuListePlanningsClients::AutoriserSuppression(TListeSelec*, const TLignesSelec& ALignes,
                                                         String& AMessage) {
    TypeContenuLigne ligne;
    TypeServeurSecondaire publication;
    if (ALignes.size() != 1 || !LireLigne(ALignes.front(), ligne) ||
        !LirePublication(ligne, publication) || EstOuverte(publication))
        return false;
    AMessage = publication.NomPublie;
    return true;
}

String TContenuListePlanningsClients::TexteConfirmationSuppression(
    const TypeServeurSecondaire& APublication) {
    const bool http = FOperations.Collaborateurs().GenreConsole == GAI_AdminServeurHttp;
    const bool web = FOperations.Collaborateurs().GenreConsole == GAI_AdminServiceWeb;
    const String nom = FOperations.NomService(APublication);
    if (http || web) {
        if (EtatService(APublication).Installe)
            return ChargerChaineRessource(
                http ? ContenuListePlanningsClients_RS_ConfirmerAvecServiceHttp
                     : ContenuListePlanningsClients_RS_ConfirmerAvecServiceWeb);
        if (FRegistre && !nom.empty() && FRegistre->ServeurExiste(nom))
            return ChargerChaineRessource(
                http ? ContenuListePlanningsClients_RS_ConfirmerAvecServeurHttp
                     : ContenuListePlanningsClients_RS_ConfirmerAvecServeurWeb);
    }
    return ChargerChaineRessource(ContenuListePlanningsClients_RS_Confirmer);
}

bool TContenuListePlanningsClients::Supprimer(TListeSelec*, const TLignesSelec& ALignes) {
    TypeContenuLigne ligne;
    TypeServeurSecondaire publication;
    if (ALignes.size() != 1 || !LireLigne(ALignes.front(), ligne) ||
        !LirePublication(ligne, publication))
        return false;
    if (EstOuverte(publication)) {
        I_MessageSimple::AfficherInformation(
            ChargerChaineRessource(ContenuListePlanningsClients_RS_SuppressionOuverte), String());
        return false;
    }
    if (I_MessageSimple::DemanderConfirmation(TexteConfirmationSuppression(publication),
                                              String()) != kResultatOui)
        return false;
    const String nom = FOperations.NomService(publication);
    const bool connu = FRegistre && !nom.empty() && FRegistre->ServeurExiste(nom);
    try {
        Base()->GetService<IServiceServeurSecondaire>()->Supprimer(ligne.NumeroRef);
    } catch (const std::exception&) {
        return false;
    }
    TEntiteAdministrable* entite = FOperations.Collaborateurs().Entite;
    if (connu && entite && entite->TraitementDiffere()) {
        const RefPtr<TTraitementDiffereSupprimerServeur> t =
            Creer<TTraitementDiffereSupprimerServeur>(
                FRegistre, RefPtr<TGestionServeurAdministreSignale>(FRegistre->GetServeur(nom)),
                false);
        entite->TraitementDiffere()->AjouterTraitement(t.get(), false);
    }
    return true;
}

}  // namespace vx
