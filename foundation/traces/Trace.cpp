#include "foundation/traces/Trace.h"

#include <algorithm>

#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/paths/VXPath.h"
#include "foundation/streams/FileStream.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "foundation/time/FormatDateHeure.h"
#include "foundation/traces/HorodatageTraces.h"

namespace vx {

namespace {

constexpr Octet kMarqueOrdreOctets[] = {0xEF, 0xBB, 0xBF};

// The file is held exclusively, so that no other writer gets in while the
// tracer lives (a share that only denies writing is a lock other writers
// could take as well); it is created only when it is not there, so that a
// file another tracer has just made is never emptied.
std::unique_ptr<TStream> OuvrirDestination(StringView ANomFichier) {
    if (ANomFichier.empty()) return std::make_unique<TMemoryStream>();
    try {
        const String nom(ANomFichier);
        if (TPath::Exists(nom)) {
            auto flux = std::make_unique<TFileStream>(nom, fmOpenWrite | fmShareExclusive);
            flux->Seek(0, soEnd);
            return flux;
        }
        return std::make_unique<TFileStream>(nom, fmCreate | fmExclusive | fmShareExclusive);
    } catch (...) {
        // A tracer always has somewhere to write.
        return std::make_unique<TMemoryStream>();
    }
}

}  // namespace

TCustomTraceur::TCustomTraceur(StringView ANomFichier) : FStream(OuvrirDestination(ANomFichier)) {}

TCustomTraceur::~TCustomTraceur() = default;

void TCustomTraceur::SetIndentation(int AValeur) {
    FIndentation = std::max(AValeur, 0);
}

void TCustomTraceur::SetTailleIndent(int AValeur) {
    FTailleIndent = std::clamp(AValeur, 1, 8);
}

String TCustomTraceur::ComposerLigne(StringView AChaine) const {
    String ligne;
    if (FAvecNumerosDeLigne) ligne += Format(u"[ %5d ] ", {FLigneCourante});
    if (FAvecDateEtHeure)
        ligne += FormaterDateHeure(u"dd/mm/yy hh:nn:ss", HorodatageTraces::Maintenant()) + u" | ";
    if (FIndentation > 0) {
        const String marge(static_cast<std::size_t>(FIndentation) * FTailleIndent, u' ');
        ligne += marge;
        // Every line of a multi-line text keeps the indentation.
        std::size_t debut = 0;
        for (std::size_t p; (p = AChaine.find(u"\r\n", debut)) != StringView::npos; debut = p + 2) {
            ligne.append(AChaine.substr(debut, p + 2 - debut));
            ligne += marge;
        }
        ligne.append(AChaine.substr(debut));
    } else {
        ligne.append(AChaine);
    }
    ligne += u"\r\n";
    return ligne;
}

String TCustomTraceur::TracerChaine(StringView AChaine) {
    if (!FActif || AChaine.empty()) return String();
    ++FLigneCourante;
    String ligne;
    try {
        ligne = ComposerLigne(AChaine);
        Octets octets;
        if (FStream->GetPosition() == 0)
            octets.assign(std::begin(kMarqueOrdreOctets), std::end(kMarqueOrdreOctets));
        AjouterUtf8(ligne, octets);
        FStream->WriteBuffer(octets.data(), static_cast<std::int64_t>(octets.size()));
    } catch (...) {
        return String();
    }
    if (FOnTraceChangeEvent) {
        try {
            FOnTraceChangeEvent(*this, ligne);
        } catch (...) {
            // The line is written; a failing listener does not unmake it.
            AbandonnerErreur(u"TCustomTraceur.TracerChaine");
        }
    }
    return ligne;
}

String TCustomTraceur::TracerChaine(StringView AFormat, ArgsFormat AArgs) {
    String texte;
    try {
        texte = Format(AFormat, AArgs);
    } catch (...) {
        return String();
    }
    return TracerChaine(texte);
}

String TCustomTraceur::TracerDebutParagraphe(int /*ATypeParagraphe*/, StringView ANomParagraphe) {
    return TracerChaine(ANomParagraphe);
}

String TCustomTraceur::TracerFinParagraphe(int /*ATypeParagraphe*/) {
    return String();
}

String TCustomTraceur::TracerAttribut(StringView ANomAttribut, StringView AValeur) {
    String ligne(ANomAttribut);
    ligne += u" = ";
    ligne.append(AValeur);
    return TracerChaine(ligne);
}

}  // namespace vx
