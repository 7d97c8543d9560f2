#pragma once
// The tab "Déléguer l'authentification" of an administered web server: the
// server's delegation configurations grouped by protocol (add, edit,
// delete, switch on and off), and for every web space the protocol that
// signs its users in. Everything lives on the server: the frame reads the
// entity's delegations extension and every command goes through it, then
// the frame shows the extension's fresh reading.
//
// TFrameASDelegationAuthentification works on rows of login modes or web
// spaces and leaves their captions and one rule to its variants;
// TFrameDelegationAuthentificationHttpOV is the web server's, with the
// eight spaces of its web server. The tab's factory
// TInstanciateurFrameASDelegationAuthentificationHttpOV is registered by
// InscrireFrameDelegationServeurHttp (app start-up).
//
// While the server is published only the edit windows open (read-only);
// the other commands say why they refuse. The configurations list draws a
// protocol row bold with a "+" when one more configuration may be added,
// a configuration row with its name and a settings glyph; a click on
// "Actif" of a protocol row adds, on its name folds or unfolds it; on a
// configuration row "Actif" switches it, its name opens its window.
//
// UI thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "console/onglets/InstanciateurFrameAS.h"
#include "console/serveurhttp/delegation/GestionASDelegationsAuthentification.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/controls/conteneurs/Cadre.h"

namespace vx {

class IAttente;
class IGestionCacheImages;
class IMonsieurFiche;
class TGestionASPublicationServeurHttp;
class TInterfaceurListe;
class TVXGroupBox;
class TVXLabel;
class TVXSkinListe;

VX_RESOURCESTRING(FrameAS_DelegationAuthentification_RS_Protocole_S, u"Protocole %s");
VX_RESOURCESTRING(FrameAS_DelegationAuthentification_RS_TitreFenetre_S,
                  u"Définir une délégation %0:s");
VX_RESOURCESTRING(FrameAS_DelegationAuthentification_RS_CommandeIndisponible,
                  u"Cette commande n'est pas disponible si le serveur est publié.");
VX_RESOURCESTRING(FrameAS_DelegationAuthentification_RS_ConfirmerSuppression_S,
                  u"Confirmez-vous la suppression des paramètres de délégation \"%s\"?");
VX_RESOURCESTRING(FrameAS_DelegationAuthentification_RS_HintConfigurer, u"Configurer le protocole");
VX_RESOURCESTRING(FrameAS_DelegationAuthentification_RS_Actif, u"Actif");
VX_RESOURCESTRING(FrameAS_DelegationAuthentification_RS_NomDelegation, u"Nom délégation");
VX_RESOURCESTRING(FrameAS_DelegationAuthentification_RS_ModeDeConnexion, u"Mode de connexion");
VX_RESOURCESTRING(FrameAS_DelegationAuthentification_RS_Aucune, u"Aucune");
VX_RESOURCESTRING(FrameAS_DelegationAuthentification_RS_GroupeDelegation,
                  u"Délégation d'authentification");
VX_RESOURCESTRING(FrameAS_DelegationAuthentification_RS_GestionDelegations,
                  u"Gestion des délégations");
VX_RESOURCESTRING(FrameAS_DelegationAuthentification_RS_ChoixModeConnexion,
                  u"Choix de la délégation en fonction du mode de connexion");
VX_RESOURCESTRING(FrameDelegationAuthentificationHttpOV_RS_Espaces, u"Espaces");
VX_RESOURCESTRING(FrameDelegationAuthentificationHttpOV_RS_ChoixEspace,
                  u"Choix de la délégation en fonction de l'espace");
VX_RESOURCESTRING(FrameDelegationAuthentificationHttpOV_RS_Titre,
                  u"Les paramètres de délégations sont partagés entre le contrôleur ORVANNE et "
                  u"tous les ORVANNE.net.");
VX_RESOURCESTRING(FrameDelegationAuthentificationHttpOV_RS_Explication,
                  u"Cochez celle(s) à activer sur cet ORVANNE.net afin de définir la délégation "
                  u"de chaque espace.");

// The settings glyph of a configuration row and the add glyph of a
// protocol row (icon font).
inline constexpr char16_t kGlypheParametresDelegation = 0xF013;
inline constexpr char16_t kGlypheAjoutDelegation = 0xF067;

// One row of the assignment list.
struct TypeAffDelegationParEspace {
    String NomEspace;
    TypeDelegationAuthentification TypeDelegation = daAucune;
    bool EstUnEspace = false;
    TypeModeDeLogin ModeDeLogin{};
    TypeOrdinalEspace Espace = 0;
};

// One row of the configurations list: a protocol row (FNumeroPere 0) or
// a configuration row under it.
struct TypeAffParametreDelegation {
    std::int32_t FChampTri = 0;
    bool FAjoutPossible = false;
    bool FVisible = true;
    std::uint32_t FNumeroPere = 0;
    bool FEstDeploye = false;
    TypeDelegationAuthentification FProtocole = daAucune;
    String FNom;
    std::int32_t FIndice = 0;

    bool EstProtocole() const { return FNumeroPere == 0; }
    // "Protocole CAS", ...
    String StrProtocole() const;
};

// The rows of the configurations list, as a two-level tree: protocol
// rows ordered by their titles, each followed (when unfolded) by its
// configurations ordered by name, both in the user's locale with case.
// Rows are numbered from 1 in the order they were added.
class TTableAffParametreDelegation {
public:
    void Vider();
    std::uint32_t Ajouter(const TypeAffParametreDelegation& ALigne);
    TypeAffParametreDelegation& Ligne(std::uint32_t ANumero);
    const TypeAffParametreDelegation& Ligne(std::uint32_t ANumero) const;
    std::uint32_t NombreLignes() const { return static_cast<std::uint32_t>(FLignes.size()); }
    // The numbers of the rows shown, in their order.
    const std::vector<std::uint32_t>& LignesAffichees() const { return FAffichees; }
    // False for a number that is not a row.
    bool ModifierDeploiement(std::uint32_t ANumero, bool ADeploye);
    void ModifierDeploiementTous(bool ADeploye);
    bool EstToutDeploye() const;

private:
    void Trier();
    std::vector<TypeAffParametreDelegation> FLignes;
    std::vector<std::uint32_t> FAffichees;
};

class TFrameASDelegationAuthentification : public TVXSkinFrame, public IActualisable {
public:
    TFrameASDelegationAuthentification(TComponent* AOwner, TGestionServeurAdministre* AEntite,
                                       IAttente* AAttente, IMonsieurFiche* AMonsieurFiche,
                                       IGestionCacheImages* ACacheImages,
                                       std::vector<TypeModeDeLogin> AModesDeLogin,
                                       std::vector<TypeOrdinalEspace> AEspaces,
                                       const String& ATitreExplication, const String& AExplication);
    ~TFrameASDelegationAuthentification() override;

    // IActualisable: the extension's reading shown again.
    void Actualiser() override;
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

    // The commands, by the number of a configurations row (LignesAffichees)
    // or the index of an assignment row.
    void ClicActif(std::uint32_t ANumero);
    void AjouterConfiguration(std::uint32_t ANumero);
    void ModifierConfiguration(std::uint32_t ANumero);
    void SupprimerConfiguration(std::uint32_t ANumero);
    void BasculerDeploiement(std::uint32_t ANumero);
    // A click on the assignment cell of row AIndice, column of AProtocole
    // (daAucune: "Aucune"); nothing when the cell is not available.
    void ChoisirDelegation(std::size_t AIndice, TypeDelegationAuthentification AProtocole);
    bool CelluleDisponible(std::size_t AIndice, TypeDelegationAuthentification AProtocole) const;

    const TTableAffParametreDelegation& Table() const { return FTable; }
    const std::vector<TypeAffDelegationParEspace>& Affectations() const { return FAffectations; }
    // The protocols with a column, in column order (daAucune last).
    const std::vector<TypeDelegationAuthentification>& ColonnesProtocoles() const {
        return FColonnes;
    }
    TGestionASDelegationsAuthentification* Extension() const { return FExtension; }
    // The window title of a creation from protocol row ANumero.
    String TitreAjout(std::uint32_t ANumero) const;
    IGestionCacheImages* CacheImages() const { return FCacheImages.get(); }

    TVXGroupBox* grpDelegations = nullptr;
    TVXLabel* LabelExplication = nullptr;
    TVXSkinListe* ListeParametresDelegations = nullptr;
    TVXLabel* LabelModeLoginEspaces = nullptr;
    TVXSkinListe* ListeAffectations = nullptr;

protected:
    // The steps of the construction that call the variant's operations;
    // the most derived constructor runs it.
    void Construire();

    virtual void AppliquerReglesAffectations() {}
    virtual void InitialiserLibelles();
    virtual bool EstPublie() = 0;
    virtual String GetTitreColonneAffectations();
    virtual String GetLibelleModeDeLogin(TypeModeDeLogin AMode) = 0;
    virtual String GetLibelleEspace(TypeOrdinalEspace AEspace) = 0;

    std::vector<TypeAffDelegationParEspace> FAffectations;

private:
    bool Refuser();
    String TitreFenetre(const TypeAffParametreDelegation& ALigne) const;
    bool OuvrirFenetreParametres(IFournisseurInformationDelegation* AFournisseur,
                                 const String& ATitre);
    void CreerDelegation(TypeDelegationAuthentification AProtocole, const String& ATitre);
    void ModifierDelegation(IFournisseurInformationDelegation* AFournisseur, const String& ATitre);
    void EnregistrerAffectations();
    bool ProtocoleOffert(TypeDelegationAuthentification AProtocole) const;
    const TypeGestionParametreDelegationAuth* Configuration(std::uint32_t ANumero) const;

    TGestionServeurAdministre* FEntite;
    TGestionASDelegationsAuthentification* FExtension;
    RefPtr<IAttente> FAttente;
    RefPtr<IMonsieurFiche> FMonsieurFiche;
    RefPtr<IGestionCacheImages> FCacheImages;
    std::vector<TypeModeDeLogin> FModesDeLogin;
    std::vector<TypeOrdinalEspace> FEspaces;
    String FTitreExplication;
    String FExplication;
    TTableAffParametreDelegation FTable;
    std::vector<TypeDelegationAuthentification> FColonnes;
    RefPtr<TInterfaceurListe> FSourceParametres;
    RefPtr<TInterfaceurListe> FSourceAffectations;
    bool FEstPublie = false;
    bool FConstruit = false;
    // Expires with the frame: a window or a box runs a loop of its own, in
    // which the tab may be closed; nothing of the frame is touched then.
    std::shared_ptr<bool> FVie = std::make_shared<bool>(true);
};

class TFrameDelegationAuthentificationHttpOV : public TFrameASDelegationAuthentification {
public:
    TFrameDelegationAuthentificationHttpOV(TComponent* AOwner, TGestionServeurAdministre* AEntite,
                                           IAttente* AAttente, IMonsieurFiche* AMonsieurFiche,
                                           IGestionCacheImages* ACacheImages);

    // The web server's spaces, in their rows' order.
    static const std::vector<TypeOrdinalEspace>& EspacesServeurHttp();

protected:
    void AppliquerReglesAffectations() override;
    void InitialiserLibelles() override;
    bool EstPublie() override;
    String GetTitreColonneAffectations() override;
    String GetLibelleModeDeLogin(TypeModeDeLogin) override { return {}; }
    String GetLibelleEspace(TypeOrdinalEspace AEspace) override;

private:
    TGestionASPublicationServeurHttp* FPublication;
};

class TInstanciateurFrameASDelegationAuthentificationHttpOV : public TInstanciateurFrameAS {
public:
    TInstanciateurFrameASDelegationAuthentificationHttpOV(TGestionServeurAdministre* AEntite,
                                                          IAttente* AAttente,
                                                          IMonsieurFiche* AMonsieurFiche,
                                                          IGestionCacheImages* ACacheImages);
    std::unique_ptr<TControl> CreerFrame(TComponent* AOwner) override;

private:
    RefPtr<IAttente> FAttente;
    RefPtr<IMonsieurFiche> FMonsieurFiche;
    RefPtr<IGestionCacheImages> FCacheImages;
};

// The tab's factory in the web server's table of tabs.
void InscrireFrameDelegationServeurHttp();

}  // namespace vx
