/*
 * Runs one drag at a time between a source and the targets under the mouse. BeginDrag lets the
 * source supply or refuse a drag object, then installs an application-wide event filter that feeds
 * mouse moves, releases and Escape to DragTo, EndDrag and CancelDrag. DragTo turns positions into
 * leave, enter and move calls, and Finir clears the state before telling target and source the
 * outcome. FObjet is the running state: null means no drag. Handlers may end the drag or begin
 * another, so DragTo compares FObjet with its own copy after a DragOver call before going on.
 */
#include "ui/window/glisser/Glisser.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>
#include <cstdlib>
#include <exception>
#include <map>
#include <utility>

#include "ui/window/Application.h"

namespace vx {

namespace {

// Never destroyed: a target that goes after the program's statics still
// leaves it.
std::map<const QWidget*, ICibleGlisser*>& Cibles() {
    static auto* cibles = new std::map<const QWidget*, ICibleGlisser*>;
    return *cibles;
}

TPoint PointEcran(const QPointF& APoint) {
    const QPoint p = APoint.toPoint();
    return {p.x(), p.y()};
}

}  // namespace

// Takes the mouse and Escape from the whole application while a drag runs.
class TGestionGlisser::TFiltre : public QObject {
public:
    explicit TFiltre(TGestionGlisser& AGestion) : FGestion(AGestion) {}

protected:
    bool eventFilter(QObject* /*AObjet*/, QEvent* AEvenement) override {
        switch (AEvenement->type()) {
            case QEvent::MouseMove: {
                const TPoint p =
                    PointEcran(static_cast<QMouseEvent*>(AEvenement)->globalPosition());
                // Exceptions must not travel through Qt's event dispatch, so the handlers' calls
                // are wrapped here and in the cases below.
                Application().Proteger([&] { FGestion.DragTo(p); });
                return true;
            }
            case QEvent::MouseButtonRelease: {
                const TPoint p =
                    PointEcran(static_cast<QMouseEvent*>(AEvenement)->globalPosition());
                // The release point is processed as a move first, so target and acceptance are
                // those of the place of release and not of the last move received.
                Application().Proteger([&] {
                    FGestion.DragTo(p);
                    FGestion.EndDrag(true);
                });
                return true;
            }
            // Presses are swallowed, so a second button cannot set off a control in the middle of
            // a drag.
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                return true;
            case QEvent::KeyPress:
                if (static_cast<QKeyEvent*>(AEvenement)->key() == Qt::Key_Escape) {
                    // Cancelling destroys this filter by way of Finir, so no member may be used
                    // after the call.
                    Application().Proteger([&] { FGestion.CancelDrag(); });
                    return true;
                }
                return false;
            default:
                return false;
        }
    }

private:
    TGestionGlisser& FGestion;
};

// The derived part is already destroyed here, so the manager may only compare the address and must
// call nothing on the target.
ICibleGlisser::~ICibleGlisser() {
    Glisser().OublierCible(this);
}

TGestionGlisser::TGestionGlisser() = default;

TGestionGlisser::~TGestionGlisser() = default;

void TGestionGlisser::InscrireCible(QWidget* AWidget, ICibleGlisser* ACible) {
    // Registering a widget again replaces its target.
    Cibles()[AWidget] = ACible;
    // The widget is half destroyed when this signal comes: its address serves as a key only.
    QObject::connect(AWidget, &QObject::destroyed, [AWidget] { Cibles().erase(AWidget); });
}

void TGestionGlisser::RetirerCible(QWidget* AWidget) {
    Cibles().erase(AWidget);
}

void TGestionGlisser::OublierCible(const ICibleGlisser* ACible) {
    // One target may be registered under several widgets, hence the search by value.
    std::erase_if(Cibles(), [ACible](const auto& AEntree) { return AEntree.second == ACible; });
    if (FObjet && FObjet->DragTarget == ACible) {
        // The drop and the cursor follow the next target found.
        FObjet->DragTarget = nullptr;
        FAccepte = false;
    }
}

void TGestionGlisser::DefinirRecherche(std::function<ICibleGlisser*(TPoint AEcran)> ARecherche) {
    FRecherche = std::move(ARecherche);
}

ICibleGlisser* TGestionGlisser::CibleEn(TPoint AEcran) {
    // A replaced finder bypasses the registered widgets entirely, even when it returns null.
    if (FRecherche) return FRecherche(AEcran);
    for (const QWidget* w = QApplication::widgetAt(AEcran.X, AEcran.Y); w; w = w->parentWidget())
        if (auto it = Cibles().find(w); it != Cibles().end()) return it->second;
    return nullptr;
}

void TGestionGlisser::BeginDrag(ISourceGlisser* ASource, TPoint AEcran, bool AImmediate,
                                int AThreshold) {
    if (!ASource) return;
    // The former drag ends without a drop and its source is told. If one of its handlers raises,
    // Finir rethrows and the new drag does not begin.
    if (Dragging()) EndDrag(false);
    FSource = ASource;
    FDepart = AEcran;
    // Any negative threshold means 5, not just -1.
    FSeuil = AThreshold < 0 ? 5 : AThreshold;
    FSeuilPasse = AImmediate;
    FAccepte = false;
    std::shared_ptr<TDragObject> objet;
    // FObjet is still null during this call, so an EndDrag made inside it merely clears FSource.
    // The test that follows recognises the refusal by that.
    ASource->DoStartDrag(objet);
    // Refused (EndDrag during the start), or another drag begun meanwhile.
    if (FSource != ASource || FObjet) return;
    if (!objet) objet = std::make_shared<TDragControlObject>(ASource);
    objet->DragPos = AEcran;
    FObjet = std::move(objet);
    FFiltre = std::make_unique<TFiltre>(*this);
    qApp->installEventFilter(FFiltre.get());
    // Nothing has accepted yet, so the cursor starts as the refused one and stays so until the
    // threshold is passed.
    MettreCurseur();
    if (AImmediate) DragTo(AEcran);
}

void TGestionGlisser::DragTo(TPoint AEcran) {
    if (!Dragging()) return;
    if (!FSeuilPasse) {
        // Either axis is enough: with a threshold of 5, a move of (5, 5) still waits and (6, 0)
        // starts. Once passed, coming back to the start changes nothing.
        if (std::abs(AEcran.X - FDepart.X) <= FSeuil && std::abs(AEcran.Y - FDepart.Y) <= FSeuil)
            return;
        FSeuilPasse = true;
    }
    // The handlers may end this drag: the object stays alive meanwhile.
    const std::shared_ptr<TDragObject> objet = FObjet;
    ICibleGlisser* cible = CibleEn(AEcran);
    if (cible != objet->DragTarget) {
        if (ICibleGlisser* ancienne = objet->DragTarget) {
            const TPoint local = ancienne->ScreenToClient(AEcran);
            bool accepte = false;
            ancienne->DragOver(objet.get(), local.X, local.Y, dsDragLeave, accepte);
            // Compared with the copy rather than with null, since the handler may have ended this
            // drag and begun another.
            if (FObjet != objet) return;
        }
        // Set before the enter call, so that OublierCible can clear it if the target goes during
        // its own handler.
        objet->DragTarget = cible;
        objet->DragPos = AEcran;
        objet->CibleChangee(cible);
        if (cible) {
            const TPoint local = cible->ScreenToClient(AEcran);
            bool accepte = false;
            cible->DragOver(objet.get(), local.X, local.Y, dsDragEnter, accepte);
            // Ended, or the target went during its handler.
            if (FObjet != objet || objet->DragTarget != cible) return;
        }
    }
    objet->DragPos = AEcran;
    // Reset before asking: with no target, or when DragOver raises, the drag stays refused and a
    // release drops nothing.
    FAccepte = false;
    if (cible) {
        const TPoint local = cible->ScreenToClient(AEcran);
        objet->DragTargetPos = local;
        bool accepte = false;
        // A target just entered gets this move in the same call, right after its enter. This
        // answer decides acceptance; the one given to the enter is ignored.
        cible->DragOver(objet.get(), local.X, local.Y, dsDragMove, accepte);
        if (FObjet != objet) return;
        FAccepte = accepte && objet->DragTarget == cible;
    }
    MettreCurseur();
}

void TGestionGlisser::EndDrag(bool ADrop) {
    if (!FObjet) {
        // During DoStartDrag: the source refuses the drag.
        FSource = nullptr;
        return;
    }
    Finir(ADrop, false);
}

void TGestionGlisser::CancelDrag() {
    // Without a running object this does nothing, so unlike EndDrag it cannot refuse a drag during
    // DoStartDrag.
    Finir(false, true);
}

void TGestionGlisser::MettreCurseur() {
    if (!FObjet) return;
    const QCursor curseur = CurseurQt(
        FObjet->GetDragCursor(FAccepte, FObjet->DragTargetPos.X, FObjet->DragTargetPos.Y));
    // Qt stacks override cursors. One is pushed per drag and then replaced in place, so the single
    // restore in Finir brings the former cursor back.
    if (FCurseurPose) {
        QGuiApplication::changeOverrideCursor(curseur);
    } else {
        QGuiApplication::setOverrideCursor(curseur);
        FCurseurPose = true;
    }
}

void TGestionGlisser::Finir(bool ADrop, bool AAnnule) {
    if (!FObjet) return;
    // Taking the object out makes Dragging() false at once, while the local pointer keeps it alive
    // for the last handlers.
    const std::shared_ptr<TDragObject> objet = std::exchange(FObjet, nullptr);
    ISourceGlisser* source = std::exchange(FSource, nullptr);
    // Worked out before FAccepte is cleared: a drop needs the request, the last acceptance and a
    // target still there.
    const bool depose = ADrop && FAccepte && objet->DragTarget != nullptr;
    FAccepte = false;
    // Cleared before the handlers run: they may begin another drag.
    if (FFiltre) {
        qApp->removeEventFilter(FFiltre.get());
        FFiltre.reset();
    }
    if (FCurseurPose) {
        QGuiApplication::restoreOverrideCursor();
        FCurseurPose = false;
    }

    ICibleGlisser* cible = objet->DragTarget;
    const TPoint local = cible ? cible->ScreenToClient(objet->DragPos) : objet->DragPos;
    if (AAnnule) objet->Cancelling = true;
    // The source hears the end even when the target's handler raises.
    std::exception_ptr erreur;
    try {
        if (depose) {
            objet->Dropped = true;
            cible->DragDrop(objet.get(), local.X, local.Y);
        } else if (cible) {
            bool accepte = false;
            cible->DragOver(objet.get(), local.X, local.Y, dsDragLeave, accepte);
        }
    } catch (...) {
        erreur = std::current_exception();
    }
    // Unless dropped, the object names no target by the time the source is told.
    if (!depose) objet->DragTarget = nullptr;
    try {
        if (AAnnule) source->DragCanceled();
        if (depose)
            source->DoEndDrag(cible, local.X, local.Y);
        else
            source->DoEndDrag(nullptr, objet->DragPos.X, objet->DragPos.Y);
    } catch (...) {
        // The first exception wins; one from the source is lost if the target already raised.
        if (!erreur) erreur = std::current_exception();
    }
    if (erreur) std::rethrow_exception(erreur);
}

// Never destroyed, as the targets' list: targets leave it when they go.
TGestionGlisser& Glisser() {
    static auto* gestion = new TGestionGlisser;
    return *gestion;
}

}  // namespace vx
