// The users tab's frame as the controller entity shows it, over a users
// base of the showcase: the users list grouped by its family (title "...
// ordonnés par" and the family's combo), the profiles page, and the
// assignments page, empty while no factory is registered. The base reaches
// no server: nothing typed is sent anywhere.

#include <memory>

#include "app/demo/BaseUtilisateursVitrine.h"
#include "app/demo/VitrineConsole.h"
#include "console/ongletutilisateurs/FicheOVUtilisateurs.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "users/base/BaseXiUTI.h"
#include "users/instanciation/GestionnairesArticlesInitiauxUTI.h"

namespace vx {

namespace {

// Opens the users tab's frame on a sample base in which users are grouped by the family
// "Services". Remplir creates the family, its two headings and the users, and records the family's
// number in a small parameters object. The frame then receives the base, the rights manager and
// those parameters as shared interfaces, and reads the grouping from the last. Filling must
// therefore come before the frame is created.
constexpr int kLargeur = 820;
constexpr int kHauteur = 420;

// Grouped by the showcase's family.
class TParametresVitrine
    : public Implements<TObjetInterfacable, IGestionParamsAffListeUtilisateurs> {
public:
    // The grouping family and the current family are answered from the same field, so the two are
    // equal at all times.
    std::uint32_t GetNumeroFamilleCumul() override { return Famille; }
    void SetNumeroFamilleCumul(std::uint32_t ANumero) override { Famille = ANumero; }
    std::uint32_t GetNumeroFamilleCourante() override { return Famille; }
    // Deliberately without effect: storing the number would also change the grouping family, since
    // both share one field.
    void SetNumeroFamilleCourante(std::uint32_t) override {}
    bool GetAffichageParCumul() override { return Groupe; }
    void SetAffichageParCumul(bool AValeur) override { Groupe = AValeur; }
    // Holds 0 until Remplir stores the number of the family it creates.
    std::uint32_t Famille = 0;
    bool Groupe = true;
};

class TFicheVitrineOngletUtilisateurs : public TVXSkinForm {
public:
    explicit TFicheVitrineOngletUtilisateurs(TComponent* AOwner)
        : TVXSkinForm(AOwner, u"Utilisateurs du réseau", 1) {
        BorderStyle = bsDialog;
        SetClientSize(kLargeur, kHauteur);
        // Gives FParametres its family number, which would still be 0 if the frame were created
        // first.
        Remplir();
        // Created here and not in the member's declaration, so the rights manager is built over a
        // base that already holds its users.
        FDroits =
            Creer<TGestionDroitsFonctionnelsAdmin>(RefPtr<IGestionBaseUtilisateurs>(FGestion));
        // No member keeps the frame: it is created with this form as its first argument, then
        // parented to it. The parameters go in as an interface, so changes the frame makes to the
        // grouping are written back to FParametres.
        auto* cadre = CreerCadre<TFicheOVUtilisateurs>(
            this, RefPtr<IGestionBaseUtilisateurs>(FGestion),
            RefPtr<IGestionDroitsFonctionnelsAdmin>(FDroits),
            RefPtr<IGestionParamsAffListeUtilisateurs>(FParametres), kPagesUtilisateursControleur,
            0, nullptr, nullptr, 0);
        cadre->SetParent(this);
    }

private:
    // Marks the base as loaded, then creates things in the order of their dependencies: family,
    // headings, users.
    void Remplir() {
        TBaseXiUTI& base = *FGestion->GetBaseUTI();
        base.SetBaseChargee(true);
        FParametres->Famille = CreerFamilleUtilisateursVitrine(base, u"Services");
        // Index 0 is "Scolarité" and index 1 is "Direction". Braced initializers are evaluated
        // from left to right, so the headings are also created in that order.
        const std::uint32_t rubriques[2] = {
            CreerRubriqueVitrine(base, FParametres->Famille, u"Scolarité"),
            CreerRubriqueVitrine(base, FParametres->Famille, u"Direction")};
        // The heading 0 means none: the supervisor is left out of the family, while Martin goes
        // under "Direction" and the last two under "Scolarité".
        Utilisateur(u"M.", u"Superviseur", u"", kLoginSuperviseur, {FU_SuperAdministrateur}, 0);
        Utilisateur(u"Mme", u"Martin", u"Élise", u"emartin",
                    {FU_SuperAdministrateur, FU_AdminBasePotentiel}, rubriques[1]);
        Utilisateur(u"M.", u"Bernard", u"Hugo", u"hbernard", {FU_AdminBasePotentiel}, rubriques[0]);
        Utilisateur(u"Mme", u"Petit", u"Anaïs", u"apetit", {FU_UtilisateurBase}, rubriques[0]);
    }
    // Creates the user, then places it under a heading of the family when one is given. Placement
    // needs the number returned by the creation, so it cannot come earlier.
    void Utilisateur(const String& ACivilite, const String& ANom, const String& APrenom,
                     const String& ALogin, const TypeFonctionsUtilisateur& AFonctions,
                     std::uint32_t ARubrique) {
        TBaseXiUTI& base = *FGestion->GetBaseUTI();
        TypeUtilisateur u = UtilisateurVitrine(base, ACivilite, ANom, APrenom, ALogin, AFonctions);
        const std::uint32_t numero = base.Utilisateur->CreerArticleCS(u);
        // The user already exists at this point, so a zero heading skips the placement and nothing
        // else.
        if (!ARubrique) return;
        PlacerUtilisateurVitrine(base, numero, FParametres->Famille, ARubrique);
    }

    RefPtr<TGestionBaseVitrine> FGestion = Creer<TGestionBaseVitrine>();
    RefPtr<TParametresVitrine> FParametres = Creer<TParametresVitrine>();
    RefPtr<TGestionDroitsFonctionnelsAdmin> FDroits;
};

}  // namespace

TCustomForm* CreerVitrineOngletUtilisateurs(TComponent* AOwner) {
    return CreerVXForm<TFicheVitrineOngletUtilisateurs>(AOwner);
}

}  // namespace vx
