#include "ui/forms/fiches/PositionFenetre.h"

#include <memory>
#include <typeinfo>

#include "foundation/objects/TObject.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "ui/forms/fiches/VXForm.h"
#include "ui/window/fiches/OrdreFenetres.h"
#include "ui/window/fiches/PlacementFiche.h"

namespace vx {

namespace {

std::unique_ptr<ObjRegistre::TRegistre>& RegistreGlobal() {
    static std::unique_ptr<ObjRegistre::TRegistre> registre;
    return registre;
}

String& ClefGlobale() {
    static String clef;
    return clef;
}

String NomValeur(const TCustomForm& AForm, StringView ASuffixe) {
    return NomClasseDeType(typeid(AForm).name()) + String(ASuffixe);
}

bool LireBooleen(StringView ATexte, bool& AValeur) {
    std::int32_t nombre = 0;
    if (TryStrToInt(ATexte, nombre)) {
        AValeur = nombre != 0;
        return true;
    }
    if (SameText(ATexte, u"True") || SameText(ATexte, u"False")) {
        AValeur = SameText(ATexte, u"True");
        return true;
    }
    return false;
}

std::vector<StringView> Decouper(StringView ATexte) {
    std::vector<StringView> items;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t fin = ATexte.find(u';', debut);
        items.push_back(
            ATexte.substr(debut, fin == StringView::npos ? StringView::npos : fin - debut));
        if (fin == StringView::npos) return items;
        debut = fin + 1;
    }
}

bool Contient(const TRect& AExterieur, const TRect& AInterieur) {
    return AInterieur.Left >= AExterieur.Left && AInterieur.Top >= AExterieur.Top &&
           AInterieur.Right <= AExterieur.Right && AInterieur.Bottom <= AExterieur.Bottom;
}

bool ContientPoint(const TRect& ARect, TPoint APoint) {
    return APoint.X >= ARect.Left && APoint.X < ARect.Right && APoint.Y >= ARect.Top &&
           APoint.Y < ARect.Bottom;
}

}  // namespace

void InitialiserRegistre(IInformationApplication& AInformation) {
    RegistreGlobal() = std::make_unique<ObjRegistre::TRegistre>();
    const TypeVersion version(AInformation.GetVersion(), 2);
    ClefGlobale() =
        u"Software\\Velmont\\" + AInformation.GetNom() + u"\\" + version.EnChaine(u".") + u"\\";
}

void FinaliserRegistre() {
    RegistreGlobal().reset();
    ClefGlobale().clear();
}

ObjRegistre::TRegistre* Registre() {
    return RegistreGlobal().get();
}

const String& ClefApplication() {
    return ClefGlobale();
}

String ClefPositions(std::span<const String> AChemin) {
    String clef = ClefApplication() + u"Windows";
    for (const String& partie : AChemin) clef += u"\\" + partie;
    return clef;
}

String TextePosition(const TRect& ARect, bool AMaximisee) {
    return Format(u"%d;%d;%d;%d;%d",
                  {AMaximisee ? 1 : 0, ARect.Top, ARect.Left, ARect.Bottom, ARect.Right});
}

std::optional<TPositionFenetre> AnalyserPosition(StringView ATexte) {
    const std::vector<StringView> items = Decouper(ATexte);
    if (items.size() != 5) return std::nullopt;
    TPositionFenetre position;
    if (!LireBooleen(items[0], position.Maximisee)) return std::nullopt;
    std::int32_t nombres[4];
    for (std::size_t i = 0; i < 4; ++i)
        if (!TryStrToInt(items[i + 1], nombres[i])) return std::nullopt;
    position.Rect = {nombres[1], nombres[0], nombres[3], nombres[2]};
    return position;
}

void SauvegarderPosition(TCustomForm& AForm, std::span<const String> AChemin, StringView ASuffixe) {
    ObjRegistre::TRegistre* registre = Registre();
    if (!registre) return;
    TRect rect = AForm.BoundsRect();
    bool maximisee = false;
    // A form without a window is not maximised; its value still goes under
    // its own path, the one it is read back from.
    TWindowPlacement placement;
    if (AForm.HandleAllocated() && GetWindowPlacement(AForm.Handle(), placement)) {
        maximisee = placement.Maximise;
        if (maximisee) rect = placement.rcNormalPosition;
    }
    registre->EcrireUserClef(ClefPositions(AChemin), NomValeur(AForm, ASuffixe),
                             TextePosition(rect, maximisee));
}

bool LirePosition(TCustomForm& AForm, std::span<const String> AChemin, StringView ASuffixe,
                  TPositionFenetre& APosition) {
    APosition = {};
    ObjRegistre::TRegistre* registre = Registre();
    if (!registre) return false;
    const String texte = registre->LireUserClef(ClefPositions(AChemin), NomValeur(AForm, ASuffixe));
    if (registre->WasError()) return false;
    std::optional<TPositionFenetre> lue = AnalyserPosition(texte);
    if (!lue) return false;
    APosition = *lue;
    APosition.Moniteur =
        Screen::MonitorFromPoint({APosition.Rect.Left, APosition.Rect.Top}, mdNull);
    return true;
}

void PositionParDefaut(TRect& ARect, const TMonitor& AMoniteur, const TCustomForm& AForm,
                       std::uint8_t AMode) {
    const TRect& zone = AMoniteur.WorkareaRect;
    int largeur = 0, hauteur = 0;
    if (AMode == kModeTailleFiche) {
        largeur = AForm.Width();
        hauteur = AForm.Height();
    } else if (AMode == kModeQuatreCinquiemes) {
        largeur = static_cast<int>(0.8 * zone.Largeur());
        hauteur = static_cast<int>(0.8 * zone.Hauteur());
    } else {
        return;
    }
    const int gauche = AMoniteur.BoundsRect.Left + zone.Largeur() / 2 - largeur / 2;
    const int haut = AMoniteur.BoundsRect.Top + zone.Hauteur() / 2 - hauteur / 2;
    ARect = {gauche, haut, gauche + largeur, haut + hauteur};
}

void RestaurerPosition(TCustomForm& AForm, std::span<const String> AChemin, StringView ASuffixe,
                       std::uint8_t AMode) {
    if (!Registre()) return;
    TPositionFenetre lue;
    if (!LirePosition(AForm, AChemin, ASuffixe, lue)) {
        lue = {};
        TMonitor moniteur = Screen::PrimaryMonitor();
        if (AMode == kModeTailleFiche)
            if (TCustomForm* principale = FormePrincipale())
                moniteur = MoniteurDeFiche(*principale);
        PositionParDefaut(lue.Rect, moniteur, AForm, AMode);
    }
    TWindowPlacement placement;
    if (!GetWindowPlacement(AForm.Handle(), placement)) return;
    TRect r = lue.Rect;
    const TRect bureau = Screen::DesktopRect();
    TMonitor moniteur;
    if (ContientPoint(bureau, {r.Left, r.Top})) {
        moniteur = Screen::MonitorFromPoint({r.Left, r.Top}).value_or(Screen::PrimaryMonitor());
    } else {
        moniteur = Screen::PrimaryMonitor();
        const TRect& zone = moniteur.WorkareaRect;
        r = {zone.Left, zone.Top, zone.Left + r.Largeur(), zone.Top + r.Hauteur()};
    }
    if (!Contient(bureau, r)) PositionParDefaut(r, moniteur, AForm, AMode);
    // A form not shown yet keeps that place at its first show, rather than
    // being centred on the form in front.
    if (auto* fiche = dynamic_cast<TVXCustomForm*>(&AForm))
        fiche->SetPositionEcran({r.Left, r.Top});
    placement.rcNormalPosition = r;
    placement.Maximise = lue.Maximisee;
    SetWindowPlacement(AForm.Handle(), placement);
}

}  // namespace vx
