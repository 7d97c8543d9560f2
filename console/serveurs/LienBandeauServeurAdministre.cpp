/*
 * Subscribes a counted relay to a server entity and passes its notices on to callbacks supplied by
 * the banner. The link's constructor makes the registrations; its destructor undoes them, then
 * empties the relay. A separate function keeps a separator panel in step with the frame's skin.
 */
#include "console/serveurs/LienBandeauServeurAdministre.h"

#include "ui/controls/conteneurs/Cadre.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/skin/SkinData.h"

namespace vx {

class TLienBandeauServeurAdministre::TRelais
    : public Implements<TObjetInterfacable, IAbonneGestionServeurAdministre> {
public:
    explicit TRelais(TypeReactions AReactions) : FReactions(std::move(AReactions)) {}
    void SurSignalement(const RefPtr<IGestionServeurAdministre>&) override {
        // An empty std::function throws when called, so a reaction left out is tested for first.
        if (FActif && FReactions.SurSignalement) FReactions.SurSignalement();
    }
    void SurChangementEtat(const RefPtr<IGestionServeurAdministre>&) override {
        if (FActif && FReactions.SurChangementEtat) FReactions.SurChangementEtat();
    }
    void SurModificationLibelles(const RefPtr<IGestionServeurAdministre>&) override {}
    // The entity may still hold the relay (a notice under way): it then
    // reaches nothing.
    void Detacher() {
        FActif = false;
        FReactions = {};
    }

private:
    TypeReactions FReactions;
    bool FActif = true;
};

TLienBandeauServeurAdministre::TLienBandeauServeurAdministre(TGestionServeurAdministre& AEntite,
                                                             IActualisable* AActualisable,
                                                             TypeReactions AReactions)
    : FEntite(AEntite),
      FActualisable(AActualisable),
      FRelais(Creer<TRelais>(std::move(AReactions))) {
    TInvocateurMultiple<IAbonneGestionServeurAdministre>(
        FEntite.GetAbonnesGestionServeurAdministre())
        .Abonner(FRelais.get());
    if (FActualisable) FEntite.AjouterActualisable(FActualisable, false);
}

TLienBandeauServeurAdministre::~TLienBandeauServeurAdministre() {
    // Mirrors the constructor, with the same null test and the same false flag. The relay is
    // emptied last, so a notice that still reaches it afterwards finds FActif false and does
    // nothing.
    if (FActualisable) FEntite.EnleverActualisable(FActualisable, false);
    TInvocateurMultiple<IAbonneGestionServeurAdministre>(
        FEntite.GetAbonnesGestionServeurAdministre())
        .Desabonner(FRelais.get());
    FRelais->Detacher();
}

void LierCouleurSeparationAuSkin(TVXSkinFrame& ACadre, TVXSkinPanel& ASeparation,
                                 TVXSkinData* ASkin) {
    TVXSkinPanel* separation = &ASeparation;
    // The handler keeps the panel's address, so the panel must live as long as the handler can be
    // called. Null skin data leaves the colour unchanged.
    ACadre.OnPostInitSkinData = [separation](TVXSkinData* ADonnees) {
        if (ADonnees) separation->SetColor(ADonnees->JeuCouleurs().CouleurFoncee);
    };
    if (ASkin) ASeparation.SetColor(ASkin->JeuCouleurs().CouleurFoncee);
}

}  // namespace vx
