#include "ui/window/systeme/SystemeFenetresQt.h"

#include <cxxabi.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/text/Utf.h"
#include "ui/window/Fenetres.h"
#include "ui/window/ListesSurgissantes.h"
#include "ui/window/bulles/Bulles.h"
#include "ui/window/bulles/BullesControles.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/fiches/OrdreFenetres.h"
#include "ui/window/glisser/Glisser.h"
#include "ui/window/menus/Menus.h"
#include "ui/window/systeme/StyleApplication.h"

namespace vx {

namespace {

TCustomForm*& Principale() {
    static TCustomForm* fiche = nullptr;
    return fiche;
}

std::function<bool()>& SortieSaisie() {
    static std::function<bool()> sortie;
    return sortie;
}

// Windows that are not forms get numbers of their own, apart from the
// forms' (which count up from 1).
constexpr THandleFenetre kPremierNumeroEtranger = 0x80000000u;
const char* const kProprieteNumero = "vxNumeroFenetre";

THandleFenetre NumeroEtranger(QWidget* AWidget) {
    static THandleFenetre suivant = kPremierNumeroEtranger;
    const QVariant numero = AWidget->property(kProprieteNumero);
    if (numero.isValid()) return numero.value<quintptr>();
    AWidget->setProperty(kProprieteNumero, QVariant::fromValue<quintptr>(suivant));
    return suivant++;
}

TCustomForm* FicheDeWidget(const QWidget* AWidget) {
    return dynamic_cast<TCustomForm*>(TWinControl::ControleDeWidget(AWidget));
}

TCustomForm* FicheDeNumero(THandleFenetre ANumero) {
    if (ANumero == 0 || ANumero >= kPremierNumeroEtranger) return nullptr;
    IFenetreInscrite* fenetre = TrouverFenetre(static_cast<HWND>(ANumero));
    return fenetre ? FicheDeWidget(fenetre->WidgetFenetre()) : nullptr;
}

THandleFenetre NumeroFiche(TCustomForm* AFiche) {
    return AFiche && AFiche->HandleAllocated() ? AFiche->Handle() : 0;
}

// The C++ class without its namespace: "TForm".
String NomClasse(const std::type_info& AType) {
    int etat = 0;
    std::unique_ptr<char, void (*)(void*)> nom(
        abi::__cxa_demangle(AType.name(), nullptr, nullptr, &etat), std::free);
    std::string texte = etat == 0 && nom ? nom.get() : AType.name();
    if (const auto fin = texte.rfind("::"); fin != std::string::npos) texte.erase(0, fin + 2);
    return Utf8VersUtf16(texte);
}

// A form of the program. Through its window: once gone, it answers as a
// hidden window that does nothing.
class TFenetreFiche : public Implements<TObjetInterfacable, IFenetre> {
public:
    explicit TFenetreFiche(TCustomForm* AFiche)
        : FWidget(AFiche->Widget()), FNumero(NumeroFiche(AFiche)) {}

    THandleFenetre GetHandle() override { return FNumero; }
    String GetNomClasse() override {
        TCustomForm* f = Fiche();
        return f ? NomClasse(typeid(*f)) : String();
    }
    String GetTitre() override {
        TCustomForm* f = Fiche();
        return f ? f->Caption() : String();
    }
    bool EstFiche() override { return true; }
    bool AUnParent() override {
        TCustomForm* f = Fiche();
        return f && f->Parent() != nullptr;
    }
    bool EstVisible() override { return FWidget && FWidget->isVisible(); }
    bool GetVisibleDeclare() override {
        TCustomForm* f = Fiche();
        return f && f->Visible();
    }
    void SetVisibleDeclare(bool AVisible) override {
        if (TCustomForm* f = Fiche()) f->SetVisible(AVisible);
    }
    THandleFenetre GetProprietaire() override {
        TCustomForm* f = Fiche();
        return f ? NumeroFiche(f->PopupParent) : 0;
    }
    bool EstFicheHabillee() override { return dynamic_cast<IFicheHabillee*>(Fiche()) != nullptr; }
    void SignalerFermetureForcee() override {
        if (auto* habillee = dynamic_cast<IFicheHabillee*>(Fiche()))
            habillee->SignalerFermetureForcee();
    }
    void AnnulerMode() override { AnnulerModeDe(Fiche()); }
    bool EstModale() override {
        TCustomForm* f = Fiche();
        return f && f->EstModale();
    }
    void SetResultatModal(std::int32_t AResultat) override {
        if (TCustomForm* f = Fiche()) f->SetModalResult(AResultat);
    }
    void Masquer() override {
        if (TCustomForm* f = Fiche()) f->Hide();
    }
    bool TerminerDialogue(std::int32_t /*AResultat*/) override { return false; }
    void PosterMessage(std::uint32_t AMessage, std::uintptr_t AWParam,
                       std::intptr_t ALParam) override {
        PostMessage(static_cast<HWND>(FNumero), AMessage, AWParam, ALParam);
    }

    static void AnnulerModeDe(TCustomForm* AFiche) {
        if (!AFiche) return;
        AFiche->Perform(CM_CANCELMODE, 0, 0);
        if (Glisser().Dragging()) Glisser().CancelDrag();
        if (QWidget* capture = QWidget::mouseGrabber();
            capture && capture->window() == AFiche->Widget())
            capture->releaseMouse();
    }

private:
    TCustomForm* Fiche() const { return FWidget ? FicheDeWidget(FWidget) : nullptr; }

    QPointer<QWidget> FWidget;
    THandleFenetre FNumero;
};

// Another top-level window of the program: a menu, a dialog box, a hint.
class TFenetreEtrangere : public Implements<TObjetInterfacable, IFenetre> {
public:
    explicit TFenetreEtrangere(QWidget* AWidget)
        : FWidget(AWidget), FNumero(NumeroEtranger(AWidget)) {}

    THandleFenetre GetHandle() override { return FNumero; }
    String GetNomClasse() override {
        if (!FWidget) return {};
        if (qobject_cast<QMenu*>(FWidget)) return kClasseFenetreMenu;
        if (qobject_cast<QDialog*>(FWidget)) return u"#32770";
        return QString::fromLatin1(FWidget->metaObject()->className()).toStdU16String();
    }
    String GetTitre() override {
        return FWidget ? FWidget->windowTitle().toStdU16String() : String();
    }
    bool EstFiche() override { return false; }
    bool AUnParent() override { return false; }
    bool EstVisible() override { return FWidget && FWidget->isVisible(); }
    bool GetVisibleDeclare() override { return EstVisible(); }
    void SetVisibleDeclare(bool AVisible) override {
        if (FWidget) FWidget->setVisible(AVisible);
    }
    THandleFenetre GetProprietaire() override {
        QWidget* parent = FWidget ? FWidget->parentWidget() : nullptr;
        if (!parent) return 0;
        if (TCustomForm* fiche = FicheDeWidget(parent->window())) return NumeroFiche(fiche);
        return NumeroEtranger(parent->window());
    }
    bool EstFicheHabillee() override { return false; }
    void SignalerFermetureForcee() override {}
    void AnnulerMode() override {}
    bool EstModale() override { return FWidget && FWidget->isModal(); }
    void SetResultatModal(std::int32_t AResultat) override { TerminerDialogue(AResultat); }
    void Masquer() override {
        if (FWidget) FWidget->hide();
    }
    bool TerminerDialogue(std::int32_t AResultat) override {
        auto* dialogue = qobject_cast<QDialog*>(FWidget);
        if (!dialogue) return false;
        dialogue->done(AResultat);
        return true;
    }
    void PosterMessage(std::uint32_t AMessage, std::uintptr_t AWParam,
                       std::intptr_t /*ALParam*/) override {
        if (!FWidget) return;
        // What such a window understands: being closed.
        if (AMessage == WM_CLOSE || (AMessage == WM_SYSCOMMAND && (AWParam & 0xFFF0) == SC_CLOSE))
            QMetaObject::invokeMethod(FWidget, "close", Qt::QueuedConnection);
    }

private:
    QPointer<QWidget> FWidget;
    THandleFenetre FNumero;
};

RefPtr<IFenetre> FenetreDe(QWidget* AWidget) {
    if (TCustomForm* fiche = FicheDeWidget(AWidget))
        return RefPtr<IFenetre>(Creer<TFenetreFiche>(fiche));
    return RefPtr<IFenetre>(Creer<TFenetreEtrangere>(AWidget));
}

class TSystemeFenetresQt : public Implements<TObjetInterfacable, ISystemeFenetres> {
public:
    THandleFenetre GetFichePrincipale() override { return NumeroFiche(Principale()); }
    // No hidden application window on this platform.
    THandleFenetre GetFenetreApplication() override { return 0; }
    std::vector<RefPtr<IFenetre>> GetFiches() override {
        std::vector<RefPtr<IFenetre>> fiches;
        for (TCustomForm* fiche : FormesVivantes())
            if (fiche->HandleAllocated()) fiches.push_back(Creer<TFenetreFiche>(fiche));
        return fiches;
    }
    std::vector<RefPtr<IFenetre>> GetFenetresThreadPrincipal() override {
        std::vector<RefPtr<IFenetre>> fenetres;
        for (QWidget* widget : QApplication::topLevelWidgets())
            // Widgets that are not windows (a form's pieces between parents).
            if (widget->isWindow()) fenetres.push_back(FenetreDe(widget));
        return fenetres;
    }
    std::vector<RefPtr<IFenetre>> GetFenetresBureau() override {
        return GetFenetresThreadPrincipal();
    }
    void FermerMenus() override { FermerMenusOuverts(); }
    void AnnulerBulle() override { Bulles().CancelHint(); }
    void AnnulerModeFiche(THandleFenetre AFiche) override {
        TFenetreFiche::AnnulerModeDe(FicheDeNumero(AFiche));
    }
    bool FenetreModaleOuverte() override {
        if (QApplication::activeModalWidget()) return true;
        for (TCustomForm* fiche : FormesVivantes())
            if (fiche->EstModale()) return true;
        // A nested wait: a turn of the loop inside another.
        auto boucle = BouclePrincipale();
        auto* qt = dynamic_cast<TBoucleQt*>(boucle.get());
        return qt && qt->ProfondeurTours() > 1;
    }
    bool ListeDeroulanteOuverte() override {
        // Our drop-down lists register while they show (a combo box's list,
        // a list dropped by a control); a native combo box of Qt's does not.
        if (ListeSurgissanteAffichee()) return true;
        auto* liste = qobject_cast<QComboBox*>(QApplication::focusWidget());
        return liste && liste->view() && liste->view()->isVisible();
    }
    bool SortirSiEnSaisie() override {
        auto sortie = SortieSaisie();
        return sortie && sortie();
    }
};

// The platform's file dialog.
class TChoixFichierQt : public Implements<TObjetInterfacable, IChoixFichier> {
public:
    bool ChoisirFichierAOuvrir(const String& ATitre, const String& AFiltre,
                               String& AChemin) override {
        TCustomForm* active = FormeActive();
        const QString chemin = QFileDialog::getOpenFileName(
            active ? active->Widget() : nullptr, QString::fromStdU16String(ATitre),
            QString::fromStdU16String(AChemin), QString::fromStdU16String(FiltreQt(AFiltre)));
        if (chemin.isEmpty()) return false;
        AChemin = chemin.toStdU16String();
        return true;
    }
};

}  // namespace

void DefinirFichePrincipale(TCustomForm* AFiche) {
    Principale() = AFiche;
    DefinirFormePrincipale(AFiche);
}

TCustomForm* FichePrincipale() {
    // Forgotten once gone.
    for (TCustomForm* fiche : FormesVivantes())
        if (fiche == Principale()) return fiche;
    return nullptr;
}

void DefinirSortieSaisie(std::function<bool()> ASortie) {
    SortieSaisie() = std::move(ASortie);
}

String FiltreQt(const String& AFiltre) {
    std::vector<String> parties;
    std::size_t debut = 0;
    while (debut <= AFiltre.size()) {
        const auto barre = AFiltre.find(u'|', debut);
        parties.push_back(
            AFiltre.substr(debut, barre == String::npos ? String::npos : barre - debut));
        if (barre == String::npos) break;
        debut = barre + 1;
    }
    String resultat;
    for (std::size_t i = 0; i + 1 < parties.size(); i += 2) {
        String motifs = parties[i + 1];
        for (auto& c : motifs)
            if (c == u';') c = u' ';
        if (!resultat.empty()) resultat += u";;";
        resultat += parties[i] + u" (" + motifs + u")";
    }
    return resultat;
}

RefPtr<ISystemeFenetres> CreerSystemeFenetresQt() {
    return RefPtr<ISystemeFenetres>(Creer<TSystemeFenetresQt>());
}

RefPtr<IChoixFichier> CreerChoixFichierQt() {
    return RefPtr<IChoixFichier>(Creer<TChoixFichierQt>());
}

RefPtr<TBoucleQt> DemarrerCoucheFenetres() {
    AppliquerStyleApplication();
    auto boucle = InstallerBoucleQt();
    DefinirSystemeFenetres(CreerSystemeFenetresQt());
    DefinirChoixFichier(CreerChoixFichierQt());
    ActiverBullesControles();
    return boucle;
}

}  // namespace vx
