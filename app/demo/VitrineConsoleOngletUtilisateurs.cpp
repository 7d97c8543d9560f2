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

constexpr int kLargeur = 820;
constexpr int kHauteur = 420;

// Grouped by the showcase's family.
class TParametresVitrine
    : public Implements<TObjetInterfacable, IGestionParamsAffListeUtilisateurs> {
public:
    std::uint32_t GetNumeroFamilleCumul() override { return Famille; }
    void SetNumeroFamilleCumul(std::uint32_t ANumero) override { Famille = ANumero; }
    std::uint32_t GetNumeroFamilleCourante() override { return Famille; }
    void SetNumeroFamilleCourante(std::uint32_t) override {}
    bool GetAffichageParCumul() override { return Groupe; }
    void SetAffichageParCumul(bool AValeur) override { Groupe = AValeur; }
    std::uint32_t Famille = 0;
    bool Groupe = true;
};

class TFicheVitrineOngletUtilisateurs : public TVXSkinForm {
public:
    explicit TFicheVitrineOngletUtilisateurs(TComponent* AOwner)
        : TVXSkinForm(AOwner, u"Utilisateurs du réseau", 1) {
        BorderStyle = bsDialog;
        SetClientSize(kLargeur, kHauteur);
        Remplir();
        FDroits =
            Creer<TGestionDroitsFonctionnelsAdmin>(RefPtr<IGestionBaseUtilisateurs>(FGestion));
        auto* cadre = CreerCadre<TFicheOVUtilisateurs>(
            this, RefPtr<IGestionBaseUtilisateurs>(FGestion),
            RefPtr<IGestionDroitsFonctionnelsAdmin>(FDroits),
            RefPtr<IGestionParamsAffListeUtilisateurs>(FParametres), kPagesUtilisateursControleur,
            0, nullptr, nullptr, 0);
        cadre->SetParent(this);
    }

private:
    void Remplir() {
        TBaseXiUTI& base = *FGestion->GetBaseUTI();
        base.SetBaseChargee(true);
        TypeFamilleBU f;
        f.GUID = NouveauGuid();
        f.Nom = u"Services";
        f.GenresFamilles = {GFBU_Utilisateur};
        FParametres->Famille = base.FamilleBU->CreerArticleCS(f);
        std::uint32_t rubriques[2] = {};
        const char16_t* noms[2] = {u"Scolarité", u"Direction"};
        for (int i = 0; i < 2; ++i) {
            TypeSousFamilleBU s;
            s.GUID = NouveauGuid();
            s.Nom = noms[i];
            s.NumeroFamille = FParametres->Famille;
            rubriques[i] = base.SousFamilleBU->CreerArticleCS(s);
        }
        Utilisateur(u"M.", u"Superviseur", u"", kLoginSuperviseur, {FU_SuperAdministrateur}, 0);
        Utilisateur(u"Mme", u"Martin", u"Élise", u"emartin",
                    {FU_SuperAdministrateur, FU_AdminBasePotentiel}, rubriques[1]);
        Utilisateur(u"M.", u"Bernard", u"Hugo", u"hbernard", {FU_AdminBasePotentiel}, rubriques[0]);
        Utilisateur(u"Mme", u"Petit", u"Anaïs", u"apetit", {FU_UtilisateurBase}, rubriques[0]);
    }
    void Utilisateur(const String& ACivilite, const String& ANom, const String& APrenom,
                     const String& ALogin, const TypeFonctionsUtilisateur& AFonctions,
                     std::uint32_t ARubrique) {
        TBaseXiUTI& base = *FGestion->GetBaseUTI();
        TypeUtilisateur u;
        base.Utilisateur->RemplirValeursParDefaut(u);
        u.Civilite = ACivilite;
        u.Nom = ANom;
        u.Prenom = APrenom;
        u.SecretAuthentification.Login = TypeLoginChiffre::Create(ALogin);
        u.FonctionsUtilisateur = AFonctions;
        const std::uint32_t numero = base.Utilisateur->CreerArticleCS(u);
        if (!ARubrique) return;
        TypeRelationFamilleBU r;
        r.GenreElement = GFBU_Utilisateur;
        r.NumeroElement = numero;
        r.NumeroFamille = FParametres->Famille;
        r.NumeroSousFamille = ARubrique;
        base.RelationFamilleBU->CreerArticleCS(r);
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
