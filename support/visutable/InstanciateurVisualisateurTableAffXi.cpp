/*
 * Opens a viewer window on the in-memory table behind a list, either modally or as a modeless
 * window that the calling panel drives through a face object. The list is checked step by step
 * before a window is built. In the modeless case the window and the face point at each other
 * without owning: whichever is destroyed first clears the other's pointer, so either may go first.
 * Closing through the face cuts both links before the window is deleted.
 */
#include "support/visutable/InstanciateurVisualisateurTableAffXi.h"

#include <memory>

#include "database/tables/IndexComparaison.h"
#include "support/visutable/VXXiOverview.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/lists/InterfaceurListe.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {

namespace {

class TFicheVisuTableAffXi;

// Tells the panel's face when the window goes on its own.
class TXiOverviewSuivi : public TXiOverview {
public:
    using TXiOverview::TXiOverview;
    ~TXiOverviewSuivi() override;
    TFicheVisuTableAffXi* Face = nullptr;
};

// The panel's view of a modeless viewer. The window may go before the
// panel asks (its owner form freed): it then tells this face, which does
// nothing from then on.
class TFicheVisuTableAffXi : public Implements<TObjetInterfacable, IFicheVisuTableAff> {
public:
    explicit TFicheVisuTableAffXi(TXiOverviewSuivi* AFiche) : FFiche(AFiche) {}
    ~TFicheVisuTableAffXi() override {
        // Dropping the face leaves the window open; it is merely unlinked, so that its destructor
        // does not call a face that no longer exists.
        if (FFiche) FFiche->Face = nullptr;
    }

    void Oublier() { FFiche = nullptr; }
    TXiOverview* Fiche() const;

    void AmenerAuPremierPlan() override {
        if (!FFiche) return;
        FFiche->Show();
        FFiche->BringToFront();
    }
    // Key 0, a key without a row in the list and a list without a display index end as article
    // number 0, which is still passed on to the window.
    void SignalerCleSelectionnee(std::uint32_t ACle) override {
        if (!FFiche || !FInterfaceur) return;
        // The key's row in the calling list, then the article at that rank
        // of its display index.
        std::uint32_t numero = 0;
        if (TIndexComparaison_* index = FInterfaceur->GetIndexComparaison())
            if (const std::int32_t ligne = ACle ? FInterfaceur->LigneDeCle(ACle) : 0; ligne > 0)
                numero = index->NumeroDeRang(ligne);
        FFiche->SelectionnerArticle(numero);
    }
    void SetSurFermeture(std::function<void()> ASurFermeture) override {
        if (FFiche) FFiche->SurFermeture = std::move(ASurFermeture);
    }
    // Both links and the closing callback are cleared before the delete, so destroying the window
    // calls neither Oublier nor the panel's SurFermeture. A second call finds FFiche null and does
    // nothing.
    void Liberer() override {
        TXiOverviewSuivi* fiche = FFiche;
        FFiche = nullptr;
        if (!fiche) return;
        fiche->Face = nullptr;
        fiche->SurFermeture = nullptr;
        delete fiche;
    }

    RefPtr<IInterfaceurListe> FInterfaceur;

private:
    TXiOverviewSuivi* FFiche;
};

TXiOverview* TFicheVisuTableAffXi::Fiche() const {
    return FFiche;
}

TXiOverviewSuivi::~TXiOverviewSuivi() {
    if (Face) Face->Oublier();
}

// The window wears the calling list's skin when it has one.
void PrendreSkin(TXiOverview& AFiche, TControl* APanneau) {
    if (auto* habille = dynamic_cast<ISkinnable*>(APanneau))
        if (TVXSkinData* skin = habille->GetVXSkinData()) AFiche.SetVXSkinData(skin);
}

}  // namespace

RefPtr<IFicheVisuTableAff> TInstanciateurVisualisateurTableAffXi::CreerFiche(
    TControl* APanneau, const TRect& ARectEcran, RefPtr<IInterfaceurListe> AInterfaceur,
    RefPtr<IHandlerEventFicheVisuTableAff> AHandler, bool AOption) {
    if (!AInterfaceur) {
        I_MessageSimple::AfficherInformation(kVisuTable_PasInterfaceur, u"");
        return nullptr;
    }
    RefPtr<IGetCustomXi> getXi = Supports<IGetCustomXi>(AInterfaceur.get());
    if (!getXi) {
        I_MessageSimple::AfficherInformation(kVisuTable_PasGetCustomXi, u"");
        return nullptr;
    }
    TCustomXi* xi = getXi->GetCustomXi();
    if (!xi) {
        I_MessageSimple::AfficherInformation(kVisuTable_PasDeXi, u"");
        return nullptr;
    }
    TCustomForm* proprietaire = APanneau ? APanneau->FormeParente() : nullptr;
    if (!proprietaire) proprietaire = FormePrincipale();
    const TPoint position{ARectEcran.Left, ARectEcran.Top};
    // The modal window is destroyed when this block ends, and null is returned because nothing is
    // left to drive: a null result does not by itself mean a refusal.
    if (!AOption) {
        std::unique_ptr<TXiOverview> fiche(
            new TXiOverview(proprietaire, position, xi, AInterfaceur, nullptr, false));
        PrendreSkin(*fiche, APanneau);
        fiche->ShowModal();
        return nullptr;
    }
    auto* fiche = new TXiOverviewSuivi(proprietaire, position, xi, AInterfaceur, AHandler, true);
    RefPtr<TFicheVisuTableAffXi> face(Creer<TFicheVisuTableAffXi>(fiche));
    face->FInterfaceur = AInterfaceur;
    // Linked before Show, so that a window destroyed at a later moment finds the face it has to
    // tell.
    fiche->Face = face.get();
    PrendreSkin(*fiche, APanneau);
    fiche->Show();
    return RefPtr<IFicheVisuTableAff>(face.get());
}

TXiOverview* XiOverviewDe(IFicheVisuTableAff* AFiche) {
    auto* face = dynamic_cast<TFicheVisuTableAffXi*>(AFiche);
    // Null too when the face has outlived its window.
    return face ? face->Fiche() : nullptr;
}

void InscrireVisualisateurTableAff() {
    // A factory already in place is kept, so a second call changes nothing.
    if (!FabriqueVisuTableAff)
        FabriqueVisuTableAff =
            RefPtr<IInstanciateurFicheVisuTableAff>(Creer<TInstanciateurVisualisateurTableAffXi>());
}

}  // namespace vx
