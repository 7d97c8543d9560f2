/*
 * Calls SurInactivite once the user has done nothing for FDelai seconds. An application-wide event
 * filter and a click filter both lead to SignalerActivite, which moves the deadline forward and
 * arms a single-shot timer; VerifierEcheance then compares the deadline with the clock and either
 * waits again or ends the countdown. Activity counts only while FEnCours is set, so after an
 * expiry a new DemarrerControle is needed. The locking variant answers inactivity by queuing a
 * deferred treatment.
 */
#include "ui/controls/verrouillage/ControleurActiviteUtilisateur.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QTimer>

#include "application/traitements/GestionTraitementDiffere.h"
#include "foundation/core/Exception.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/traces/HorodatageTraces.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "serialisation/xml/XMLUtils.h"
#include "ui/controls/verrouillage/TraitementVerrouillageDiffere.h"
#include "ui/window/saisie/FiltreClics.h"

namespace vx {

namespace {

// The single instance, not owned: set by the constructor, cleared by the destructor.
TControleurActiviteUtilisateur* GControleur = nullptr;

// TDateTime counts in days: 43,200,000 ms make 0.5.
constexpr double kMillisecondesParJour = 86400000.0;

}  // namespace

// Keys, releases, wheels and moves; presses come through the click filter
// so that they are seen before any window, even one that swallows them.
class TControleurActiviteUtilisateur::TFiltre : public QObject {
public:
    explicit TFiltre(TControleurActiviteUtilisateur* AControleur) : FControleur(AControleur) {}

protected:
    // Only watches: returning false lets each event go on to its target.
    bool eventFilter(QObject* AObjet, QEvent* E) override {
        if (FControleur->EstActivite(AObjet, E->type(), E)) FControleur->SignalerActivite();
        return false;
    }

private:
    TControleurActiviteUtilisateur* FControleur;
};

TControleurActiviteUtilisateur::TControleurActiviteUtilisateur(
    IPersistanceParametresApplicatif* APersistance, std::int32_t ADelai, THorlogeTicks AHorloge)
    : FPersistance(APersistance), FHorloge(std::move(AHorloge)) {
    // Checked before any filter is installed, so a refused second instance leaves nothing
    // registered.
    if (GControleur)
        throw Exception(u"Un seul contrôleur d'activité utilisateur peut exister à la fois.");
    GControleur = this;
    FEcheance = FHorloge();
    FFiltre = std::make_unique<TFiltre>(this);
    qApp->installEventFilter(FFiltre.get());
    FNumeroFiltreClics = AjouterFiltreClics([this](const TClicVu&) {
        if (FEnCours) SignalerActivite();
        return false;
    });
    FMinuteur = std::make_unique<QTimer>();
    FMinuteur->setSingleShot(true);
    QObject::connect(FMinuteur.get(), &QTimer::timeout, [this] { VerifierEcheance(); });
    if (ADelai != 0)
        FDelai = ADelai;
    else
        TControleurActiviteUtilisateur::AppliquerDelaiParDefaut();
    // Read last, so that a saved delay wins: with 300 given and 600 saved, the delay is 600.
    LireDelaiSauve();
}

TControleurActiviteUtilisateur::~TControleurActiviteUtilisateur() {
    // The click filter's lambda holds this, so it must be gone before the object is.
    RetirerFiltreClics(FNumeroFiltreClics);
    // qApp is null once the application has been destroyed.
    if (qApp) qApp->removeEventFilter(FFiltre.get());
    if (GControleur == this) GControleur = nullptr;
}

TControleurActiviteUtilisateur* TControleurActiviteUtilisateur::Courant() {
    return GControleur;
}

void TControleurActiviteUtilisateur::LireDelaiSauve() {
    if (!FPersistance) return;
    const RefPtr<IDOMElement> racine = FPersistance->GetNodeRoot();
    if (!racine) return;
    const RefPtr<IDOMNode> section = racine->SelectSingleNode(kSectionControleurActivite);
    if (!section) return;
    const RefPtr<IDOMNode> texte = section->SelectSingleNode(u"Delai/text()");
    std::int32_t delai = 0;
    // An unreadable delay keeps the given one.
    if (texte && TryStrToInt(texte->GetNodeValue(), delai)) FDelai = delai;
}

void TControleurActiviteUtilisateur::ArreterControle() {
    FMinuteur->stop();
    FEnCours = false;
    FAbonne = nullptr;
}

void TControleurActiviteUtilisateur::DemarrerControle(
    IAbonneChangementPolitiqueControleActiviteUtilisateur* AAbonne) {
    FAbonne = AAbonne;
    // A zero or negative delay turns the control off, though the subscriber is kept.
    if (FDelai <= 0) {
        FMinuteur->stop();
        FEnCours = false;
        return;
    }
    // A running countdown goes on, unless the delay changed since it began:
    // then it starts again with the new delay.
    if (!FEnCours || FDelaiArme != FDelai) SignalerActivite();
}

// Leaves a running countdown as it is: the new delay counts from the next activity or the next
// DemarrerControle. Without persistence it lasts only as long as the object.
void TControleurActiviteUtilisateur::SetDelai(std::int32_t ASecondes) {
    FDelai = ASecondes;
    if (!FPersistance) return;
    const RefPtr<IDOMNode> section =
        FPersistance->AjouterNoeud(kSectionControleurActivite, 1, true);
    TXMLUtils::AjouterNoeudTexte(section.get(), u"Delai", IntToStr(ASecondes));
    FPersistance->EcrireFichier();
}

TDateTime TControleurActiviteUtilisateur::GetEcheance() {
    // Turns clock ticks into a date: 21,600,000 ms left gives now plus 0.25 day. A deadline
    // already passed gives a date in the past.
    return HorodatageTraces::Maintenant() +
           static_cast<double>(FEcheance - FHorloge()) / kMillisecondesParJour;
}

void TControleurActiviteUtilisateur::SignalerActivite() {
    // Widened before the multiplication, which would overflow 32 bits from 2,147,484 seconds on.
    FEcheance = FHorloge() + static_cast<std::int64_t>(FDelai) * 1000;
    FDelaiArme = FDelai;
    FEnCours = true;
    ArmerMinuteur(static_cast<std::int64_t>(FDelai) * 1000);
}

void TControleurActiviteUtilisateur::ArmerMinuteur(std::int64_t AMillisecondes) {
    // At least 1 ms, so a null or negative wait still goes through the timer.
    FMinuteur->start(static_cast<int>(std::max<std::int64_t>(AMillisecondes, 1)));
}

void TControleurActiviteUtilisateur::VerifierEcheance() {
    if (!FEnCours) return;
    const std::int64_t reste = FEcheance - FHorloge();
    // A Qt timer may fire slightly early: with 15 ms left, it is armed again for those 15 ms.
    if (reste > 0) {
        ArmerMinuteur(reste);
        return;
    }
    FMinuteur->stop();
    // Cleared before SurInactivite, so that a countdown restarted from there is not undone on
    // return.
    FEnCours = false;
    SurInactivite();
}

bool TControleurActiviteUtilisateur::EstActivite(QObject*, int AType, const void* AEvenement) {
    if (!FEnCours) return false;
    switch (AType) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        // Presses are left out because the click filter already reports them.
        case QEvent::MouseButtonRelease:
        case QEvent::Wheel:
            return true;
        case QEvent::MouseMove: {
            // Moves over our windows while another program is in front, and
            // a move repeating the last position, are not the user's.
            if (!QApplication::activeWindow()) return false;
            const auto* m = static_cast<const QMouseEvent*>(AEvenement);
            const QPoint p = m->globalPosition().toPoint();
            if (p.x() == FDernierX && p.y() == FDernierY) return false;
            FDernierX = p.x();
            FDernierY = p.y();
            return true;
        }
        default:
            return false;
    }
}

TControleurActiviteUtilisateurVerrouillageIU::TControleurActiviteUtilisateurVerrouillageIU(
    TCustomVerrouillageAdmin* AVerrouillage, IPersistanceParametresApplicatif* APersistance,
    std::int32_t ADelai, THorlogeTicks AHorloge)
    : TControleurActiviteUtilisateur(APersistance, ADelai, std::move(AHorloge)),
      FVerrouillage(AVerrouillage) {}

void TControleurActiviteUtilisateurVerrouillageIU::SurInactivite() {
    RefPtr<IGestionTraitementDiffere> gestion;
    // With no deferred treatment manager registered, nothing is queued.
    if (!TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(gestion)) return;
    const auto systeme = SystemeFenetres();
    // Handle 0 when there is no window system.
    const THandleFenetre principale = systeme ? systeme->GetFichePrincipale() : 0;
    const RefPtr<ITraitementDiffere> traitement = RefPtr<ITraitementDiffere>(
        Creer<TTraitementVerrouillageDiffere>(FVerrouillage, principale));
    gestion->AjouterTraitement(traitement.get(), false);
}

}  // namespace vx
