#pragma once
// Whole texts read from and written to streams: a file, a block of memory
// or a program resource, the byte-order mark deciding the encoding when
// there is one, else a default encoding given by the caller.

#include <cstdint>

#include "foundation/core/Types.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/streams/FileStream.h"
#include "foundation/streams/ResourceStream.h"
#include "foundation/text/Encodage.h"

namespace vx {

namespace FluxTexte {

// Reads the whole stream from its start and decodes it: a byte-order mark
// of UTF-8 or UTF-16 (LE or BE) selects that encoding and is skipped,
// otherwise AEncodageParDefaut decodes all the bytes. AEncodage receives
// the encoding used (the default one for an empty stream). Returns the
// number of bytes the stream holds. Stream errors propagate.
std::int64_t LireFlux(TStream& AFlux, String& AContenu, const TEncodage& AEncodageParDefaut,
                      const TEncodage*& AEncodage);
// LireFlux, then the encoding used is freed unless it is the default one
// or a shared one.
std::int64_t LireContenuFlux(TStream& AFlux, String& AContenu, const TEncodage& AEncodageParDefaut);

}  // namespace FluxTexte

// A file read or written as one whole text.
class TFichierTexte : public TFileStream {
public:
    using TFileStream::TFileStream;

    std::int64_t LireContenu(String& AContenu, const TEncodage& AEncodageParDefaut) {
        return FluxTexte::LireContenuFlux(*this, AContenu, AEncodageParDefaut);
    }
    // Replaces the file's content: the file is emptied; a non-empty text is
    // written as the encoding's byte-order mark (possibly none) followed by
    // its bytes. Returns the number of bytes written (0 for an empty text).
    std::int64_t EcrireContenu(StringView AContenu, const TEncodage& AEncodage);
};

// A block of memory read as one whole text.
class TFluxMemoireTexte : public TBytesStream {
public:
    using TBytesStream::TBytesStream;

    std::int64_t LireContenu(String& AContenu, const TEncodage& AEncodageParDefaut) {
        return FluxTexte::LireContenuFlux(*this, AContenu, AEncodageParDefaut);
    }
};

// A program resource read as one whole text.
class TRessourceTexte : public TResourceStream {
public:
    using TResourceStream::TResourceStream;

    std::int64_t LireContenu(String& AContenu, const TEncodage& AEncodageParDefaut) {
        return FluxTexte::LireContenuFlux(*this, AContenu, AEncodageParDefaut);
    }
};

}  // namespace vx
