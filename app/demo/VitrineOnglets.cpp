/*
 * Fills two collections of groups and shows each in a tab row of its own. The rows are given the
 * address of their collection, so the collections live in a component owned by the showcase and
 * not on the stack. For each row the groups are created and the current one chosen before the
 * collection is assigned to the control.
 */
#include "app/demo/VitrineOnglets.h"

#include <memory>

#include "app/demo/VitrineControles.h"
#include "ui/controls/collections/GroupesOngletsAffichages.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/onglets/ControleCollectionAffichage.h"
#include "ui/icones/InfoChar.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

namespace {

// Keeps the collections shown by the rows: made before the rows, it is
// freed after them.
class TCollectionsVitrine : public TComponent {
public:
    using TComponent::TComponent;
    TCollectionAffichage Groupes;
    TCollectionAffichage Parametres;
};

// AJeu is a position in the list of colour sets. An empty ACourt leaves the group without a short
// label.
TGroupeDeTravail* Groupe(TCollectionAffichage& ACollection, StringView AID, StringView ALibelle,
                         StringView ACourt, int AJeu) {
    auto* g =
        Creer<TGroupeDeTravail>(&ACollection, AID, VXJeuxCouleurs::ListeJeuxCouleurs().at(AJeu));
    g->Libelle = String(ALibelle);
    g->LibelleSecondaire = String(ACourt);
    return g;
}

// The pages are created inside a collection that the parent then takes over.
void SousPages(TObjetAffichage* AParent, std::initializer_list<const char16_t*> ALibelles) {
    auto sous = std::make_unique<TCollectionAffichage>(AParent);
    // Incremented before use, so the identifiers run P1, P2, P3. Each is a single digit added to
    // the character 0, which holds for up to nine labels.
    int n = 0;
    for (const char16_t* libelle : ALibelles)
        Creer<TObjetAffichage>(sous.get(), u"P" + String(1, char16_t(u'0' + ++n)))->Libelle =
            libelle;
    // The move hands ownership to the parent and leaves sous empty, so it comes after the last
    // page is created.
    AParent->SetSousCollection(std::move(sous));
}

}  // namespace

void ConstruireOnglets(TVitrineControles& AVitrine, TPanel* ASection) {
    auto* collections = new TCollectionsVitrine(&AVitrine);

    TCollectionAffichage& groupes = collections->Groupes;
    TGroupeDeTravail* supervision = Groupe(groupes, u"SUPERVISION", u"Supervision", u"Superv.", 0);
    SousPages(supervision, {u"Tableau de bord", u"Alertes en cours", u"Journal des événements"});
    TGroupeDeTravail* sauvegardes = Groupe(groupes, u"SAUVEGARDES", u"Sauvegardes", u"Sauveg.", 4);
    Groupe(groupes, u"COMPTES", u"Comptes utilisateurs", u"Comptes", 7);
    TGroupeDeTravail* recherche = Groupe(groupes, u"RECHERCHE", u"Recherche", {}, 2);
    // This group has an icon and a hint in addition to its label, and no short label.
    recherche->Icone = TypeInfoChar::CreateBasic(0xF002, clNone, efsNormal, rGrand);
    recherche->Conseil = u"Rechercher dans la console";
    groupes.SetObjetAffichageCourant(sauvegardes);

    auto* principal = new TVXControleCollectionAffichage(&AVitrine);
    principal->SetBounds(8, 28, 480, 30);
    principal->SetParent(ASection);
    principal->AffecterCollection(&groupes);

    // In this collection each label doubles as the group's identifier, so the labels must differ
    // from one another.
    TCollectionAffichage& parametres = collections->Parametres;
    // The settings screens' tabs take the neutral set.
    for (const char16_t* libelle : {u"Général", u"Connexion", u"Sécurité", u"Affichage"})
        Creer<TGroupeDeTravail>(&parametres, libelle, VXJeuxCouleurs::JeuNeutre())->Libelle =
            libelle;
    parametres.SetObjetAffichageCourant(parametres.GetItemFromIndex(1));

    auto* reglages = new TVXControleCollectionAffichage(&AVitrine);
    reglages->SetBounds(8, 66, 480, 30);
    reglages->SetParent(ASection);
    // Set on this row alone; the row above keeps the control's default look.
    reglages->SetLook(TVXControleCollectionAffichage::lookParam);
    reglages->AffecterCollection(&parametres);
}

}  // namespace vx
