// The users list as the users tab shows it: the list's own content over a
// users base of the showcase (status glyphs, the deactivated user's
// glyph, the family column titled with its family, the creation row). The
// base is the showcase's: nothing typed is sent anywhere, the base reaching
// no server.

#include <memory>

#include "app/demo/BaseUtilisateursVitrine.h"
#include "app/demo/VitrineConsole.h"
#include "console/listeutilisateurs/ContenuAffUtilisateur.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "users/base/BaseXiUTI.h"
#include "users/instanciation/GestionnairesArticlesInitiauxUTI.h"

namespace vx {

namespace {

// Displays four sample users in the console's own list control. The constructor fills the base,
// builds a table over it, wraps the table in a content and gives that content to the list. The
// content also receives a callback, through which it can have the table rebuilt and the list
// redrawn. The base, zone and content are members that must outlive the list, so the destructor
// removes the list first.
constexpr int kLargeur = 720;
constexpr int kHauteur = 260;

class TFicheVitrineListeUtilisateurs : public TVXSkinForm {
public:
    explicit TFicheVitrineListeUtilisateurs(TComponent* AOwner)
        : TVXSkinForm(AOwner, u"Liste des utilisateurs", 1) {
        BorderStyle = bsDialog;
        SetClientSize(kLargeur, kHauteur);
        // The base is filled before the table is built and configured, so the first display
        // already finds the users.
        Remplir();
        // The table is handed to the content, and the local pointer serves only to configure it
        // just after. Later accesses go through the content, as Recharger does.
        auto* table = new TTableAffUtilisateur(RefPtr<IGestionBaseUtilisateurs>(FGestion), nullptr,
                                               ColUtilisateurIdentifiantConnexion);
        // The callback captures this form and uses FListe, which is still null here. It must not
        // run until the list has been created below, nor once the form is gone.
        FContenu = Creer<TContenuAffUtilisateur>(table, RefPtr<IGestionBaseUtilisateurs>(FGestion),
                                                 nullptr, 0, [this] { Recharger(); });
        // The arguments are the grouping flag, the grouping family and the current family, as
        // Recharger shows. The list thus starts ungrouped, with both families at 0.
        table->Configurer(false, 0, 0);
        FListe = TListeSelec::Create(this, FZone.get());
        FListe->SetParent(this);
        FListe->SetAlign(alClient);
        const std::vector<std::int32_t> colonnes = {
            ColUtilisateurDesactive, ColUtilisateurIdentifiantConnexion,
            ColUtilisateurNom,       ColUtilisateurPrenom,
            ColUtilisateurStatut,    ColUtilisateurMotDePasse,
            ColUtilisateurFamille};
        // The seven widths are matched by position with the columns above: 30 goes to the
        // deactivation glyph, 100 to the login, and so on to -150 for the family. Adding a column
        // means adding a width at the same place.
        FListe->DefinirColonnes(colonnes, {30, 100, 110, 90, 40, 70, -150});
        FListe->SetHauteursLignesTitre({1.0});
        // Three of the seven columns accept typing: login, name and first name.
        FListe->SetColonnesEditables(colonnes, {ColUtilisateurIdentifiantConnexion,
                                                ColUtilisateurNom, ColUtilisateurPrenom});
        FListe->DefinirColonnesTri(ColUtilisateurIdentifiantConnexion, -1);
        FListe->SetContenu(FContenu.get(), {cSelecEditableDoubleClic, cSelecAvecMultiSelection,
                                            cSelecAvecLigneNouveau, cSelecParseurSurColonneDeTri});
        FListe->Actualiser(false);
    }
    // Runs while FContenu and its table are still alive, since members are released after this
    // body.
    ~TFicheVitrineListeUtilisateurs() override {
        FListe->DetacherContenu();
        delete FListe;
    }

private:
    // Configures the table again with the settings it already holds, so the rows are rebuilt from
    // the base while the grouping and the chosen families are kept. The list is refreshed
    // afterwards, because it displays what the table now contains.
    void Recharger() {
        TTableAffUtilisateur* t = FContenu->GetTableAffUtilisateur();
        t->Configurer(t->FAffichageParCumul, t->FNumFamilleCumul, t->FNumFamilleCourante);
        FListe->Actualiser(true);
    }
    // Each user illustrates a different case: Petit is the deactivated one, Bernard has a password
    // that must be changed, and Superviseur has no first name. The family is created but no user
    // is placed in it.
    void Remplir() {
        CreerFamilleUtilisateursVitrine(*FGestion->GetBaseUTI(), u"Classes");
        Utilisateur(u"M.", u"Superviseur", u"", kLoginSuperviseur, {FU_SuperAdministrateur}, false);
        Utilisateur(u"Mme", u"Martin", u"Élise", u"emartin",
                    {FU_SuperAdministrateur, FU_AdminBasePotentiel}, false);
        Utilisateur(u"M.", u"Bernard", u"Hugo", u"hbernard", {FU_AdminBasePotentiel}, false,
                    SMDP_ForcerModif);
        Utilisateur(u"Mme", u"Petit", u"Anaïs", u"apetit", {FU_UtilisateurBase}, true);
    }
    // Builds the whole record locally and creates it last, so the password status and the
    // connection ban are stored with it. When no status is given, SMDP_Initial applies.
    void Utilisateur(const String& ACivilite, const String& ANom, const String& APrenom,
                     const String& ALogin, const TypeFonctionsUtilisateur& AFonctions,
                     bool ADesactive, TypeStatutMotDePasse AStatut = SMDP_Initial) {
        TBaseXiUTI& base = *FGestion->GetBaseUTI();
        TypeUtilisateur u = UtilisateurVitrine(base, ACivilite, ANom, APrenom, ALogin, AFonctions);
        // A personalised password to be changed: its cell shows the key.
        u.SecretAuthentification.StatutMDP_ = AStatut;
        TXiUtilisateur::SetConnexionInterdite(u, ADesactive);
        base.Utilisateur->CreerArticleCS(u);
    }

    // Declared first among the members, hence released last, after the content built on it.
    RefPtr<TGestionBaseVitrine> FGestion = Creer<TGestionBaseVitrine>();
    RefPtr<TZoneListeVitrine> FZone = Creer<TZoneListeVitrine>();
    RefPtr<TContenuAffUtilisateur> FContenu;
    TListeSelec* FListe = nullptr;
};

}  // namespace

TCustomForm* CreerVitrineListeUtilisateurs(TComponent* AOwner) {
    return CreerVXForm<TFicheVitrineListeUtilisateurs>(AOwner);
}

}  // namespace vx
