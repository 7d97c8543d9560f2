// The assignments page as the showcase shows it: one planning of a users
// base of the showcase's own (preset, so the plannings column is hidden),
// its three profiles with their users, the add sign on each profile. The
// base reaches no server and no session is open: nothing can be changed.

#include "app/demo/BaseUtilisateursVitrine.h"
#include "app/demo/VitrineConsole.h"
#include "console/users/affectations/FicheAffectations.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "users/base/BaseXiUTI.h"
#include "users/sessions/Type_Login.h"

namespace vx {

namespace {

// A window that fills a users base held in memory and then opens the assignments page on it. The
// constructor creates the planning first, then the profiles, then each user just before the link
// that joins the three. This order is needed because every link is made of the numbers the earlier
// creations returned. The helpers all write to the one base that FGestion holds, and the page
// receives that same FGestion.
class TFicheVitrineAffectations : public TVXSkinForm {
public:
    explicit TFicheVitrineAffectations(TComponent* AOwner)
        : TVXSkinForm(AOwner, u"Affectations des utilisateurs", 1) {
        BorderStyle = bsDialog;
        SetClientSize(763, 411);
        TBaseXiUTI& base = *FGestion->GetBaseUTI();
        TypeServeurDonnees s;
        base.ServeurDonnees->RemplirValeursParDefaut(s);
        s.NomSysteme = u"Lycée Jean Moulin";
        const std::uint32_t planning = base.ServeurDonnees->CreerArticleCS(s);
        const std::uint32_t admin = Profil(u"Administration", GA_Admin);
        const std::uint32_t profs = Profil(u"Professeurs", GA_Modif);
        const std::uint32_t vie = Profil(u"Vie scolaire", GA_Consult);
        Affecter(planning, admin, Utilisateur(u"Durand", u"Claire", u"cdurand", true));
        // Two links to the same profile with different users: "Professeurs" gets two users, the
        // other two profiles one each.
        Affecter(planning, profs, Utilisateur(u"Martin", u"Paul", u"pmartin", false));
        Affecter(planning, profs, Utilisateur(u"Bernard", u"Léa", u"lbernard", false));
        Affecter(planning, vie, Utilisateur(u"Petit", u"Anaïs", u"apetit", false));
        FFiche = new TFicheListesAffectationUtilisateurs(
            this, RefPtr<IGestionBaseUtilisateurs>(FGestion.get()), nullptr, planning);
        FFiche->SetParent(this);
        FFiche->SetAlign(alClient);
    }
    // The page is deleted while FGestion is still held: members are released only after this body,
    // and the base form is destroyed after them.
    ~TFicheVitrineAffectations() override { delete FFiche; }

private:
    std::uint32_t Profil(const String& ANom, TypeGenreAutorisation AGenre) {
        TXiGroupeUtilisateurs& table = *FGestion->GetBaseUTI()->GroupeUtilisateurs;
        TypeGroupeUtilisateurs g;
        // Defaults come first, since filling them later could overwrite the name and the rights
        // set below.
        table.RemplirValeursParDefaut(g);
        g.Nom = ANom;
        g.Autorisations = AGenre;
        return table.CreerArticleCS(g);
    }
    std::uint32_t Utilisateur(const String& ANom, const String& APrenom, const String& ALogin,
                              bool AAdministrateur) {
        TBaseXiUTI& base = *FGestion->GetBaseUTI();
        // The flag chooses only the user's function. Claire Durand alone passes true and gets
        // FU_AdminBasePotentiel; her GA_Admin right comes separately, from the profile she is
        // linked to.
        TypeUtilisateur u =
            UtilisateurVitrine(base, u"M.", ANom, APrenom, ALogin,
                               AAdministrateur ? TypeFonctionsUtilisateur{FU_AdminBasePotentiel}
                                               : TypeFonctionsUtilisateur{FU_UtilisateurBase});
        return base.Utilisateur->CreerArticleCS(u);
    }
    // The three numbers must come from CreerArticleCS on this same base, as the link stores
    // nothing but them.
    void Affecter(std::uint32_t APlanning, std::uint32_t AProfil, std::uint32_t AUtilisateur) {
        TXiAffectationUtilisateur& table = *FGestion->GetBaseUTI()->AffectationUtilisateur;
        TypeAffectationUtilisateur a;
        table.RemplirValeursParDefaut(a);
        a.NumeroServeurDonnees = APlanning;
        a.NumeroGroupeUtilisateurs = AProfil;
        a.NumeroUtilisateur = AUtilisateur;
        table.CreerArticleCS(a);
    }

    // Initialised before the constructor's body runs, so the body and the helpers can dereference
    // it at once.
    RefPtr<TGestionBaseVitrine> FGestion = Creer<TGestionBaseVitrine>();
    TFicheListesAffectationUtilisateurs* FFiche = nullptr;
};

}  // namespace

TCustomForm* CreerVitrineAffectations(TComponent* AOwner) {
    return CreerVXForm<TFicheVitrineAffectations>(AOwner);
}

}  // namespace vx
