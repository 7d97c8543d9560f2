#include "console/users/affectations/ContenuAffectationsUtilisateurs.h"

#include <algorithm>

#include "console/motsdepasse/FicheParametresSecuriteMotDePasse.h"
#include "console/users/affectations/ContenuSelecUtilisateurs.h"
#include "console/users/affectations/RefusServeur.h"
#include "console/users/affectations/TextesAffectations.h"
#include "database/clientserveur/ExceptionsXiCS.h"
#include "database/resultats/ResultatOperationTableau.h"
#include "database/resultats/ResultatsBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/glisser/DragControlVelmont.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/listviews/listeselec/OptionsAffichageCellule.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "users/base/BaseXiUTI.h"
#include "users/droits/Droits.h"
#include "users/droits/QuiUTI.h"
#include "users/services/ServiceAffectationUtilisateur.vxd.h"

namespace vx {

namespace {

String R(const ChaineRessource& A) {
    return ChargerChaineRessource(A);
}

// How many of ATentes an array call's answer reports as failed.
std::size_t EchecsDe(IResultat* AResultat, std::size_t ATentes) {
    if (!AResultat) return 0;
    if (auto* tableau = dynamic_cast<IResultatOperationTableau*>(AResultat))
        return tableau->GetEchecs().size();
    if (!AResultat->EstErreur()) return 0;
    // One cause per failed element; an error that names none counts them all.
    const std::size_t causes = AResultat->GetResultats().size();
    return causes ? std::min(causes, ATentes) : ATentes;
}

}  // namespace

TContenuOV_AffectationsUtilisateurs::TContenuOV_AffectationsUtilisateurs(
    RefPtr<IGestionBaseUtilisateurs> AGestion)
    : FGestion(std::move(AGestion)) {
    FChoisirUtilisateurs = [this](std::uint32_t AServeur, std::uint32_t AProfil) {
        return AffecterUtilisateursAuProfil(FGestion, AServeur, AProfil);
    };
}

void TContenuOV_AffectationsUtilisateurs::SetServeurDonnees(std::uint32_t AServeur) {
    FServeurDonnees = AServeur;
    FReconstruire = true;
}

TBaseXiUTI* TContenuOV_AffectationsUtilisateurs::Base() const {
    return FGestion ? FGestion->GetBaseUTI() : nullptr;
}

TQuiUTI* TContenuOV_AffectationsUtilisateurs::Qui() const {
    TBaseXiUTI* base = Base();
    TQuiUTI* qui = nullptr;
    if (!base || !EstQuiUTI(base->GetQui(), qui)) return nullptr;
    return qui;
}

std::uint32_t TContenuOV_AffectationsUtilisateurs::UtilisateurConnecte() const {
    TQuiUTI* qui = Qui();
    return qui ? qui->GetNumeroUtilisateur() : 0;
}

bool TContenuOV_AffectationsUtilisateurs::EstAdministration(std::uint32_t AProfil) const {
    TBaseXiUTI* base = Base();
    return base && base->GroupeUtilisateurs &&
           EstGroupeAdministration(*base->GroupeUtilisateurs, AProfil);
}

bool TContenuOV_AffectationsUtilisateurs::PeutAffecterDans(std::uint32_t AProfil) const {
    TBaseXiUTI* base = Base();
    TDictionnaireExtensions* extensions = base ? base->GetExtensionsSession() : nullptr;
    RefPtr<IDroitGestionServeur> droit;
    if (!extensions || !extensions->TryGet(droit) || !droit) return false;
    return droit->PeutAffecterDansGroupe(FServeurDonnees, AProfil);
}

void TContenuOV_AffectationsUtilisateurs::Signaler(const String& AMessage) const {
    I_MessageSimple::AfficherInformation(
        AMessage, R(SupContenuAffectationsUtilisateurs_RS_AffectationImpossible));
}

// --- Rows -----------------------------------------------------------------------------------

void TContenuOV_AffectationsUtilisateurs::RemplirLignes() {
    TBaseXiUTI* base = Base();
    if (FServeurDonnees == 0 || !base || !base->GroupeUtilisateurs || !base->Utilisateur ||
        !base->AffectationUtilisateur)
        return;
    TQuiUTI* qui = Qui();
    FDroits = qui && (qui->EstSuperAdministrateur() || qui->AffectationAutorisee(FServeurDonnees));
    TTableAffBalaise* vue = GetTableAffBalaise();
    for (const std::uint32_t p : base->GroupeUtilisateurs->GetNumerosArticles()) {
        const TypeGroupeUtilisateurs* profil = base->GroupeUtilisateurs->Contenu(p);
        vue->AjouterLigneAvecTri(kLigneProfilAffectation, p, 0, 0,
                                 {cNonSelectionnable, cCategorie, cDeployee, cCumulableSiCheck},
                                 profil->Nom, cEtatDecoche, cSelectionInitiale);
        for (const std::uint32_t u :
             base->AffectationUtilisateur->GetUtilisateursDuGroupeSurServeur(p, FServeurDonnees)) {
            if (base->Utilisateur->EstUtilisateurInitial(u)) continue;
            const String tri =
                FColonneTri == 1
                    ? base->Utilisateur->GetNomAffiche(u, 5)
                    : base->Utilisateur->Contenu(u)->SecretAuthentification.Login.EnClair();
            vue->AjouterLigneAvecTri(kLigneUtilisateurAffecte, u, p, 1, {}, tri, cEtatDecoche,
                                     cSelectionInitiale);
        }
    }
}

String TContenuOV_AffectationsUtilisateurs::GetTexteChamp(std::uint32_t,
                                                          const TypeContenuLigne& AContenu,
                                                          std::int32_t ACol) {
    TBaseXiUTI* base = Base();
    if (!base) return {};
    if (AContenu.GenreLigne == kLigneProfilAffectation) {
        const TypeGroupeUtilisateurs* p = base->GroupeUtilisateurs->Contenu(AContenu.NumeroRef);
        return p ? p->Nom : String{};
    }
    const TypeUtilisateur* u = base->Utilisateur->Contenu(AContenu.NumeroRef);
    if (!u) return {};
    return ACol == 0 ? u->SecretAuthentification.Login.EnClair()
                     : base->Utilisateur->GetNomAffiche(AContenu.NumeroRef, 5);
}

void TContenuOV_AffectationsUtilisateurs::SetColonnesTri(TListeSelec* AListe,
                                                         std::int32_t AColonne1,
                                                         std::int32_t AColonne2) {
    if ((AColonne1 == 1 ? 1 : 0) != FColonneTri) {
        FColonneTri = AColonne1 == 1 ? 1 : 0;
        FReconstruire = true;
    }
    TContenuSelecBalaise::SetColonnesTri(AListe, AColonne1, AColonne2);
}

String TContenuOV_AffectationsUtilisateurs::GetTitreColonne(TListeSelec*, std::int32_t AColonne,
                                                            std::int32_t) {
    if (AColonne == 0) return R(SupContenuAffectationsUtilisateurs_RS_IdentifiantConnexion);
    if (AColonne == 1) return R(SupContenuAffectationsUtilisateurs_RS_Nom);
    return {};
}

TGraphic* TContenuOV_AffectationsUtilisateurs::GetImageCelluleArticle(
    TListeSelec*, std::uint32_t, const TypeContenuLigne& AContenu, std::int32_t, std::int32_t,
    TypeOptionsAffichageImageCellule& AOptions) {
    if (AContenu.GenreLigne != kLigneProfilAffectation) return nullptr;
    // Before the profile's name, where the click that adds users lands.
    AOptions.HAlign = taLeftJustify;
    RefPtr<IGestionCacheImages> cache;
    if (!TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(cache) || !cache)
        return nullptr;
    return cache->GetImageRessource(kImageAjoutItem);
}

bool TContenuOV_AffectationsUtilisateurs::GetOptionsAffichageCelluleArticle(
    TListeSelec* AListe, std::uint32_t ANumero, const TypeContenuLigne& AContenu,
    std::int32_t AColonne, std::int32_t ALigne, TypeOptionsAffichageCellule& AOptions) {
    TContenuSelecBalaise::GetOptionsAffichageCelluleArticle(AListe, ANumero, AContenu, AColonne,
                                                            ALigne, AOptions);
    if (AContenu.GenreLigne == kLigneProfilAffectation) {
        AOptions.InfosCumul.DessinCumul = dcLigneCustom;
        AOptions.DecalageDroiteTexte = 3;
    } else if (AColonne == 0) {
        AOptions.Indentation = 1;
    }
    return true;
}

bool TContenuOV_AffectationsUtilisateurs::EstEnLectureSeule(TListeSelec*, std::int32_t,
                                                            std::int32_t ALigne) {
    TypeContenuLigne contenu;
    return !TryGetContenuLigne(ALigne, contenu) || contenu.GenreLigne != kLigneUtilisateurAffecte;
}

// --- A click on a profile ---------------------------------------------------------------------

bool TContenuOV_AffectationsUtilisateurs::SurClicCelluleArticle(TListeSelec* AListe, std::uint32_t,
                                                                TypeContenuLigne& AContenu,
                                                                std::int32_t ALigne,
                                                                std::int32_t AColonne, TShiftState,
                                                                const TPoint& APoint) {
    if (AContenu.GenreLigne != kLigneProfilAffectation || !FDroits || !AListe) return false;
    // The unfolding arrow's width is the folding's, not an add.
    TVelmontListe* grille = AListe->GetMoteurListe();
    if (grille) {
        const TRect cellule = grille->CellRect(AListe->GetColonneGrille(AColonne),
                                               AListe->GetLigneGrille(ALigne), true);
        const std::int32_t fleche =
            grille->GetLargeurCumul(TypeInfoCumul::CreateLevel(true, 1, 2, dcLigne));
        if (APoint.X - cellule.Left <= fleche) return false;
    }
    ClicProfil(AListe, AContenu.NumeroRef);
    return false;
}

void TContenuOV_AffectationsUtilisateurs::ClicProfil(TListeSelec* AListe, std::uint32_t AProfil) {
    if (!FDroits) return;
    if (EstAdministration(AProfil) && !PeutAffecterDans(AProfil)) {
        Signaler(R(SupContenuAffectationsUtilisateurs_RS_PourAdminAffectationQuePourSonGroupe));
        return;
    }
    if (FChoisirUtilisateurs) FChoisirUtilisateurs(FServeurDonnees, AProfil);
    FReconstruire = true;
    if (AListe) AListe->Actualiser(true);
}

// --- Removal -----------------------------------------------------------------------------------

bool TContenuOV_AffectationsUtilisateurs::AutoriserSuppression(TListeSelec*,
                                                               const TLignesSelec& ALignes,
                                                               String& AMessage) {
    AMessage.clear();
    TBaseXiUTI* base = Base();
    if (!FDroits || !base) return true;
    for (const std::int32_t ligne : ALignes) {
        TypeContenuLigne contenu;
        if (!TryGetContenuLigne(ligne, contenu) || contenu.GenreLigne != kLigneUtilisateurAffecte)
            continue;
        if (!AMessage.empty()) AMessage += u"\r\n";
        AMessage += base->Utilisateur->GetNomAffiche(contenu.NumeroRef, 5);
    }
    return true;
}

bool TContenuOV_AffectationsUtilisateurs::Supprimer(TListeSelec*, const TLignesSelec& ALignes) {
    TBaseXiUTI* base = Base();
    if (!FDroits || !base) return false;
    const std::uint32_t moi = UtilisateurConnecte();
    TypeTableauNumeros affectations;
    for (const std::int32_t ligne : ALignes) {
        TypeContenuLigne contenu;
        if (!TryGetContenuLigne(ligne, contenu) || contenu.GenreLigne != kLigneUtilisateurAffecte ||
            contenu.NumeroRef == moi)
            continue;
        TypeAffectationUtilisateur a;
        if (const std::uint32_t n = base->AffectationUtilisateur->LireAffectation(
                contenu.NumeroRef, FServeurDonnees, a))
            affectations.push_back(n);
    }
    if (!affectations.empty()) {
        if (I_MessageSimple::DemanderConfirmation(
                R(SupContenuAffectationsUtilisateurs_RS_ConfirmationDesaffectation), String{}) !=
            kResultatOui)
            return false;
        RefPtr<IResultat> resultat;
        try {
            RefPtr<IServiceAffectationUtilisateur> service =
                base->GetService<IServiceAffectationUtilisateur>();
            if (!service) throw Exception(Affectations_RS_ServiceAbsent);
            resultat = service->SupprimerTableau(affectations, OOT_ContinuerSiErreur);
        } catch (const std::exception& e) {
            // The rights text only for the server's refusal: any other
            // failure says what it is.
            I_MessageSimple::AfficherInformation(
                EstRefusServeur(e) ? R(Chaines_OV_RS_VosDroitsInsuff) : MessageErreur(e),
                R(Chaines_OV_RS_SuppressionImpossible2));
        }
        if (const std::size_t echecs = EchecsDe(resultat.get(), affectations.size()))
            I_MessageSimple::AfficherErreurAvecTitre(
                IntToStr(static_cast<std::int64_t>(echecs)) + u"/" +
                    IntToStr(static_cast<std::int64_t>(affectations.size())) + u" " +
                    R(SupContenuAffectationsUtilisateurs_RS_AffectationsNonSupprimees),
                R(Chaines_OV_RS_SuppressionImpossible2));
    }
    FReconstruire = true;
    return true;
}

// --- Drag and drop -------------------------------------------------------------------------------

std::uint32_t TContenuOV_AffectationsUtilisateurs::ProfilCible(std::int32_t ALigne) {
    TypeContenuLigne contenu;
    if (!TryGetContenuLigne(ALigne, contenu)) return 0;
    const std::uint32_t p =
        contenu.GenreLigne == kLigneUtilisateurAffecte ? contenu.ComplementRef : contenu.NumeroRef;
    TBaseXiUTI* base = Base();
    return base && base->GroupeUtilisateurs->ArticleExiste(p) ? p : 0;
}

bool TContenuOV_AffectationsUtilisateurs::AutoriserGlisser(TListeSelec* AListe,
                                                           TDragControlVelmont*,
                                                           const TypeCoordListeSelec&) {
    return FDroits && AListe && AListe->GetNbLignes() > 0;
}

void TContenuOV_AffectationsUtilisateurs::SurInfosGlisser(TListeSelec* AListe,
                                                          TDragControlVelmont* ADrag, TDragState,
                                                          const TypeCoordListeSelec& AOrigine,
                                                          const TypeCoordListeSelec& ADestination) {
    if (!ADrag) return;
    TypeContenuLigne cible;
    if (!AListe || ADestination.Rang < 0 || ADestination.Rang >= AListe->GetNbLignes() ||
        !TryGetContenuLigne(ADestination.Rang, cible)) {
        ADrag->SetAcceptDrag(false);
        return;
    }
    ADrag->SetLookDragAction(dlaDeplacement);
    ADrag->Hint = R(SupContenuAffectationsUtilisateurs_RS_ChangerProfil);
    ADrag->OverlayLine = ADestination.Rang < AOrigine.Rang ? TDragControlVelmont::dlpTop
                                                           : TDragControlVelmont::dlpBottom;
}

bool TContenuOV_AffectationsUtilisateurs::AutoriserDeplacement(
    TListeSelec*, const TypeCoordListeSelec& AOrigine, const TypeCoordListeSelec& ADestination,
    bool) {
    TBaseXiUTI* base = Base();
    TypeContenuLigne glisse;
    if (!FDroits || !base || !TryGetContenuLigne(AOrigine.Rang, glisse) ||
        glisse.GenreLigne != kLigneUtilisateurAffecte)
        return false;
    const std::uint32_t profil = ProfilCible(ADestination.Rang);
    if (profil == 0) return true;
    const std::uint32_t u = glisse.NumeroRef;
    if (!EstAdministration(profil)) return !base->Utilisateur->EstNumeroSuperAdministrateur(u);
    if (!base->Utilisateur->EstAdminBasePotentiel(u)) return false;
    TQuiUTI* qui = Qui();
    if (!qui || qui->EstSuperAdministrateur()) return true;
    TypeAffectationUtilisateur a;
    return base->AffectationUtilisateur->LireAffectation(qui->GetNumeroUtilisateur(),
                                                         FServeurDonnees, a) != 0 &&
           a.NumeroGroupeUtilisateurs == profil;
}

void TContenuOV_AffectationsUtilisateurs::SurDepot(TListeSelec* AListe, TDragControlVelmont*,
                                                   TDropTargetInfo, const TypeCoordListeSelec&,
                                                   const TypeCoordListeSelec& ADestination) {
    TBaseXiUTI* base = Base();
    if (!FDroits || !base || !AListe || ADestination.Rang < 0 ||
        ADestination.Rang >= AListe->GetNbLignes())
        return;
    const std::uint32_t profil = ProfilCible(ADestination.Rang);
    if (profil == 0) return;
    const bool administration = EstAdministration(profil);
    const std::uint32_t moi = UtilisateurConnecte();
    RefPtr<IServiceAffectationUtilisateur> service =
        base->GetService<IServiceAffectationUtilisateur>();
    String message;
    for (const std::int32_t ligne : AListe->GetLignesSelectionnees()) {
        TypeContenuLigne contenu;
        if (!TryGetContenuLigne(ligne, contenu) || contenu.GenreLigne != kLigneUtilisateurAffecte ||
            contenu.NumeroRef == moi)
            continue;
        const std::uint32_t u = contenu.NumeroRef;
        bool permis = true;
        if (administration && base->Utilisateur->EstAdminBasePotentiel(u)) {
            permis = PeutAffecterDans(profil);
            if (!permis)
                message =
                    R(SupContenuAffectationsUtilisateurs_RS_PourAdminAffectationQuePourSonGroupe);
        } else if (administration) {
            permis = false;
            // Each refusal adds its line: the box shown for this user
            // repeats the ones before it.
            if (!message.empty()) message += u"\r\n";
            message +=
                R(SupContenuAffectationsUtilisateurs_RS_SeulAdminPotentielDansAdministration);
        }
        if (!permis) {
            Signaler(message);
            continue;
        }
        try {
            if (!service) throw Exception(Affectations_RS_ServiceAbsent);
            std::uint32_t numero = 0;
            service->AffecterUtilisateurAuGroupe(FServeurDonnees, u, profil, numero);
        } catch (const std::exception& e) {
            // The server's own reason: the drop's text may say nothing of it.
            Signaler(MessageErreur(e));
        }
    }
    FReconstruire = true;
    AListe->Actualiser(true);
}

}  // namespace vx
