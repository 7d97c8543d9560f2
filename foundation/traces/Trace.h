#pragma once
// TCustomTraceur: a structured tracer that writes indented, optionally
// numbered and time-stamped lines to one open file (or to memory), and
// tells a listener about each line.
//
// File form: UTF-8, the byte-order mark EF BB BF before the first line of
// the stream, each line ended by CR LF:
//   ["[ %5d ] "] ["dd/mm/yy hh:nn:ss | "] [indentation] text CR LF
// A text holding CR LF continues on the next lines at the same indentation.
//
// Tracing never fails its caller: a file that cannot be opened gives a
// tracer in memory, and a line that cannot be written (or formatted) is
// dropped and answered by an empty text. The operations also exist as
// static forms taking the tracer first, which accept a null tracer and then
// do nothing, for holders whose tracer is optional.

#include <functional>
#include <memory>

#include "foundation/core/ArgFormat.h"
#include "foundation/core/Types.h"
#include "foundation/objects/TObject.h"
#include "foundation/streams/Stream.h"

namespace vx {

class TCustomTraceur;

// Called after each line written, with the tracer and the line as written
// (without the byte-order mark).
using TTraceChangeEvent = std::function<void(TCustomTraceur& ASender, const String& AChaine)>;

class TCustomTraceur : public TObject {
public:
    // Appends to the file when it exists, creates it otherwise (other
    // writers kept out while the tracer lives); in memory for an empty name
    // or when the file cannot be opened or created.
    explicit TCustomTraceur(StringView ANomFichier);
    ~TCustomTraceur() override;

    bool GetActif() const { return FActif; }
    void SetActif(bool AValeur) { FActif = AValeur; }
    int GetIndentation() const { return FIndentation; }
    // Below 0 becomes 0.
    void SetIndentation(int AValeur);
    int GetTailleIndent() const { return FTailleIndent; }
    // Spaces per level, held within 1..8.
    void SetTailleIndent(int AValeur);
    // The destination, owned by the tracer.
    TStream* GetStream() const { return FStream.get(); }
    int GetLigneCourante() const { return FLigneCourante; }
    bool GetAvecNumerosDeLigne() const { return FAvecNumerosDeLigne; }
    void SetAvecNumerosDeLigne(bool AValeur) { FAvecNumerosDeLigne = AValeur; }
    bool GetAvecDateEtHeure() const { return FAvecDateEtHeure; }
    void SetAvecDateEtHeure(bool AValeur) { FAvecDateEtHeure = AValeur; }
    const TTraceChangeEvent& GetOnTraceChangeEvent() const { return FOnTraceChangeEvent; }
    void SetOnTraceChangeEvent(TTraceChangeEvent AEvenement) {
        FOnTraceChangeEvent = std::move(AEvenement);
    }

    // Each returns the line written, empty when nothing was written.
    // The paragraph's name as a line; its type is not written.
    virtual String TracerDebutParagraphe(int ATypeParagraphe, StringView ANomParagraphe);
    // One line (nothing for an empty text or an inactive tracer).
    virtual String TracerChaine(StringView AChaine);
    // The text of Format, then as above.
    virtual String TracerChaine(StringView AFormat, ArgsFormat AArgs);
    // Writes nothing.
    virtual String TracerFinParagraphe(int ATypeParagraphe);
    // "name = value".
    virtual String TracerAttribut(StringView ANomAttribut, StringView AValeur);

    // The same operations on an optional tracer: nothing for nullptr.
    static String TracerDebutParagraphe(TCustomTraceur* ATraceur, int ATypeParagraphe,
                                        StringView ANomParagraphe) {
        return ATraceur ? ATraceur->TracerDebutParagraphe(ATypeParagraphe, ANomParagraphe)
                        : String();
    }
    static String TracerChaine(TCustomTraceur* ATraceur, StringView AChaine) {
        return ATraceur ? ATraceur->TracerChaine(AChaine) : String();
    }
    static String TracerChaine(TCustomTraceur* ATraceur, StringView AFormat, ArgsFormat AArgs) {
        return ATraceur ? ATraceur->TracerChaine(AFormat, AArgs) : String();
    }
    static String TracerFinParagraphe(TCustomTraceur* ATraceur, int ATypeParagraphe) {
        return ATraceur ? ATraceur->TracerFinParagraphe(ATypeParagraphe) : String();
    }
    static String TracerAttribut(TCustomTraceur* ATraceur, StringView ANomAttribut,
                                 StringView AValeur) {
        return ATraceur ? ATraceur->TracerAttribut(ANomAttribut, AValeur) : String();
    }

private:
    // The line's text: number, time stamp, indentation, text, CR LF.
    String ComposerLigne(StringView AChaine) const;

    bool FActif = true;
    int FIndentation = 0;
    int FTailleIndent = 2;
    std::unique_ptr<TStream> FStream;
    int FLigneCourante = 0;
    bool FAvecNumerosDeLigne = false;
    bool FAvecDateEtHeure = false;
    TTraceChangeEvent FOnTraceChangeEvent;
};

}  // namespace vx
