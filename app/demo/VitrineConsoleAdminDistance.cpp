// The remote administration tab as the showcase shows it: consoles
// accepted on port 8292 from two blocks, and accepted from no block at all
// (the red warning). The settings are those of a service of the showcase's
// own, which the showcase's server offers in place of a real server's.

#include <memory>

#include "app/demo/ServeurVitrine.h"
#include "app/demo/VitrineConsole.h"
#include "console/admindistance/FrameAdministrationADistance.h"
#include "console/admindistance/GestionASAdministrationADistance.h"
#include "transport/reseau/AdresseIp.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

namespace {

// The settings a server would answer.
class TServiceVitrine : public Implements<TObjetInterfacable, IServiceASAdministrationDistance> {
public:
    void InitialiserParametres() override {}
    void GetParametresAdministration(TypeParametresAdministrationDistance& AParametres,
                                     TypePlagesIp& APlages, String& AMessage) override {
        AParametres = Parametres;
        APlages = Plages;
        AMessage.clear();
    }
    void SetParametresAdministration(bool, const String&, std::uint16_t) override {}
    void AffecterPlagesIpAutorisees(const TypePlagesIp&) override {}

    TypeParametresAdministrationDistance Parametres{true, u"", 8292};
    TypePlagesIp Plages;
};

// A server in service that offers only that service.
class TServeurVitrineAdminDistance : public TServeurVitrine {
public:
    explicit TServeurVitrineAdminDistance(RefPtr<TServiceVitrine> AService)
        : FService(std::move(AService)) {
        EtatVitrine = kEtatServeurEnService;
        SetEstLocal(true);
    }

    bool VerifierAuthentification() override { return true; }
    bool ServiceRecense(const TGUID& AGuid) override {
        return AGuid == IServiceASAdministrationDistance::IID;
    }
    bool TryGetServiceDeGuid(const TGUID& AGuid, RefPtr<IInterface>& AService) override {
        if (!ServiceRecense(AGuid)) return false;
        AService =
            RefPtr<IInterface>(static_cast<IServiceASAdministrationDistance*>(FService.get()));
        return true;
    }

private:
    RefPtr<TServiceVitrine> FService;
};

// The window holds the server its tab shows, and lets the tab go first.
class TFicheVitrineAdminDistance : public TVXSkinForm {
public:
    TFicheVitrineAdminDistance(TComponent* AOwner, const TypePlagesIp& APlages)
        : TVXSkinForm(AOwner, ChargerChaineRessource(FrameAdministrationADistance_RS_Onglet), 1) {
        RefPtr<TServiceVitrine> service = Creer<TServiceVitrine>();
        service->Plages = APlages;
        FServeur = Creer<TServeurVitrineAdminDistance>(service);
        TGestionASAdministrationADistance::De(FServeur.get())->Actualiser();
        BorderStyle = bsDialog;
        FCadre = CreerCadre<TFrameAdministrationADistance>(this, FServeur.get());
        SetClientSize(FCadre->Width(), FCadre->Height());
        FCadre->SetParent(this);
        FCadre->SetAlign(alClient);
    }
    ~TFicheVitrineAdminDistance() override { delete FCadre; }

private:
    RefPtr<TServeurVitrineAdminDistance> FServeur;
    TFrameAdministrationADistance* FCadre = nullptr;
};

TypePlageIpv4 Plage(const char16_t* ADebut, const char16_t* AFin) {
    TypePlageIpv4 p{};
    AdresseIp::ChaineEnIpv4(ADebut, p.Debut);
    AdresseIp::ChaineEnIpv4(AFin, p.Fin);
    return p;
}

}  // namespace

TCustomForm* CreerVitrineAdministrationADistance(TComponent* AOwner) {
    TypePlagesIp plages;
    plages.PlagesIpv4 = {Plage(u"10.0.0.0", u"10.0.0.255"),
                         Plage(u"192.168.1.0", u"192.168.1.127")};
    return CreerVXForm<TFicheVitrineAdminDistance>(AOwner, plages);
}

TCustomForm* CreerVitrineAdministrationADistanceSansBloc(TComponent* AOwner) {
    return CreerVXForm<TFicheVitrineAdminDistance>(AOwner, TypePlagesIp{});
}

}  // namespace vx
