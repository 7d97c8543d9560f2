/*
 * Shows the plannings' list frame over a users' base filled in memory. RemplirBase creates the
 * records and returns the number of the user to list; the constructor passes the entity, the base
 * and the waiting object to the frame, tells it which user to show, then refreshes it. Donnees
 * owns what the frame works on, so it has to outlast the frame. MontrerFocus relies on the list
 * filled by that refresh.
 */
#include "app/demo/VitrineListePlannings.h"

#include "app/demo/BaseUtilisateursVitrine.h"
#include "app/demo/CacheImagesVitrine.h"
#include "app/demo/EntiteServeurHttpVitrine.h"
#include "console/controleur/plannings/FrameAS_ListePlanningsClients.h"
#include "foundation/core/Guid.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

namespace {

struct TypePlanningVitrine {
    const char16_t* Nom;
    const char16_t* Machine;
    TypeEtatServeur Etat;
    // The list only refers to its elements. They live as long as the array initialised with them
    // in RemplirBase, so a copy of this struct must not be kept beyond that function.
    std::initializer_list<std::pair<const char16_t*, TypeEtatServeur>> Publications;
};

// The base's plannings, their publications and two administrators; gives
// the number of the user whose plannings are listed.
std::uint32_t RemplirBase(TBaseXiUTI& ABase) {
    // The group comes first because the assignments below need its number, as they need those of
    // the users and of each planning.
    TypeGroupeUtilisateurs groupe;
    ABase.GroupeUtilisateurs->RemplirValeursParDefaut(groupe);
    groupe.Nom = u"Administration";
    groupe.Autorisations = GA_Admin;
    const std::uint32_t admin = ABase.GroupeUtilisateurs->CreerArticleCS(groupe);
    std::uint32_t utilisateurs[2] = {};
    const char16_t* logins[2] = {u"m.durand", u"c.lefebvre"};
    for (int i = 0; i < 2; ++i) {
        TypeUtilisateur u;
        // Defaults are filled in before the fields are set, here and for each record below; the
        // other way round they could overwrite the chosen values.
        ABase.Utilisateur->RemplirValeursParDefaut(u);
        u.Nom = logins[i];
        u.SecretAuthentification.Initialiser();
        u.SecretAuthentification.Login = TypeLoginChiffre::Create(logins[i]);
        utilisateurs[i] = ABase.Utilisateur->CreerArticleCS(u);
    }
    const TypePlanningVitrine plannings[] = {
        {u"Lycée Jean Moulin",
         u"srv-planning.lycee.local",
         ES_EnService,
         {{u"Lycée Jean Moulin - NET", ES_EnService},
          {u"Emplois du temps élèves", ES_Lance},
          {u"Salle des professeurs", ES_Arrete}}},
        {u"Collège Victor Hugo", u"", ES_EnService, {}},
        {u"Archives 2023", u"ancien-serveur", ES_Arrete, {{u"Archives - NET", ES_Arrete}}},
    };
    for (const TypePlanningVitrine& p : plannings) {
        TypeServeurDonnees d;
        ABase.ServeurDonnees->RemplirValeursParDefaut(d);
        // A new GUID is drawn at each run, so nothing may rely on its value.
        d.GUID = GuidEnTexte(NouveauGuid());
        d.NomSysteme = p.Nom;
        d.Etat = p.Etat;
        d.ParametresPublication.NomMachineLocal = p.Machine;
        const std::uint32_t n = ABase.ServeurDonnees->CreerArticleCS(d);
        // Both users are assigned to every planning in the administrators' group, which makes six
        // assignments for three plannings.
        for (const std::uint32_t u : utilisateurs) {
            TypeAffectationUtilisateur a;
            ABase.AffectationUtilisateur->RemplirValeursParDefaut(a);
            a.NumeroUtilisateur = u;
            a.NumeroServeurDonnees = n;
            a.NumeroGroupeUtilisateurs = admin;
            ABase.AffectationUtilisateur->CreerArticleCS(a);
        }
        // A planning with no publications skips this loop, so the three plannings give 3, 0 and 1
        // publications. NumeroServeurDonnees ties each one to the planning just created.
        for (const auto& [nom, etat] : p.Publications) {
            TypeServeurSecondaire s;
            ABase.ServeurSecondaire->RemplirValeursParDefaut(s);
            s.GUID = GuidEnTexte(NouveauGuid());
            s.NomPublie = nom;
            s.Genre = GSS_ServeurHttp;
            s.Etat = etat;
            s.NumeroServeurDonnees = n;
            s.ParametresPublication.NomMachineLocal = p.Machine;
            ABase.ServeurSecondaire->CreerArticleCS(s);
        }
    }
    // The first login's number; the second user exists only in the base and is not the one listed.
    return utilisateurs[0];
}

}  // namespace

struct TVitrineListePlannings::Donnees {
    TEntiteServeurHttpVitrine Serveur{u"VitrineListePlannings",
                                      u"{7A2C4E61-3B5D-4F70-8E19-A2B3C4D5E6F7}"};
    RefPtr<TGestionBaseVitrine> Base = Creer<TGestionBaseVitrine>(false);
};

TVitrineListePlannings::TVitrineListePlannings(TComponent* AOwner)
    : TForm(AOwner), FDonnees(std::make_unique<Donnees>()) {
    AssurerCacheImagesVitrine();
    SetCaption(u"Liste des plannings");
    SetClientSize(kLargeur, kHauteur);
    // The base is filled before the frame exists, so the frame never sees it half built.
    const std::uint32_t utilisateur = RemplirBase(*FDonnees->Base->GetBaseUTI());
    TypeCollaborateursPublication c;
    c.Entite = FDonnees->Serveur.Entite.get();
    c.Base = RefPtr<IGestionBaseUtilisateurs>(FDonnees->Base.get());
    c.Attente = FDonnees->Serveur.Attente;
    FFrame = CreerCadre<TFrameAS_ListePlanningsClients>(this, FDonnees->Serveur.Entite.get(), c);
    FFrame->SetParent(this);
    FFrame->SetAlign(alClient);
    // No session in the showcase: its user stands for the session's.
    FFrame->UtilisateurListe = [utilisateur] {
        return TFrameAS_ListePlanningsClients::TypeUtilisateurListe{utilisateur, u"Marie Durand"};
    };
    // This must follow the setting of UtilisateurListe, which supplies the user whose plannings
    // are loaded.
    FFrame->Actualiser();
}

// The frame goes first: FDonnees is released right after this body, ahead of the children the
// TForm base would free.
TVitrineListePlannings::~TVitrineListePlannings() {
    delete FFrame;
    FFrame = nullptr;
}

void TVitrineListePlannings::MontrerFocus() {
    // The list selects by its grid (no check column): the stopped
    // publication selected there (its button "Installer" shows), the grid
    // focused, the button following.
    // As a console without administrator rights: the shield shows.
    FFrame->EstAdministrateur = [] { return false; };
    // The row is a fixed number, so adding or reordering records in RemplirBase can put another
    // line under the selection.
    FFrame->Liste->SelectionnerLignesGrilleSansRequete({3});
    FFrame->Liste->ListeChoix->Grille()->SetFocus();
    // The button is updated from the selection just made, after EstAdministrateur was replaced, so
    // that it reflects both.
    FFrame->MajBouton(FFrame->Liste->GetLignesSelectionGrille());
}

}  // namespace vx
