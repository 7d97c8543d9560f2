#pragma once
// TFormateurTexte: an indented outline, one token per line (CR LF), each
// structure's name on its own line and its content one unit further in.
// It writes only: reading gives empty tokens.

#include "serialisation/formatters/CustomFormateurTexte.h"

namespace vx {

class TFormateurTexte : public TCustomFormateurTexte {
    VX_CLASSE(TFormateurTexte, TCustomFormateurTexte)

public:
    // AFlux is borrowed (nullptr: a new in-memory stream, owned).
    TFormateurTexte(const TEncodage* AEncodage, TStream* AFlux, String APreambule,
                    String AIndentation);
    // The stream handed over: the formatter frees it.
    TFormateurTexte(const TEncodage* AEncodage, std::unique_ptr<TStream> AFlux, String APreambule,
                    String AIndentation);

    // Indentation, token, CR LF: an empty token still gives a line.
    void EcrireTexte(StringView ATexte) override;
    void DebutEcritureStructure(StringView ANom) override;
    void FinEcritureStructure() override;
    void DebutLectureStructure(StringView ANom) override;
    void FinLectureStructure() override;

private:
    void Desindenter();

    String FUnite;
    String FIndentation;
};

}  // namespace vx
