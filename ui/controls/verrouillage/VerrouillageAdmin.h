#pragma once
// The administration lock: owns the inactivity controller and tells its
// subscribers of every lock change. What "locked" means for a server is
// the descendant's business (EstVerrouille, AppliquerVerrouillage,
// ToutEstVerrouille). The automatic lock runs as a deferred treatment
// (TraitementVerrouillageDiffere.h).

#include <cstdint>
#include <vector>

#include "invocation/multiples/InvocateurMultipleMethode.h"
#include "ui/controls/verrouillage/ControleurActiviteUtilisateur.h"
#include "ui/window/Touches.h"

namespace vx {

class TVXFlatBoutonImage;
class TVXPopupMenu;

// The delays offered by the lock button's menu.
struct TypeChoixDelaiVerrouillage {
    std::int32_t Secondes;
    const char16_t* Libelle;
};
const std::vector<TypeChoixDelaiVerrouillage>& ChoixDelaisVerrouillage();

// The icon-font glyphs of the lock button: unlocked (up), locked (down).
inline constexpr std::uint32_t kGlypheBoutonVerrouillage = 61475;
inline constexpr std::uint32_t kGlypheBoutonVerrouillageEnfonce = 61596;

using TEvenementNotificationChangementVerrouillageIU = void(bool AVerrou);
using TInvocateurChangementVerrouillage =
    TObjInvocateurMultiplePtrMethode<TEvenementNotificationChangementVerrouillageIU>;

class IVerrouillageAdministrationAuthentification : public IInterface {
public:
    static constexpr TGUID IID = Guid("{93865882-AA0F-4021-8D62-758556098E53}");
    virtual bool EstVerrouille() = 0;
    // Nothing when the state already is the one asked for.
    virtual void Verrouiller(bool AVerrou) = 0;
    virtual void VerrouillerTout() = 0;
    virtual void ChangerVerrouillage(bool AVerrou) = 0;
    virtual std::int32_t GetDelaiVerrouillage() = 0;
    // Saved, then a new countdown.
    virtual void SetDelaiVerrouillage(std::int32_t ASecondes) = 0;
    virtual void ActiverControleActivite(bool AActif) = 0;
    virtual TDateTime GetEcheanceVerrouillage() = 0;
    virtual void ConfigurerBoutonVerrouillage(TVXFlatBoutonImage* ABouton) = 0;
    // Down exactly when unlocked.
    virtual void ActualiserBoutonVerrouillage(TVXFlatBoutonImage* ABouton) = 0;
    virtual RefPtr<TInvocateurChangementVerrouillage> GetAbonnesVerrouillage() = 0;
};

class TCustomVerrouillageAdmin
    : public Implements<TObjetInterfacable, IVerrouillageAdministrationAuthentification> {
public:
    // Without a controller one is made with the default (or saved) delay.
    TCustomVerrouillageAdmin(IPersistanceParametresApplicatif* APersistance,
                             IControleurActiviteUtilisateur* AControleur = nullptr,
                             THorlogeTicks AHorloge = HorlogeTicksSysteme());
    ~TCustomVerrouillageAdmin() override;
    void AfterConstruction() override;

    void Verrouiller(bool AVerrou) override;
    void VerrouillerTout() override;
    void ChangerVerrouillage(bool AVerrou) override;
    std::int32_t GetDelaiVerrouillage() override { return FControleur->GetDelai(); }
    void SetDelaiVerrouillage(std::int32_t ASecondes) override;
    void ActiverControleActivite(bool AActif) override;
    TDateTime GetEcheanceVerrouillage() override { return FControleur->GetEcheance(); }
    void ConfigurerBoutonVerrouillage(TVXFlatBoutonImage* ABouton) override;
    void ActualiserBoutonVerrouillage(TVXFlatBoutonImage* ABouton) override;
    RefPtr<TInvocateurChangementVerrouillage> GetAbonnesVerrouillage() override { return FAbonnes; }

    IControleurActiviteUtilisateur* Controleur() const { return FControleur.get(); }
    // The menu of delays, nullptr until first opened.
    TVXPopupMenu* MenuDelais() const { return FMenu.get(); }

protected:
    // AToutes: every server, else the current one.
    virtual void AppliquerVerrouillage(bool AVerrou, bool AToutes) = 0;
    virtual bool ToutEstVerrouille() = 0;
    // Shows the menu of delays at the screen point (blocking until closed).
    virtual void AfficherMenuDelais(TVXPopupMenu* AMenu, int X, int Y);

private:
    void SurMouseDownBouton(TVXFlatBoutonImage* ABouton, TMouseButton AButton);
    void ConstruireMenuDelais();
    void SurChoixDelai(std::int32_t ASecondes);

    RefPtr<IPersistanceParametresApplicatif> FPersistance;
    RefPtr<IControleurActiviteUtilisateur> FControleur;
    RefPtr<TVXPopupMenu> FMenu;
    RefPtr<TInvocateurChangementVerrouillage> FAbonnes;
    THorlogeTicks FHorloge;
};

}  // namespace vx
