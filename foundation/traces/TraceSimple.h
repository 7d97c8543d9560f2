#pragma once
// TTraceSimple: named trace files with a level of activation, which any
// code can write to by name.
//
// A trace is created once (with new; the traces still alive at program end
// are destroyed then), found by its exact name, and writes nothing until
// Activer gives it a level: a message of level N is written while the level
// is at least N. Each line is appended to the file in its own opening
// (the folder is made when missing):
//   with a date:    "dd/mm/yyyy hh:nn:ss:zzz : " spaces message CR LF
//   without:        spaces message CR LF
// in UTF-8 without a byte-order mark. Writing never fails its caller: a
// line that cannot be written is dropped. Files are never cut or rotated;
// Effacer deletes one.
//
// Every operation also has a static form taking the trace first that does
// nothing for nullptr, and the writing ones a form taking the trace's name,
// which does nothing when no trace has that name.

#include "foundation/core/ArgFormat.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "foundation/objects/TObject.h"

namespace vx {

VX_RESOURCESTRING(TraceSimple_RS_TraceActivee_D, u"Trace activée (%d).");
VX_RESOURCESTRING(TraceSimple_RS_TraceDesactivee, u"Trace désactivée.");

class TTraceSimple : public TObject {
public:
    // Registers the trace; nothing is written and the file is not touched.
    TTraceSimple(StringView aNomTrace, StringView aNomFichier, bool aTraceDatee, int aNbNiveaux,
                 bool aTracesDeControle);
    // Desactiver, then the trace leaves the registry. A class that
    // overrides DonnerNomFichier calls Desactiver in its own destructor, so
    // that the last control line still goes to its file.
    ~TTraceSimple() override;

    const String& NomTrace() const { return FNomTrace; }
    int NbNiveaux() const { return FNbNiveaux; }
    int NiveauActivation() const { return FNiveauActivation; }
    int NiveauIndentation() const { return FNiveauIndentation; }
    bool TraceDatee() const { return FTraceDatee; }
    bool TracesControle() const { return FTracesControle; }

    // The trace's file (its full path).
    virtual String DonnerNomFichier();
    // Called after every activation with the former and the new level:
    // writes the control line when the level changed and control lines are
    // asked for.
    virtual void ChangerNiveau(int aAncienNiveau, int aNouveauNiveau);

    // Deletes the trace's file.
    void Effacer();
    // Sets the level (0: off), then ChangerNiveau.
    void Activer(int aNiveau);
    // Back to level 0, writing the control line when the trace was on.
    void Desactiver();
    // Two more spaces before each message; two fewer (never below 0).
    void Indenter();
    void Desindenter();
    // Writes the message while the level is at least aNiveau.
    void Tracer(StringView aTrace, int aNiveau);
    // The same for the text of Format (a format that cannot be applied
    // writes nothing).
    void FormatterEtTracer(StringView aFormatTrace, ArgsFormat aArgs, int aNiveau);
    // Writes the message when aCond holds and the level is at least aNiveau.
    void TracerSi(StringView aTrace, bool aCond, int aNiveau);

    // The first trace created with that exact name among those alive;
    // nullptr when there is none.
    static TTraceSimple* Trouver(StringView aNomTrace);

    // By name: nothing when no trace has that name.
    static void Effacer(StringView aNomTrace);
    static void Activer(StringView aNomTrace, int aNiveau);
    static void Tracer(StringView aNomTrace, StringView aTrace, int aNiveau);
    static void FormatterEtTracer(StringView aNomTrace, StringView aFormatTrace, ArgsFormat aArgs,
                                  int aNiveau);

    // On an optional trace: nothing for nullptr.
    static void Effacer(TTraceSimple* aTrace) {
        if (aTrace) aTrace->Effacer();
    }
    static void Activer(TTraceSimple* aTrace, int aNiveau) {
        if (aTrace) aTrace->Activer(aNiveau);
    }
    static void Desactiver(TTraceSimple* aTrace) {
        if (aTrace) aTrace->Desactiver();
    }
    static void Indenter(TTraceSimple* aTrace) {
        if (aTrace) aTrace->Indenter();
    }
    static void Desindenter(TTraceSimple* aTrace) {
        if (aTrace) aTrace->Desindenter();
    }
    static void Tracer(TTraceSimple* aTraceSimple, StringView aTrace, int aNiveau) {
        if (aTraceSimple) aTraceSimple->Tracer(aTrace, aNiveau);
    }
    static void FormatterEtTracer(TTraceSimple* aTrace, StringView aFormatTrace, ArgsFormat aArgs,
                                  int aNiveau) {
        if (aTrace) aTrace->FormatterEtTracer(aFormatTrace, aArgs, aNiveau);
    }
    static void TracerSi(TTraceSimple* aTraceSimple, StringView aTrace, bool aCond, int aNiveau) {
        if (aTraceSimple) aTraceSimple->TracerSi(aTrace, aCond, aNiveau);
    }

protected:
    // Appends one line to the file, whatever the level; failures are dropped.
    void EcrireLigne(StringView aMessage);

private:
    String FNomTrace;
    String FNomFichierTrace;
    int FNbNiveaux;
    int FNiveauActivation = 0;
    int FNiveauIndentation = 0;
    bool FTraceDatee;
    bool FTracesControle;
};

}  // namespace vx
