// The console's menus as a user sees them: the "Configuration" menu of a
// local server for a user without administrator rights (the shield on the
// Windows administration), and a "Fichier" menu into which the displayed
// entity's banner declared its commands (one needing administrator rights)
// and a sub-menu.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "app/demo/EntiteLocaleVitrine.h"
#include "app/demo/VitrineConsole.h"
#include "console/menus/BouclierElevation.h"
#include "console/menus/GestionMenuConfigurationAdminServeur.h"
#include "console/menus/MenusDeclares.h"
#include "foundation/text/Utf.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/window/Canvas.h"
#include "ui/window/Dpi.h"
#include "ui/window/controles/Controle.h"
#include "ui/window/ecrans/PolicesSysteme.h"

namespace vx {

namespace {

// A local server, shown.
class TEntiteVitrine : public TEntiteLocaleVitrine {
public:
    TEntiteVitrine() : TEntiteLocaleVitrine(nullptr, u"", u"", u"Serveur du lycée") {}
};

constexpr int kMarge = 8;
constexpr int kEspaceMenus = 18;

// A menu strip with one of its menus open under its caption: the menu's
// picture is the one the menus draw when they open.
class TApercuMenu : public TGraphicControl {
public:
    TApercuMenu(TComponent* AOwner, RefPtr<TMenuItem> APrincipal, int AOuvert)
        : TGraphicControl(AOwner), FPrincipal(std::move(APrincipal)), FOuvert(AOuvert) {
        const TFont police = PoliceMenuSysteme();
        FImage = ImageMenuOuvert(*FPrincipal->Items(FOuvert), police);
    }
    // The strip's height, and where each caption starts.
    void Disposer(TCanvas& ACanvas) {
        ACanvas.Font = PoliceMenuSysteme();
        FHauteurBarre = ACanvas.TextHeight(u"Fichier") + 2 * kMarge;
        FPositions.clear();
        int x = kMarge;
        for (int k = 0; k < FPrincipal->Count(); ++k) {
            FPositions.push_back(x);
            x += ACanvas.TextWidth(FPrincipal->Items(k)->Caption) + kEspaceMenus;
        }
        FLargeurBarre = x;
    }
    TSize Taille() const {
        const QSizeF image = FImage.deviceIndependentSize();
        const int debut = FPositions.empty() ? 0 : FPositions[static_cast<std::size_t>(FOuvert)];
        return {std::max(FLargeurBarre, debut + static_cast<int>(image.width()) + kMarge),
                FHauteurBarre + static_cast<int>(image.height()) + kMarge};
    }

protected:
    void Paint() override {
        TCanvas& c = *Canvas();
        Disposer(c);
        const TRect tout = ClientRect();
        c.Brush.Color = clWhite;
        c.FillRect(tout);
        c.Brush.Color = clBtnFace;
        c.FillRect({0, 0, tout.Right, FHauteurBarre});
        for (int k = 0; k < FPrincipal->Count(); ++k) {
            const int x = FPositions[static_cast<std::size_t>(k)];
            const String& caption = FPrincipal->Items(k)->Caption;
            if (k == FOuvert) {
                c.Brush.Color = clHighlight;
                c.FillRect(
                    {x - kMarge / 2, 2, x + c.TextWidth(caption) + kMarge / 2, FHauteurBarre - 2});
                c.Font.SetColor(clHighlightText);
            } else {
                c.Font.SetColor(clMenuText);
            }
            c.Brush.Style = bsClear;
            c.TextOut(x, kMarge, caption);
            c.Brush.Style = bsSolid;
        }
        if (FImage.isNull()) return;
        const QSizeF taille = FImage.deviceIndependentSize();
        const int x = FPositions[static_cast<std::size_t>(FOuvert)] - kMarge / 2;
        c.DessinerImage({x, FHauteurBarre, x + static_cast<int>(taille.width()),
                         FHauteurBarre + static_cast<int>(taille.height())},
                        FImage, {0, 0, FImage.width(), FImage.height()}, 255);
    }

private:
    RefPtr<TMenuItem> FPrincipal;
    int FOuvert;
    QImage FImage;
    int FHauteurBarre = 0;
    int FLargeurBarre = 0;
    std::vector<int> FPositions;
};

// The window around the strip, sized to it.
class TFicheApercuMenu : public TVXSkinForm {
public:
    TFicheApercuMenu(TComponent* AOwner, StringView ACaption, RefPtr<TMenuItem> APrincipal,
                     int AOuvert)
        : TVXSkinForm(AOwner, ACaption, 1) {
        FApercu = new TApercuMenu(this, std::move(APrincipal), AOuvert);
        FApercu->SetParent(this);
        TBitmap mesure;
        mesure.SetSize(1, 1);
        FApercu->Disposer(mesure.Canvas());
        // Measured at the screen's resolution; the window is designed at
        // 96 DPI and scaled when it shows.
        const TSize taille = FApercu->Taille();
        SetClientSize(MulDiv(taille.cx, 96, DpiCourant()), MulDiv(taille.cy, 96, DpiCourant()));
        FApercu->SetAlign(alClient);
    }
    ~TFicheApercuMenu() override {
        // The menu items go before the managers that filled them.
        FGestion.reset();
        FMenus.reset();
    }
    std::unique_ptr<TGestionMenuConfigurationAdminServeur> FGestion;
    std::unique_ptr<TMenusDeclares> FMenus;
    std::vector<RefPtr<TAction>> FActions;

private:
    TApercuMenu* FApercu = nullptr;
};

// The main menu's fixed items.
RefPtr<TMenuItem> MenuPrincipal() {
    RefPtr<TMenuItem> principal(Creer<TMenuItem>());
    RefPtr<TMenuItem> fichier = NouvelElementMenu(u"Fichier");
    fichier->Add(NouvelElementMenu(u"-"));
    fichier->Add(NouvelElementMenu(u"Ajouter un serveur", [](TMenuItem*) {}));
    fichier->Add(NouvelElementMenu(u"-"));
    fichier->Add(NouvelElementMenu(u"Quitter", [](TMenuItem*) {}));
    principal->Add(fichier);
    principal->Add(NouvelElementMenu(u"Configuration"));
    return principal;
}

RefPtr<TAction> ActionVitrine(const char16_t* ACaption) {
    RefPtr<TAction> action(Creer<TAction>(String(ACaption)));
    action->OnExecute = [](TAction*) {};
    return action;
}

}  // namespace

TCustomForm* CreerVitrineMenuConfiguration(TComponent* AOwner) {
    ChargerPoliceOrnafont();
    RefPtr<TMenuItem> principal = MenuPrincipal();
    auto gestion = std::make_unique<TGestionMenuConfigurationAdminServeur>(
        nullptr, RefPtr<TEntiteAdministrable>(Creer<TEntiteVitrine>()), nullptr, nullptr, false);
    gestion->SetOptionsConfigAdminWindows({cawServeurHttp, cawServices});
    gestion->Action_APropos->OnExecute = [](TAction*) {};
    gestion->SetMenuRacine(principal->Items(1));
    auto* fiche = CreerVXForm<TFicheApercuMenu>(AOwner, u"Menu Configuration", principal, 1);
    fiche->FGestion = std::move(gestion);
    return fiche;
}

TCustomForm* CreerVitrineMenusDeclares(TComponent* AOwner) {
    ChargerPoliceOrnafont();
    RefPtr<TMenuItem> principal = MenuPrincipal();
    auto menus = std::make_unique<TMenusDeclares>(principal.get());
    menus->SetBouclier(ImageBouclierElevation());
    std::vector<RefPtr<TAction>> actions = {ActionVitrine(u"Se connecter"),
                                            ActionVitrine(u"Modifier le mot de passe..."),
                                            ActionVitrine(u"Réinstaller le service")};
    // The banner's commands in a group of their own, after the window's.
    for (const RefPtr<TAction>& action : actions) action->GroupIndex = 1;
    menus->AjouterMenus(
        0, {UtilitairesAffichageAdminServeur::CreerInfosMenus(
                {u"Fichier"}, {}, {}, {actions[0], actions[2]}, {{OFM_Break}, {OFM_Elevation}}),
            UtilitairesAffichageAdminServeur::CreerInfosMenus({u"Fichier", u"Utilitaires"}, {},
                                                              {0, 1}, {actions[1]}, {})});
    auto* fiche =
        CreerVXForm<TFicheApercuMenu>(AOwner, u"Menus déclarés par l'entité", principal, 0);
    fiche->FMenus = std::move(menus);
    fiche->FActions = std::move(actions);
    return fiche;
}

}  // namespace vx
