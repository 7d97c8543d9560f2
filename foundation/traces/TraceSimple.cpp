/*
 * Appends lines of text to files through named traces, and keeps a registry so that a trace can be
 * reached by its name. Construction puts a trace in the registry; destruction switches it off,
 * then takes it out. The member forms compare the message's level with the trace's level and hand
 * accepted text to EcrireLigne, which opens, extends and closes the file for that one line. The
 * static forms by name do the same work under the registry's lock, so the trace they found stays
 * registered and alive until they finish.
 */
#include "foundation/traces/TraceSimple.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/objects/ClasseFinalisable.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/paths/CheminsPosix.h"
#include "foundation/paths/VXDirectory.h"
#include "foundation/paths/VXPath.h"
#include "foundation/streams/FileStream.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "foundation/time/FormatDateHeure.h"
#include "foundation/traces/HorodatageTraces.h"
#include "platform/systemefichiers/SystemeFichiers.h"

namespace vx {

namespace {

// Every trace alive, in creation order; the traces are not owned, but those
// still there at program end are destroyed then. The lock is recursive: a
// trace's own ChangerNiveau may use other traces by name.
class TRegistreTracesSimples : public TClasseFinalisableDe<TRegistreTracesSimples> {
public:
    // Built on first use, so a trace constructed during another file's static initialisation finds
    // the lock ready.
    static std::recursive_mutex& Verrou() {
        static std::recursive_mutex verrou;
        return verrou;
    }
    // A reference to the pointer, so that Inscrire and Finaliser can replace it. Null stands for
    // no registry: before the first trace, or after Finaliser.
    static std::vector<TTraceSimple*>*& Liste() {
        static std::vector<TTraceSimple*>* liste = nullptr;
        return liste;
    }
    static void Inscrire(TTraceSimple* ATrace) {
        std::lock_guard verrou(Verrou());
        if (!Liste()) {
            Liste() = new std::vector<TTraceSimple*>();
            // Asked for only when a list is made, so a program without traces has nothing to
            // finalise here.
            InscrireFinalisation(cfFinalisationTardive);
        }
        Liste()->push_back(ATrace);
    }
    static void Retirer(TTraceSimple* ATrace) {
        std::lock_guard verrou(Verrou());
        // Removes by address, not by name: of two traces with the same name, the other stays
        // registered.
        if (auto* liste = Liste()) std::erase(*liste, ATrace);
    }
    static TTraceSimple* Trouver(StringView ANom) {
        std::lock_guard verrou(Verrou());
        if (auto* liste = Liste())
            for (TTraceSimple* t : *liste)
                if (t->NomTrace() == ANom) return t;
        return nullptr;
    }
    static void Finaliser() {
        std::lock_guard verrou(Verrou());
        auto* liste = Liste();
        // Delete runs the trace's destructor, which locks again and erases from this same list.
        // Hence the loop looks at the end afresh each time instead of holding an iterator; the
        // newest trace goes first.
        if (!liste) return;
        // Each destruction takes its trace out of the list.
        while (!liste->empty()) delete liste->back();
        delete liste;
        // With the pointer back to null, a later search finds nothing and a later registration
        // starts a new list.
        Liste() = nullptr;
    }
};

// Runs AAction on the trace of that name, under the registry's lock so
// that the trace cannot go meanwhile.
template <class F>
void SurTraceNommee(StringView ANom, F AAction) {
    // Held around both the search and the action, since Trouver's own lock ends when it returns.
    // Trouver locks a second time on the same thread, which a recursive mutex allows.
    std::lock_guard verrou(TRegistreTracesSimples::Verrou());
    if (TTraceSimple* t = TRegistreTracesSimples::Trouver(ANom)) AAction(*t);
}

// "/a/b/t.log" gives "/a/b"; "t.log" and "/t.log" both give an empty text, which EcrireLigne takes
// as no folder to create.
String DossierDe(StringView ANomFichier) {
    const auto p = ANomFichier.rfind(u'/');
    return p == StringView::npos ? String() : String(ANomFichier.substr(0, p));
}

}  // namespace

TTraceSimple::TTraceSimple(StringView aNomTrace, StringView aNomFichier, bool aTraceDatee,
                           int aNbNiveaux, bool aTracesDeControle)
    : FNomTrace(aNomTrace),
      FNomFichierTrace(aNomFichier),
      FNbNiveaux(aNbNiveaux),
      FTraceDatee(aTraceDatee),
      FTracesControle(aTracesDeControle) {
    TRegistreTracesSimples::Inscrire(this);
}

TTraceSimple::~TTraceSimple() {
    Desactiver();
    TRegistreTracesSimples::Retirer(this);
}

String TTraceSimple::DonnerNomFichier() {
    return FNomFichierTrace;
}

void TTraceSimple::ChangerNiveau(int aAncienNiveau, int aNouveauNiveau) {
    // The new level is already set when Activer calls this, so the lines go straight to
    // EcrireLigne without a level test. From 0 to 2 writes the activation line with 2, from 2 to 2
    // nothing, from 2 to 0 the deactivation line.
    if (!FTracesControle || aNouveauNiveau == aAncienNiveau) return;
    if (aNouveauNiveau <= 0) {
        EcrireLigne(ChargerChaineRessource(TraceSimple_RS_TraceDesactivee));
    } else {
        try {
            EcrireLigne(
                Format(ChargerChaineRessource(TraceSimple_RS_TraceActivee_D), {aNouveauNiveau}));
        } catch (...) {
            // A translated text that does not take the level: no control line.
            AbandonnerErreur(u"TTraceSimple.ChangerNiveau");
        }
    }
}

void TTraceSimple::Effacer() {
    try {
        plateforme::SupprimerFichier(CheminVersSysteme(DonnerNomFichier()));
    } catch (...) {
        // Nothing to report: the file stays.
        AbandonnerErreur(u"TTraceSimple.Effacer");
    }
}

void TTraceSimple::Activer(int aNiveau) {
    const int ancien = FNiveauActivation;
    FNiveauActivation = aNiveau;
    ChangerNiveau(ancien, aNiveau);
}

void TTraceSimple::Desactiver() {
    // Makes a second call silent: when a derived destructor has already called Desactiver, the
    // base destructor's call adds no second control line. The line is written here directly, so an
    // override of ChangerNiveau is not told.
    if (FNiveauActivation == 0) return;
    if (FTracesControle && FNiveauActivation >= 1)
        EcrireLigne(ChargerChaineRessource(TraceSimple_RS_TraceDesactivee));
    FNiveauActivation = 0;
}

void TTraceSimple::Indenter() {
    FNiveauIndentation += 2;
}

void TTraceSimple::Desindenter() {
    if (FNiveauIndentation > 1) FNiveauIndentation -= 2;
}

void TTraceSimple::Tracer(StringView aTrace, int aNiveau) {
    if (FNiveauActivation >= aNiveau) EcrireLigne(aTrace);
}

void TTraceSimple::FormatterEtTracer(StringView aFormatTrace, ArgsFormat aArgs, int aNiveau) {
    // Tested before Format, so a message that is filtered out costs no formatting.
    if (FNiveauActivation < aNiveau) return;
    String texte;
    try {
        texte = Format(aFormatTrace, aArgs);
    } catch (...) {
        return;
    }
    EcrireLigne(texte);
}

void TTraceSimple::TracerSi(StringView aTrace, bool aCond, int aNiveau) {
    if (aCond && FNiveauActivation >= aNiveau) EcrireLigne(aTrace);
}

// Each line holds the file exclusively for the time of its writing: another
// writer at the same moment fails and its line is lost, rather than both
// writing at the same end.
void TTraceSimple::EcrireLigne(StringView aMessage) {
    try {
        const String nom = DonnerNomFichier();
        std::unique_ptr<TFileStream> flux;
        // An existing file is opened without being emptied. A missing one is asked for as a new
        // file (fmExclusive), so that one created by another writer since the test is not
        // overwritten.
        if (TPath::Exists(nom)) {
            flux = std::make_unique<TFileStream>(nom, fmOpenReadWrite | fmShareExclusive);
        } else {
            const String dossier = DossierDe(nom);
            if (!dossier.empty() && !TDirectory::CreateDirectory(dossier)) return;
            flux = std::make_unique<TFileStream>(nom, fmCreate | fmExclusive | fmShareExclusive);
        }
        // Without this move to the end, the write would start over the file's first lines.
        flux->Seek(0, soEnd);
        // The floor at 0 matters because a negative number cast to size_t would ask for an
        // enormous string.
        const String espaces(static_cast<std::size_t>(std::max(FNiveauIndentation, 0)), u' ');
        String ligne;
        if (FTraceDatee) {
            const String date =
                FormaterDateHeure(u"dd/mm/yyyy hh:nn:ss:zzz", HorodatageTraces::Maintenant());
            // The message is an argument, not part of the format, so a % inside it is written as
            // it stands.
            ligne = Format(u"%s : %s%s\r\n", {date, espaces, aMessage});
        } else {
            ligne = Format(u"%s%s\r\n", {espaces, aMessage});
        }
        // The size is counted in UTF-8 bytes, not UTF-16 units: "é" is one unit but two bytes. The
        // stream closes when flux goes out of scope, leaving the file free between lines.
        const std::string octets = Utf16VersUtf8(ligne);
        flux->WriteBuffer(octets.data(), static_cast<std::int64_t>(octets.size()));
    } catch (...) {
        // Tracing never fails its caller: the line is lost.
        AbandonnerErreur(u"TTraceSimple.EcrireLigne");
    }
}

TTraceSimple* TTraceSimple::Trouver(StringView aNomTrace) {
    // The lock is released on return, so the caller must know that the trace outlives its use of
    // the pointer.
    return TRegistreTracesSimples::Trouver(aNomTrace);
}

void TTraceSimple::Effacer(StringView aNomTrace) {
    SurTraceNommee(aNomTrace, [](TTraceSimple& t) { t.Effacer(); });
}

void TTraceSimple::Activer(StringView aNomTrace, int aNiveau) {
    SurTraceNommee(aNomTrace, [&](TTraceSimple& t) { t.Activer(aNiveau); });
}

void TTraceSimple::Tracer(StringView aNomTrace, StringView aTrace, int aNiveau) {
    SurTraceNommee(aNomTrace, [&](TTraceSimple& t) { t.Tracer(aTrace, aNiveau); });
}

void TTraceSimple::FormatterEtTracer(StringView aNomTrace, StringView aFormatTrace,
                                     ArgsFormat aArgs, int aNiveau) {
    SurTraceNommee(aNomTrace,
                   [&](TTraceSimple& t) { t.FormatterEtTracer(aFormatTrace, aArgs, aNiveau); });
}

}  // namespace vx
